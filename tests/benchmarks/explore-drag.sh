#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# By hand, not a test: the real program in a private X server with openbox, the explore window
# open on the sample data, and its period's slider dragged across its range for two seconds.
# Prints how many different pictures a second the window showed and how long the program took
# to answer the window manager's pings meanwhile.
#   tests/benchmarks/explore-drag.sh [BUILD-DIR]
# BUILD-DIR is a Release build configured with the tests (the end-to-end harness drives the
# program): cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_TESTS=ON
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-release}

cmake --build "$build" --target orvanta orvanta_explore_drag
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || echo "warning: $build is a ${type:-no type} build; the figures mean something in Release" >&2
echo "$build is a $type build"
ORVANTA_EXECUTABLE="$build/app/orvanta" LC_ALL=C.UTF-8 \
    "$root/scripts/with-x-server.sh" "$build/tests/explore/orvanta_explore_drag"
