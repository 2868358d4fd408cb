#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every C and C++ source is laid out as .clang-format says, and names the files
# that are not. To lay them out: the same list through `clang-format -i`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t sources < <(git ls-files '*.c' '*.cpp' '*.h')
else
    mapfile -t sources < <(find . -path './build*' -prune -o \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print)
fi
[ ${#sources[@]} -gt 0 ] || { echo "check-format.sh: no sources found" >&2; exit 1; }
clang-format --dry-run --Werror "${sources[@]}"
echo "The ${#sources[@]} sources are laid out as .clang-format says."
