#!/bin/sh
# Builds one engine-linked fuzz target in a clang tree of its own (libFuzzer, ASan+UBSan, the
# libraries instrumented for coverage) and prints the program's path. Later runs rebuild only what
# changed. Usage: tests/fuzz/build_engine_fuzz.sh BUILD_DIR TARGET
set -eu

mkdir -p "${1:?usage: build_engine_fuzz.sh BUILD_DIR TARGET}"
build_dir=$(cd "$1" && pwd)/engine-fuzz
target=${2:?usage: build_engine_fuzz.sh BUILD_DIR TARGET}
root=$(cd "$(dirname "$0")/../.." && pwd)

mkdir -p "$build_dir"
# Two runners may build at once (ctest -j): one tree, one builder at a time.
exec 9>"$build_dir.lock"
flock 9
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build_dir" -G Ninja \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
        -DEGGCLIMB_SANITIZE=ON -DEGGCLIMB_FUZZ=ON \
        -DEGGCLIMB_WITH_SDL=OFF -DEGGCLIMB_WITH_JNI=OFF -DEGGCLIMB_BUILD_BENCH=OFF >&2
fi
cmake --build "$build_dir" --target "$target" -j "${FUZZ_BUILD_JOBS:-4}" >&2
echo "$build_dir/tests/fuzz/$target"
