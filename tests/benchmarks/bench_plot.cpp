// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One full plot into a 1920x1080 picture, beside the cost of its arithmetic alone: the same
// point generators with the points summed instead of drawn. A full plot does not clear the
// picture: each plot draws over the last, as in the plot window.
#include "plot/curvepoints.h"
#include "plot/curvetracer.h"
#include "runtime/imagesurface.h"
#include "tests/benchmarks/benchmarkmain.h"
#include "tests/support/plotrecords.h"

#include <benchmark/benchmark.h>

namespace {

const CurveParameters sample = sampleParameters;
constexpr double incr = 0.5625; // 1080 / 1920

double arithmeticOnly(const CurveParameters &p)
{
    const PlotScale scale = plotScale(p, incr);
    double sum = 0.0;
    baseEllipseDots(p, scale, [&sum](PlotDot dot, bool) { sum += dot.x + dot.y; });
    compoundCurvePoints(p, scale, [&sum](const CurvePoint &point) { sum += point.dot.x + point.dot.y; });
    return sum;
}

void fullPlot(benchmark::State &state, double pr)
{
    ImageSurface surface(QSize(1920, 1080));
    const CurveParameters p = sampleWithPeriod(pr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(traceCurve(p, incr, 12, surface));
        (void)surface.takeChanged();
    }
}

void reference(benchmark::State &state, double pr)
{
    const CurveParameters p = sampleWithPeriod(pr);
    for (auto _ : state)
        benchmark::DoNotOptimize(arithmeticOnly(p));
}

// The second angle of every point of a PR 1000 curve, reduced in one step or by taking 360
// away again and again, which is what the one step stands for.
template<typename Reduce>
void reduceSecondAngles(benchmark::State &state, Reduce reduce)
{
    for (auto _ : state) {
        double sum = 0.0;
        for (double a1 = 0.0; a1 <= 1000.0; a1 += curveStep)
            sum += reduce(a1 * 1000.0);
        benchmark::DoNotOptimize(sum);
    }
}

double repeatedSubtraction(double degrees)
{
    while (degrees > 360.0)
        degrees -= 360.0;
    return degrees;
}

} // namespace

BENCHMARK_CAPTURE(fullPlot, sample, 13.421911)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reference, sample, 13.421911)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullPlot, pr1000, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reference, pr1000, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullPlot, pr0_05, 0.05)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reference, pr0_05, 0.05)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reduceSecondAngles, oneStep, reduceToTurn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reduceSecondAngles, repeatedSubtraction, repeatedSubtraction)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, false);
}
