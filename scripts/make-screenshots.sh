#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the README's pictures of the four windows and of the plot window's projector view,
# docs/*.png, from the program's own drawing: builds tools/screenshots.cpp, which walks through
# the windows as a user would and saves each one as drawn, and runs it on Qt's offscreen
# platform with a 1024x768 screen and an Italian locale, so that it needs no display. Run it
# after a change to a window; commit the pictures.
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

# Strips of four frames of the two films, as orvanta-render writes them: the sample's motion and
# a sweep of PR from 1 to 20 (composed with Pillow, package python3-pil).
cmake --build "$root/build" --target orvanta-render orvanta-movie-encoders
strip() { # strip NAME ARGUMENTS...: frames 0, 1/3, 2/3 and the last, side by side
    local name=$1
    shift
    mkdir "$work/$name"
    "$root/build/render/orvanta-render" --sample --size 320x180 "$@" -o "$work/$name/f-%04d.png" 2>/dev/null
    /usr/bin/python3 - "$work/$name" "$root/docs/$name.png" <<'PYTHON'
import glob, sys
from PIL import Image
frames = sorted(glob.glob(f"{sys.argv[1]}/f-*.png"))
chosen = [frames[round(i * (len(frames) - 1) / 3)] for i in range(4)]
strip = Image.new("RGB", (4 * 320 + 3 * 4, 180), "white")
for i, name in enumerate(chosen):
    strip.paste(Image.open(name).convert("RGB"), (i * 324, 0))
strip.save(sys.argv[2], optimize=True)
PYTHON
}
strip motion --animate --fps 10
strip sweep --sweep PR=1:20 --frames 4
