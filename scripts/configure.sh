#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures a build directory for one use, whatever an earlier command configured there:
#   scripts/configure.sh program  DIR   the program alone (scripts/run.sh)
#   scripts/configure.sh tests    DIR   the program, its tests and benchmarks (scripts/test.sh)
#   scripts/configure.sh sanitize DIR   the tests under AddressSanitizer and UBSan
#   scripts/configure.sh fuzz     DIR   the libFuzzer targets, with clang
# Every setting a use depends on is passed each time, because CMake keeps in its cache what
# the last configure set: tests switched off for the program would stay off for the tests.
# The test uses ask for their parts ON, so that a missing package fails here, loudly, instead
# of leaving a build with nothing to test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ $# -ne 2 ]; then
    echo "usage: $0 program|tests|sanitize|fuzz DIR" >&2
    exit 2
fi
use=$1
dir=$2

case $use in
program) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_TESTS=AUTO -DORVANTA_BENCHMARKS=AUTO
                  -DORVANTA_SANITIZE=OFF -DORVANTA_FUZZ=OFF) ;;
tests) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_TESTS=ON -DORVANTA_BENCHMARKS=ON
                -DORVANTA_SANITIZE=OFF -DORVANTA_FUZZ=OFF) ;;
sanitize) options=(-DCMAKE_BUILD_TYPE=Debug -DORVANTA_TESTS=ON -DORVANTA_BENCHMARKS=OFF
                   -DORVANTA_SANITIZE=ON -DORVANTA_FUZZ=OFF) ;;
fuzz) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_TESTS=OFF -DORVANTA_BENCHMARKS=OFF
               -DORVANTA_SANITIZE=OFF -DORVANTA_FUZZ=ON)
      export CXX=clang++ ;;
*) echo "$0: unknown use '$use' (program, tests, sanitize or fuzz)" >&2
   exit 2 ;;
esac

# A directory configured before keeps its generator, whichever it is: CMake refuses another.
if [ ! -f "$dir/CMakeCache.txt" ]; then
    options+=(-G Ninja)
fi
cmake -S "$root" -B "$dir" --no-warn-unused-cli "${options[@]}" >/dev/null
