#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The minimal program that the renderer is timed against makes the renderer's picture, pixel for
pixel, so that both do the same job: each runs, and their PNG files are read back here, with
Python's zlib, to the colour of every pixel.
  tests/benchmarks/same-picture.py ORVANTA-RENDER MINIMAL-RENDER"""
import os, struct, subprocess, sys, tempfile, zlib


def pixels(name):
    """The size and the colours, row by row, of an 8-bit PNG file with a colour table."""
    data = open(name, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is not a PNG file"
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        assert zlib.crc32(data[at + 4:at + 8 + length]) == struct.unpack(">I", data[at + 8 + length:at + 12 + length])[0]
        chunks[kind] = chunks.get(kind, b"") + body
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    assert (depth, colour) == (8, 3), f"{name} is not 8-bit with a colour table"
    table = chunks[b"PLTE"]
    rows = zlib.decompress(chunks[b"IDAT"])
    out = bytearray()
    for y in range(height):
        row = rows[y * (width + 1):(y + 1) * (width + 1)]
        assert row[0] == 0, "a row filter other than none"
        for index in row[1:]:
            out += table[3 * index:3 * index + 3]
    return width, height, bytes(out)


render, minimal = sys.argv[1:3]
with tempfile.TemporaryDirectory() as work:
    ours, theirs = os.path.join(work, "render.png"), os.path.join(work, "minimal.png")
    subprocess.run([render, "--sample", "-o", ours], check=True)
    subprocess.run([minimal, theirs], check=True)
    if pixels(ours) != pixels(theirs):
        sys.exit("the minimal program's picture is not orvanta-render's")
