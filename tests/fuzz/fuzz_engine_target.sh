#!/bin/sh
# Builds one of the engine's fuzz targets and runs it on its corpus.
# Usage: tests/fuzz/fuzz_engine_target.sh TARGET CORPUS MAX_LEN BUILD_DIR [SECONDS]   (default 30 seconds)
set -eu

target=${1:?usage: fuzz_engine_target.sh TARGET CORPUS MAX_LEN BUILD_DIR [SECONDS]}
corpus=${2:?corpus name}
max_len=${3:?largest input}
build_dir=${4:?build dir}
seconds=${5:-30}
here=$(cd "$(dirname "$0")" && pwd)

fuzzer=$(sh "$here/build_engine_fuzz.sh" "$build_dir" "$target")
mkdir -p "$build_dir/corpus-$corpus"
# New inputs land in the build dir's corpus; the checked-in seeds are only read.
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -artifact_prefix="$build_dir/" -max_len="$max_len" \
    -dict="$here/json.dict" "$build_dir/corpus-$corpus" "$here/corpus/$corpus"
