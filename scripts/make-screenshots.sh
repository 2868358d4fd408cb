#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures of the four windows, docs/*.png, from the program's own drawing:
# builds tools/screenshots.cpp, which walks through the windows as a user would and saves each
# one as drawn, and runs it on Qt's offscreen platform with a 1024x768 screen and an Italian
# locale, so that it needs no display. Run it after a change to a window; commit the pictures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
"$root/scripts/configure.sh" program "$root/build"
cmake --build "$root/build" --target orvanta_screenshots

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/screen.json" <<'END'
{ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ] }
END
mkdir -p "$root/docs"
LC_ALL=it_IT.UTF-8 LANG=it_IT.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
    "$root/build/tools/orvanta_screenshots" "$root/docs"
# The legend page in English too, for the README to show beside the Italian one.
LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
    "$root/build/tools/orvanta_screenshots" "$work"
cp "$work/legend.png" "$root/docs/legend-en.png"
echo "$root/docs/legend-en.png"
