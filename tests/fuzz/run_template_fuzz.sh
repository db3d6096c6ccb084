#!/bin/sh
# The template and scene loader's fuzz target. Usage: tests/fuzz/run_template_fuzz.sh BUILD_DIR [SECONDS]
set -eu
exec sh "$(dirname "$0")/fuzz_engine_target.sh" template_loader_fuzz template 8192 "$@"
