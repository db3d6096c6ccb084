#!/bin/sh
# The preferences store's fuzz target. Usage: tests/fuzz/run_prefs_fuzz.sh BUILD_DIR [SECONDS]
set -eu
exec sh "$(dirname "$0")/fuzz_engine_target.sh" prefs_fuzz prefs 4096 "$@"
