#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Times whole processes, side by side, in interleaved rounds on one core: orvanta-render
# writing the sample plot to a 1920x1080 PNG file (and to SVG and PDF files); the minimal
# program that makes the same PNG file, byte for byte, with nothing but the plot's loops, zlib
# and the same replacing of the file (minimal_render.c); and gnuplot drawing the same 75,647
# dots, read from a data file, with the same two axes, to a PNG file of the same size, with its
# png and pngcairo terminals. Every file is written to a folder on the same disk. Each round
# runs every command once, in a new random order, so that whatever else the machine does
# weighs on all of them alike; the medians are compared.
#   tests/benchmarks/render-vs-gnuplot.sh [BUILD-DIR] [ROUNDS] [CPU]
# BUILD-DIR is a Release build with the benchmarks (build-release, as the README builds it);
# ROUNDS is how many times each command runs (100); CPU the core they run on (2). Needs
# gnuplot, python3 and taskset (Debian packages gnuplot-nox, python3 and util-linux).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-release}
rounds=${2:-100}
cpu=${3:-2}

fail() {
    echo "$0: $*" >&2
    exit 1
}
for tool in gnuplot:gnuplot-nox python3:python3 taskset:util-linux; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing: apt-get install ${tool#*:}"
done
render=$build/render/orvanta-render
points=$build/tests/benchmarks/orvanta_plot_points
minimal=$build/tests/benchmarks/orvanta_minimal_render
[ -x "$render" ] && [ -x "$points" ] && [ -x "$minimal" ] ||
    fail "build them first: cmake --build $build --target orvanta-render orvanta_plot_points orvanta_minimal_render"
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

"$root/tests/benchmarks/same-picture.py" "$render" "$minimal" ||
    fail "the minimal program does not make orvanta-render's picture"

taskset -c "$cpu" python3 - "$rounds" \
    "orvanta-render --sample -o x.png" "$render --sample -o $work/x.png" \
    "minimal program, same PNG file" "$minimal $work/minimal.png" \
    "orvanta-render --sample -o x.svg" "$render --sample -o $work/x.svg" \
    "orvanta-render --sample -o x.pdf" "$render --sample -o $work/x.pdf" \
    "gnuplot, png terminal" "gnuplot $work/png.gp" \
    "gnuplot, pngcairo terminal" "gnuplot $work/pngcairo.gp" <<'PYTHON'
import os, random, shutil, statistics, sys, time
rounds = int(sys.argv[1])
names, commands = sys.argv[2::2], [command.split() for command in sys.argv[3::2]]
times = [[] for _ in commands]
quiet = os.open(os.devnull, os.O_WRONLY)

def run(command):
    start = time.perf_counter()
    pid = os.posix_spawn(shutil.which(command[0]), command,
                         os.environ, file_actions=[(os.POSIX_SPAWN_DUP2, quiet, 1), (os.POSIX_SPAWN_DUP2, quiet, 2)])
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{' '.join(command)} failed")
    return elapsed

for command in commands * 3:  # the caches warmed
    run(command)
order = list(range(len(commands)))
for _ in range(rounds):
    random.shuffle(order)
    for i in order:
        times[i].append(run(commands[i]))
medians = [statistics.median(t) for t in times]
print(f"{rounds} interleaved rounds on core {os.sched_getaffinity(0)}")
print("| command | median [ms] | min [ms] | median / minimal program | median / orvanta-render (PNG) |")
print("|:---|---:|---:|---:|---:|")
for name, t, median in zip(names, times, medians):
    print(f"| {name} | {median * 1000:.2f} | {min(t) * 1000:.2f} | {median / medians[1]:.2f} | {median / medians[0]:.2f} |")
PYTHON
