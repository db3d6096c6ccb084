#!/bin/sh
# Builds and runs the SDK bridge's tests, those on the desktop JVM and the queue's and desktop SDK's:
# `run-jni-tests.sh` in the debug build, `run-jni-tests.sh --tsan` in the ThreadSanitizer build.
# Installs Debian's JDK 17 first when it is missing.
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
preset=debug
if [ "${1:-}" = "--tsan" ]; then
    preset=tsan
fi

if ! dpkg-query -W -f='${Status}' openjdk-17-jdk-headless 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "run-jni-tests: the JDK is missing; as root run: apt-get install -y openjdk-17-jdk-headless" >&2
        exit 1
    fi
    echo "run-jni-tests: installing openjdk-17-jdk-headless"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q || true
    apt-get install -y -q --no-install-recommends openjdk-17-jdk-headless
fi

cd "$root"
cmake --preset "$preset"
cmake --build --preset "$preset" --target jni_tests framework_tests -j "$(nproc)"
bridge='^jni\.|^(MainThreadQueue|PellamSDK|PellamSDKInstance|DesktopSdk|DesktopSdkLifetime|DesktopSdkWorker|Listeners|UserInfo|Utf16)Test\.'
ctest --test-dir "build/$preset" -R "$bridge" --output-on-failure -j "$(nproc)"
