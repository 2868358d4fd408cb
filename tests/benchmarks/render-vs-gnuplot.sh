#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times whole processes, side by side in one run of hyperfine: orvanta-render writing the
# sample plot to a 1920x1080 PNG file (and to SVG and PDF files), and gnuplot drawing the same
# 75,647 dots, read from a data file, with the same two axes, to a PNG file of the same size,
# with its png and pngcairo terminals. Every file is written to a folder on the same disk.
#   tests/benchmarks/render-vs-gnuplot.sh [BUILD-DIR] [RUNS]
# BUILD-DIR is a Release build with the benchmarks (build-release, as the README builds it);
# RUNS is how many times each command runs (100). Needs hyperfine, gnuplot and python3 (Debian
# packages hyperfine, gnuplot-nox and python3).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-release}
runs=${2:-100}

fail() {
    echo "$0: $*" >&2
    exit 1
}
for tool in hyperfine:hyperfine gnuplot:gnuplot-nox python3:python3; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing: apt-get install ${tool#*:}"
done
render=$build/render/orvanta-render
points=$build/tests/benchmarks/orvanta_plot_points
[ -x "$render" ] && [ -x "$points" ] ||
    fail "build them first: cmake --build $build --target orvanta-render orvanta_plot_points"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
[ "$type" = Release ] || echo "warning: $build is a ${type:-no type} build; the figures mean something in Release" >&2

work=$(mktemp -d "${TMPDIR:-/var/tmp}/render-vs-gnuplot.XXXXXX")
trap 'rm -rf "$work"' EXIT
"$points" >"$work/sample.dat"
read -r _ width height <"$work/sample.dat"
echo "$(($(wc -l <"$work/sample.dat") - 1)) dots; $build is a $type build"

# The plot window's picture as gnuplot draws it: the whole area is the user scale, y downwards,
# on the window's background, the axes through the centre, each dot one pixel in its colour.
for terminal in png pngcairo; do
    cat >"$work/$terminal.gp" <<GNUPLOT
set terminal $terminal size 1920,1080 background rgb '#efefef'
set output '$work/gnuplot-$terminal.png'
unset key
unset border
unset tics
set margins 0, 0, 0, 0
set xrange [0:$width]
set yrange [$height:0]
set arrow from $width / 2, 0 to $width / 2, $height nohead lc rgb 'black'
set arrow from 0, $height / 2 to $width, $height / 2 nohead lc rgb 'black'
plot '$work/sample.dat' using 1:2:3 with dots lc rgb variable
GNUPLOT
done

hyperfine -N --warmup 10 --runs "$runs" --export-json "$work/times.json" \
    --command-name "orvanta-render --sample -o x.png" "$render --sample -o $work/x.png" \
    --command-name "orvanta-render --sample -o x.svg" "$render --sample -o $work/x.svg" \
    --command-name "orvanta-render --sample -o x.pdf" "$render --sample -o $work/x.pdf" \
    --command-name "gnuplot, png terminal" "gnuplot $work/png.gp" \
    --command-name "gnuplot, pngcairo terminal" "gnuplot $work/pngcairo.gp"
# The medians, which the few runs that the machine's other work slows down do not move.
echo
python3 - "$work/times.json" <<'PYTHON'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
ours = results[0]["median"]
print("| command | median [ms] | min [ms] | median / ours (PNG) |")
print("|:---|---:|---:|---:|")
for result in results:
    print(f"| {result['command']} | {result['median'] * 1000:.1f} | {result['min'] * 1000:.1f} "
          f"| {result['median'] / ours:.2f} |")
PYTHON
