#!/bin/sh
# Builds the framework save reader's fuzz target with clang++ and runs it.
# Usage: tests/fuzz/run_framework_save_fuzz.sh BUILD_DIR [SECONDS]   (default 30 seconds)
set -eu

build_dir=${1:?usage: run_framework_save_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

mkdir -p "$build_dir/corpus-framework-save"
# The reader needs only its own two sources; the log is silenced inside the target.
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Wall -Wextra -Wpedantic -Werror -I"$root" \
    "$here/framework_save_fuzz.cpp" \
    "$root/framework/save/SaveGameJson.cpp" "$root/framework/core/JsonMembers.cpp" \
    -lfmt -o "$build_dir/framework_save_fuzz"

# New inputs land in the build dir's corpus; the checked-in seeds are only read.
exec "$build_dir/framework_save_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=65536 \
    "$build_dir/corpus-framework-save" "$here/corpus/framework_save"
