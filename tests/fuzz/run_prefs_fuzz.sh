#!/bin/sh
# Builds the preferences store's fuzz target and runs it.
# Usage: tests/fuzz/run_prefs_fuzz.sh BUILD_DIR [SECONDS]   (default 30 seconds)
set -eu

build_dir=${1:?usage: run_prefs_fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
here=$(cd "$(dirname "$0")" && pwd)

fuzzer=$(sh "$here/build_engine_fuzz.sh" "$build_dir" prefs_fuzz)
mkdir -p "$build_dir/corpus-prefs"
# New inputs land in the build dir's corpus; the checked-in seeds are only read.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$build_dir/" -max_len=4096 -dict="$here/json.dict" \
    "$build_dir/corpus-prefs" "$here/corpus/prefs"
