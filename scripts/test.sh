#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, checks the sources' layout (.clang-format), builds and runs every test, in stages:
# short runs of the fuzzers of the two readers; the unit, widget and end-to-end tests and a
# minute of the monkey (a random user of the real program) under AddressSanitizer and
# UndefinedBehaviorSanitizer; the same tests but the monkey in a normal build; and last the
# Debian package, built from a copy of the sources and checked (skipped, saying why, without its
# tools). `--quick` runs only the set-up, the layout and the normal build's tests.
# Each stage says when it starts; the first that fails stops the run, and the output ends with
# what became of every stage. A stage whose build holds no test fails.
# Every stage runs with a home of its own, build-home, empty at the start: the tests keep theirs
# in their scratch folders, and whatever appears in it fails the run, named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

quick=no
[ "${1:-}" = "--quick" ] && quick=yes

setup() { "$root/scripts/setup.sh" --tests; }

layout() { "$root/scripts/check-format.sh"; }

fuzz() {
    "$root/scripts/configure.sh" fuzz "$root/build-fuzz"
    cmake --build "$root/build-fuzz" --target fuzz_numbers fuzz_plotfile
    (cd "$root/build-fuzz" && ctest --no-tests=error -L fuzz --output-on-failure)
}

sanitize() {
    "$root/scripts/configure.sh" sanitize "$root/build-sanitize"
    cmake --build "$root/build-sanitize" -j "$jobs"
    # Leaks are not looked for: the platform libraries keep their caches until exit.
    (cd "$root/build-sanitize" &&
        ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            ctest --no-tests=error --output-on-failure -j "$jobs" -LE fuzz)
}

tests() {
    "$root/scripts/configure.sh" tests "$root/build"
    cmake --build "$root/build" -j "$jobs"
    (cd "$root/build" && ctest --no-tests=error --output-on-failure -j "$jobs" -LE monkey)
}

package() { "$root/tests/packaging/debian-package.sh" "$root" "$root/build-package" "$jobs"; }

# The stages in the order they run: the function, then what the output calls it. A new stage
# is a function and a line here.
stages=(setup "Set-up: the Debian packages"
        layout "The sources' layout")
if [ $quick = no ]; then
    stages+=(fuzz "Short runs of the fuzzers of the number reader and the plot file reader"
             sanitize "Tests under AddressSanitizer and UndefinedBehaviorSanitizer")
fi
stages+=(tests "Tests")
[ $quick = yes ] || stages+=(package "The Debian package")

home=$root/build-home
rm -rf "$home"
mkdir -p "$home"
export HOME=$home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME

results=()
summary() {
    echo
    echo "== Summary =="
    local i
    for ((i = 0; i < ${#stages[@]}; i += 2)); do
        printf '  %-28s %s\n' "${results[i / 2]:-not run}" "${stages[i + 1]}"
    done
}

count=$((${#stages[@]} / 2))
for ((i = 0; i < ${#stages[@]}; i += 2)); do
    name=${stages[i + 1]}
    echo "== Stage $((i / 2 + 1)) of $count: $name =="
    started=$SECONDS
    # In a subshell of its own, so that set -e stops the stage at its first failing command;
    # within `cmd || ...` it would not.
    set +e
    (set -e; "${stages[i]}")
    status=$?
    set -e
    took="$((SECONDS - started)) s"
    if [ $status -ne 0 ]; then
        results[i / 2]="FAILED (status $status, $took)"
        summary
        exit 1
    fi
    left=$(cd "$home" && find . -mindepth 1 | sed 's|^\./||' | LC_ALL=C sort)
    if [ -n "$left" ]; then
        results[i / 2]="FAILED: wrote in the home"
        echo "The stage left files in its home, $home:" >&2
        sed 's/^/  /' <<<"$left" >&2
        summary
        exit 1
    fi
    results[i / 2]="passed ($took)"
done
summary
