#!/usr/bin/env bash
# Sets up, builds and runs every test: a short run of the number reader's fuzzer, the unit,
# widget and end-to-end tests and a minute of the monkey (a random user of the real program)
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the same tests but the monkey in a
# normal build, last, so that its summary closes the output.
# `--quick` runs only the normal build's tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" --tests

configure() { # configure DIR cmake-options...
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
}

if [ "${1:-}" != "--quick" ]; then
    echo "== A short run of the number reader's fuzzer =="
    CXX=clang++ configure "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_FUZZ=ON -DORVANTA_BENCHMARKS=OFF
    cmake --build "$root/build-fuzz" --target fuzz_numbers
    (cd "$root/build-fuzz" && ctest -L fuzz --output-on-failure)

    echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
    configure "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCHMARKS=OFF
    cmake --build "$root/build-sanitize" -j "$jobs"
    # Leaks are not looked for: the platform libraries keep their caches until exit.
    (cd "$root/build-sanitize" &&
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --output-on-failure -j "$jobs" -LE fuzz)
fi

echo "== Tests =="
configure "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" -LE monkey)
