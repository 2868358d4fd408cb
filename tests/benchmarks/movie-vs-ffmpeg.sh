#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times whole processes, side by side in one run of hyperfine: orvanta-render writing the
# sample's motion (960x540, 30 frames a second) as GIF, WebP, MP4 and WebM; the ffmpeg program
# encoding the very same frames, handed to it as raw video, with the MP4's codec settings; and
# matplotlib's FuncAnimation drawing the same parts at the same size and frame count to a GIF
# (Pillow writer) and an MP4 (FFmpeg writer). Then the files' sizes.
#   tests/benchmarks/movie-vs-ffmpeg.sh [BUILD-DIR] [CPUS] [RUNS]
# BUILD-DIR is a Release build (build-release); CPUS, a taskset list such as 0-1, pins every
# command to those cores (all of them when not given); RUNS is how many times each runs (5).
# Needs hyperfine, ffmpeg and Debian's python3-matplotlib.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-release}
cpus=${2:-}
runs=${3:-5}

fail() {
    echo "$0: $*" >&2
    exit 1
}
for tool in hyperfine:hyperfine ffmpeg:ffmpeg; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing: apt-get install ${tool#*:}"
done
/usr/bin/python3 -c "import matplotlib" 2>/dev/null || fail "matplotlib is missing: apt-get install python3-matplotlib"
render=$build/render/orvanta-render
[ -x "$render" ] || fail "build it first: cmake --build $build --target orvanta-render orvanta-movie-encoders"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || echo "warning: $build is a ${type:-no type} build; the figures mean something in Release" >&2
pin=()
[ -z "$cpus" ] || pin=(taskset -c "$cpus")

work=$(mktemp -d "${TMPDIR:-/var/tmp}/movie-vs-ffmpeg.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The frames as raw video, made once, outside the timings.
mkdir "$work/frames"
"$render" --sample --animate -o "$work/frames/f-%04d.png" 2>/dev/null
frames=$(find "$work/frames" -name 'f-*.png' | wc -l)
ffmpeg -v error -i "$work/frames/f-%04d.png" -f rawvideo -pix_fmt bgra "$work/frames.raw"
rm -r "$work/frames"
echo "$frames frames of 960x540; $build is a $type build; cores: ${cpus:-all $(nproc)}"

x264="-c:v libx264 -preset veryfast -crf 23 -profile:v high -pix_fmt yuv420p"
python=/usr/bin/python3
matplotlib=$root/tests/benchmarks/motion_matplotlib.py
hyperfine -N --warmup 1 --runs "$runs" --export-json "$work/times.json" \
    --command-name "orvanta-render -o x.mp4" "${pin[*]} $render --sample --animate -o $work/x.mp4" \
    --command-name "ffmpeg, raw frames to MP4" \
    "${pin[*]} ffmpeg -v error -f rawvideo -pix_fmt bgra -s 960x540 -r 30 -i $work/frames.raw $x264 -y $work/ffmpeg.mp4" \
    --command-name "orvanta-render -o x.gif" "${pin[*]} $render --sample --animate -o $work/x.gif" \
    --command-name "orvanta-render -o x.webp" "${pin[*]} $render --sample --animate -o $work/x.webp" \
    --command-name "orvanta-render -o x.webm" "${pin[*]} $render --sample --animate -o $work/x.webm" \
    --command-name "matplotlib, Pillow GIF" "${pin[*]} $python $matplotlib $work/matplotlib.gif $frames" \
    --command-name "matplotlib, FFmpeg MP4" "${pin[*]} $python $matplotlib $work/matplotlib.mp4 $frames"
echo
/usr/bin/python3 - "$work" <<'PYTHON'
import json, os, sys
work = sys.argv[1]
results = json.load(open(f"{work}/times.json"))["results"]
files = ["x.mp4", "ffmpeg.mp4", "x.gif", "x.webp", "x.webm", "matplotlib.gif", "matplotlib.mp4"]
print("| command | median [s] | min [s] | file [KB] |")
print("|:---|---:|---:|---:|")
for result, name in zip(results, files):
    size = os.path.getsize(f"{work}/{name}") / 1024
    print(f"| {result['command']} | {result['median']:.2f} | {result['min']:.2f} | {size:.0f} |")
PYTHON
