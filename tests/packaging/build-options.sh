#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The build's switches, as the README's commands leave them for one another on one clone:
# the test command's configuration holds the tests and benchmarks whatever an earlier one
# switched off, and a directory keeps working under another generator; the program alone
# configures without any of the test packages, and asking for a part whose package is
# missing fails, saying which package, or that it is only hidden.
#   tests/packaging/build-options.sh SOURCE-DIR
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
configure() { # configure DIR cmake-options...: a plain configure, its output in DIR.log
    local dir=$1
    shift
    cmake -S "$root" -B "$dir" "$@" >"$dir.log" 2>&1
}
test_count() {
    (cd "$1" && ctest -N) | sed -n 's/^Total Tests: //p'
}
hide_test_packages=(-DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
# Qt Test comes with qt6-base-dev, which the program needs; pkg-config comes with neither.
no_pkg_config=(-DPKG_CONFIG_EXECUTABLE=/nonexistent/pkg-config)

# As an earlier command may leave a directory: everything off, in CMake's usual way too, and
# a generator other than the scripts' own.
configure "$scratch/build" -G "Ninja Multi-Config" -DBUILD_TESTING=OFF -DORVANTA_TESTS=OFF \
    -DORVANTA_BENCHMARKS=OFF || fail "the first configure failed: $(cat "$scratch/build.log")"
"$root/scripts/configure.sh" tests "$scratch/build"
count=$(test_count "$scratch/build")
[ "${count:-0}" -gt 0 ] || fail "the test command's configuration holds no test after one without tests"
[ -d "$scratch/build/tests/benchmarks" ] || fail "the test command's configuration has no benchmarks"
echo "The test command's configuration holds $count tests and the benchmarks."

configure "$scratch/program" -DCMAKE_BUILD_TYPE=Release "${hide_test_packages[@]}" ||
    fail "the program alone does not configure without the test packages: $(cat "$scratch/program.log")"
[ ! -d "$scratch/program/tests" ] || fail "tests were configured without Qt Test"
echo "The program configures without the test packages."

# The films' encoders are found with pkg-config, so the program needs it as the tests do.
for options in "-DCMAKE_BUILD_TYPE=Release" "-DORVANTA_TESTS=ON"; do
    if configure "$scratch/no-pkg-config" "$options" "${no_pkg_config[@]}"; then
        fail "$options configures without pkg-config"
    fi
    grep -q "pkg-config" "$scratch/no-pkg-config.log" || fail "$options without pkg-config fails without naming it:
$(cat "$scratch/no-pkg-config.log")"
    rm -rf "$scratch/no-pkg-config"
done
echo "Without pkg-config the program does not configure, and says so, naming it."

for part in "ORVANTA_TESTS Qt Test" "ORVANTA_BENCHMARKS Google Benchmark"; do
    switch=${part%% *}
    package=${part#* }
    if configure "$scratch/$switch" -D"$switch"=ON "${hide_test_packages[@]}"; then
        fail "$switch=ON configures without $package"
    fi
    grep -q "$package" "$scratch/$switch.log" || fail "$switch=ON without $package fails without naming it:
$(cat "$scratch/$switch.log")"
    grep -q "hidden by" "$scratch/$switch.log" || fail "$switch=ON with $package hidden says it is missing:
$(cat "$scratch/$switch.log")"
done
echo "Asking for the tests or the benchmarks with their packages hidden fails, naming the package as hidden."
