#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# By hand, not a test: the monkey for five minutes on a Release build, with the program's
# resident memory (VmRSS) every ten seconds. The monkey leaves out the actions that end the
# program, so that one process lives through the whole run.
#   tests/monkey/memory.sh [seconds [seed]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build-release"
seconds=${1:-300}
seed=()
[ $# -ge 2 ] && seed=(--seed "$2")

"$root/scripts/setup.sh" --tests
# The tests are asked for: the monkey is one of them, whatever this folder was configured for.
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DORVANTA_TESTS=ON >/dev/null
cmake --build "$build" --target orvanta orvanta_monkey >/dev/null

echo "Release build: $seconds s of the monkey; the program's resident memory"
ORVANTA_EXECUTABLE="$build/app/orvanta" "$root/scripts/with-x-server.sh" "$build/tests/monkey/orvanta_monkey" \
    --seconds "$seconds" --keep-running --memory-every 10 --log "$build/tests/monkey/memory.log" "${seed[@]}" |
    awk '
        BEGIN { printf "%8s %8s %8s\n", "seconds", "pid", "MB" }
        /^memory / {
            mb = $7 / 1024
            printf "%8d %8d %8.1f\n", $2, $5, mb
            fflush()
            if (n++ == 0 || mb < low) low = mb
            if (mb > high) high = mb
            next
        }
        { print; fflush() }
        END { if (n) printf "resident memory from %.1f to %.1f MB over %d samples\n", low, high, n }'
