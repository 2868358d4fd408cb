#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an animated GIF or WebP with Pillow, a reader that owes nothing to the program.

    filmframes.py FILM FOLDER [all]

prints one JSON object: the picture's size, its number of frames, its GIF frames' durations in
milliseconds (Pillow's WebP durations are off by one frame: webpmux tells those), its loop count
(null where the file carries none: it plays once), and writes its first and last frames, as
Pillow puts them together, as FOLDER/first.png and FOLDER/last.png in RGB; with "all", every
frame as FOLDER/frame-N.png too."""

import json
import sys

from PIL import Image

film, folder = sys.argv[1], sys.argv[2]
every = sys.argv[3:] == ["all"]
with Image.open(film) as image:
    # The GIF's global colours, as 0xRRGGBB.
    global_palette = []
    if image.mode == "P":
        colours = image.getpalette()
        global_palette = [(colours[i] << 16) | (colours[i + 1] << 8) | colours[i + 2]
                          for i in range(0, len(colours), 3)]
    durations = []
    last = image.n_frames - 1
    for index in range(image.n_frames):
        image.seek(index)
        durations.append(image.info.get("duration", 0))
        names = (["first"] if index == 0 else []) + (["last"] if index == last else [])
        names += [f"frame-{index}"] if every else []
        if names:
            frame = image.convert("RGB")
            for name in names:
                frame.save(f"{folder}/{name}.png")
    print(json.dumps({
        "format": image.format,
        "width": image.width,
        "height": image.height,
        "frames": image.n_frames,
        "durations": durations,
        "loop": image.info.get("loop"),
        "palette": global_palette,
    }))
