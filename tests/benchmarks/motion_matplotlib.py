#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The sample's motion drawn by matplotlib's FuncAnimation, for comparison with orvanta-render:
the growing trace, the first ellipse, the second ellipse around C, the arms O-C and C-P and the
points C and P, at the same size and the same number of frames.

    motion_matplotlib.py FILE.gif|FILE.mp4 [FRAMES] [WIDTHxHEIGHT]

A GIF is written with the Pillow writer, an MP4 with the FFmpeg writer (H.264, yuv420p)."""

import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402
from matplotlib.animation import FFMpegWriter, FuncAnimation, PillowWriter  # noqa: E402

output = sys.argv[1]
frames = int(sys.argv[2]) if len(sys.argv) > 2 else 664
width, height = (int(n) for n in (sys.argv[3] if len(sys.argv) > 3 else "960x540").split("x"))
fps = 30

mag1, min1, mag2, min2, pr = 149.6e6, 149.57e6, 3.844e6, 3.838e6, 13.421911
last = 362.4
moving = frames - 2 * fps
alpha = np.radians(np.arange(0.0, last, 0.1))
cx, cy = mag1 * np.cos(alpha), min1 * np.sin(alpha)
px, py = cx + mag2 * np.cos(pr * alpha), cy + min2 * np.sin(pr * alpha)
turn = np.linspace(0.0, 2 * np.pi, 361)

figure = plt.figure(figsize=(width / 100, height / 100), dpi=100, facecolor="#efefef")
axes = figure.add_axes((0, 0, 1, 1))
half = 2 * (mag1 + mag2)
axes.set_xlim(-half, half)
axes.set_ylim(-half * height / width, half * height / width)
axes.set_axis_off()
axes.axhline(0, color="black", linewidth=1)
axes.axvline(0, color="black", linewidth=1)
axes.plot(mag1 * np.cos(turn), min1 * np.sin(turn), color="black", linewidth=1)
trace, = axes.plot([], [], color="#ff0000", linewidth=1)
second, = axes.plot([], [], color="#c0c0c0", linewidth=1)
arms, = axes.plot([], [], color="#808080", linewidth=1)
points, = axes.plot([], [], "o", color="black", markersize=4)


def draw(frame):
    shown = min(len(alpha), 1 + int(len(alpha) * min(frame, moving) / moving))
    i = shown - 1
    trace.set_data(px[:shown], py[:shown])
    second.set_data(cx[i] + mag2 * np.cos(turn), cy[i] + min2 * np.sin(turn))
    arms.set_data([0, cx[i], px[i]], [0, cy[i], py[i]])
    points.set_data([cx[i], px[i]], [cy[i], py[i]])
    return trace, second, arms, points


animation = FuncAnimation(figure, draw, frames=frames, blit=True)
if output.endswith(".gif"):
    animation.save(output, writer=PillowWriter(fps=fps))
else:
    animation.save(output, writer=FFMpegWriter(fps=fps, codec="libx264",
                                               extra_args=["-preset", "veryfast", "-crf", "23",
                                                           "-pix_fmt", "yuv420p"]))
