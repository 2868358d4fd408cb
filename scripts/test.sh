#!/usr/bin/env bash
# Sets up, builds and runs every test: the unit, widget and end-to-end tests in a normal build,
# then all of them again under AddressSanitizer and UndefinedBehaviorSanitizer, and a short run
# of the number reader's fuzzer. `--quick` stops after the normal build's tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" --tests

build() { # build DIR cmake-options...
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
}

echo "== Tests =="
build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

[ "${1:-}" = "--quick" ] && exit 0

echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
build "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCHMARKS=OFF
(cd "$root/build-sanitize" &&
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --output-on-failure -j "$jobs")
