#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, checks the sources' layout (.clang-format), builds and runs every test: short runs of
# the fuzzers of the two readers, the unit, widget and end-to-end tests and a minute of the
# monkey (a random user of the real program) under AddressSanitizer and
# UndefinedBehaviorSanitizer, the same tests but the monkey in a normal build, and last the Debian
# package, built from a copy of the sources and checked (skipped, saying why, without its tools).
# `--quick` runs only the normal build's tests. A stage whose build holds no test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/setup.sh" --tests

echo "== The sources' layout =="
"$root/scripts/check-format.sh"

if [ "${1:-}" != "--quick" ]; then
    echo "== Short runs of the fuzzers of the number reader and the plot file reader =="
    "$root/scripts/configure.sh" fuzz "$root/build-fuzz"
    cmake --build "$root/build-fuzz" --target fuzz_numbers fuzz_plotfile
    (cd "$root/build-fuzz" && ctest --no-tests=error -L fuzz --output-on-failure)

    echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
    "$root/scripts/configure.sh" sanitize "$root/build-sanitize"
    cmake --build "$root/build-sanitize" -j "$jobs"
    # Leaks are not looked for: the platform libraries keep their caches until exit.
    (cd "$root/build-sanitize" &&
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --no-tests=error --output-on-failure -j "$jobs" -LE fuzz)
fi

echo "== Tests =="
"$root/scripts/configure.sh" tests "$root/build"
cmake --build "$root/build" -j "$jobs"
(cd "$root/build" && ctest --no-tests=error --output-on-failure -j "$jobs" -LE monkey)

if [ "${1:-}" != "--quick" ]; then
    echo "== The Debian package =="
    "$root/tests/packaging/debian-package.sh" "$root" "$root/build-package" "$jobs"
fi
