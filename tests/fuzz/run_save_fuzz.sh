#!/bin/sh
# Builds the save reader's fuzz target with clang++ and runs it.
# Usage: tests/fuzz/run_save_fuzz.sh BUILD_DIR [SECONDS]   (default 30 seconds)
set -eu

build_dir=${1:?usage: run_save_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

mkdir -p "$build_dir/corpus-save"
clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -Wall -Wextra -Wpedantic -Werror -I"$root" \
    "$here/save_reader_fuzz.cpp" "$here/fuzz_log_stub.cpp" \
    "$root/game/save/NrbfCursor.cpp" "$root/game/save/NrbfReader.cpp" \
    "$root/game/save/NrbfWriter.cpp" "$root/game/save/PlayerDataVisitor.cpp" \
    -o "$build_dir/save_reader_fuzz"

# New inputs land in the build dir's corpus; the checked-in seeds are only read.
exec "$build_dir/save_reader_fuzz" -max_total_time="$seconds" -timeout=10 \
    "$build_dir/corpus-save" "$here/corpus/save"
