#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Renders the program's icon as the PNG files that the windows and the desktop use, one per size:
# 16 and 24 pixels from data/icons/orvanta-small.svg, a bolder drawing with less in it that stays
# readable there, and 32 pixels and up from data/icons/orvanta.svg. Run it after changing either
# drawing and commit the PNG files with it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
icons=$root/data/icons

if ! command -v rsvg-convert >/dev/null; then
    echo "$0 needs rsvg-convert: sudo apt-get install -y librsvg2-bin" >&2
    exit 1
fi
for size in 16 24 32 48 64 128 256; do
    drawing=$icons/orvanta.svg
    [ "$size" -le 24 ] && drawing=$icons/orvanta-small.svg
    rsvg-convert --width "$size" --height "$size" --output "$icons/orvanta-$size.png" "$drawing"
done
