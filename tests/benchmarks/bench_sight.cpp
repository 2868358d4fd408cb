// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One redraw of the view from O's strip at 1920x1080, as the explore window's slider makes it:
// the plot's points, what O sees along them (the roots of the turning rate among them) and the
// strip painted. For the sample over one turn, and for PR 1000 over ten, whose turning rate
// changes sign some twenty thousand times between the plot's points.
#include "sight/sightpicture.h"
#include "tests/benchmarks/benchmarkmain.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

constexpr double incr = 0.5625; // 1080 / 1920

void strip(benchmark::State &state, double pr, int turns)
{
    CurveParameters p = sampleParameters;
    p.PR = pr;
    p.turns = turns;
    QImage image(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        SightPicture picture { image.size(), sightLines(p, sightedPoints(p, incr), true), 365.256 };
        QPainter painter(&image);
        picture.paint(painter);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(strip, sample, 13.421911, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(strip, pr1000_ten_turns, 1000.0, 10)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, true);
}
