#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What scripts/run.sh says when it starts the program in a private X server: the display the
# program really is on, how to look at it and how to stop it.
#   tests/packaging/x-server-announce.sh SOURCE-DIR
set -euo pipefail
root=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

grep -q -- '--announce' "$root/scripts/run.sh" || fail "scripts/run.sh does not announce the X server"
env -u DISPLAY -u WAYLAND_DISPLAY "$root/scripts/with-x-server.sh" --announce \
    sh -c 'echo "$DISPLAY" >"$0"' "$scratch/display" 2>"$scratch/said"
cat "$scratch/said"
display=$(cat "$scratch/display")
grep -q "display $display;" "$scratch/said" || fail "the display the program is on, $display, is not said"
grep -q "DISPLAY=$display import -window root" "$scratch/said" || fail "how to take a picture is not said"
grep -q "x11vnc -display $display" "$scratch/said" || fail "how to watch it is not said"
grep -q "Ctrl+C" "$scratch/said" || fail "how to stop it is not said"
