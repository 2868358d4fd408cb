// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One full plot into a 1920x1080 picture, beside the cost of its arithmetic alone: the same
// angles, cosines, sines and bounds tests, with the points summed instead of drawn.
#include "plot/curvetracer.h"
#include "runtime/countedloop.h"
#include "runtime/imagesurface.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

const CurveParameters sample { 149.6e6, 149.57e6, 3.844e6, 3.838e6, 13.421911 };
constexpr double incr = 0.5625; // 1080 / 1920

CurveParameters withPeriod(double pr)
{
    CurveParameters p = sample;
    p.PR = pr;
    return p;
}

double arithmeticOnly(const CurveParameters &p, double (*reduce)(double))
{
    const auto xc = float((p.AsseMag1 + p.AsseMag2) * 4.0) / 2.0f;
    const auto yc = float(double(xc) * 2.0 * incr) / 2.0f;
    const double kr = double(KR);
    double sum = 0.0;
    countedLoop(0.0, 360.0, 0.01, [&](double ab) {
        const double c = std::cos(ab * kr), s = std::sin(ab * kr);
        double xe = p.AsseMag1 * c, ye = p.AsseMin1 * s;
        if (std::abs(xe) > xc || std::abs(ye) > yc)
            return true;
        sum += float(xc + xe) + float(yc + ye);
        xe = p.AsseMag1 + p.AsseMag2 * c;
        ye = p.AsseMin2 * s;
        if (std::abs(xe) > xc || std::abs(ye) > yc)
            return true;
        sum += float(xc + xe) + float(yc + ye);
        return true;
    });
    for (double a0 = 0.0, af = p.PR;; a0 += p.PR, af += p.PR) {
        countedLoop(a0, af, 0.1, [&](double a1) {
            const double a2 = reduce(a1 * p.PR);
            const double xp = p.AsseMag1 * std::cos(a1 * kr) + p.AsseMag2 * std::cos(a2 * kr);
            const double yp = p.AsseMin1 * std::sin(a1 * kr) + p.AsseMin2 * std::sin(a2 * kr);
            sum += float(xc + xp) + float(yc + yp);
            return true;
        });
        if (af >= 360.0)
            return sum;
    }
}

double repeatedSubtraction(double degrees)
{
    while (degrees > 360.0)
        degrees -= 360.0;
    return degrees;
}

void fullPlot(benchmark::State &state, double pr)
{
    ImageSurface surface(QSize(1920, 1080));
    const CurveParameters p = withPeriod(pr);
    for (auto _ : state) {
        benchmark::DoNotOptimize(traceCurve(p, incr, 12, surface));
        (void)surface.takeChanged();
    }
}

class NullSurface : public Surface
{
public:
    NullSurface() : Surface(QSize(1920, 1080)) { }
    void PSet(float x, float y, VbColor) override { benchmark::DoNotOptimize(x + y); }
    void Line(float, float, float, float) override { }
    void Cls() override { }
};

void nullPlot(benchmark::State &state, double pr)
{
    NullSurface surface;
    const CurveParameters p = withPeriod(pr);
    for (auto _ : state)
        benchmark::DoNotOptimize(traceCurve(p, incr, 12, surface));
}

void reference(benchmark::State &state, double pr)
{
    const CurveParameters p = withPeriod(pr);
    for (auto _ : state)
        benchmark::DoNotOptimize(arithmeticOnly(p, reduceToTurn));
}

void referenceWithRepeatedSubtraction(benchmark::State &state, double pr)
{
    const CurveParameters p = withPeriod(pr);
    for (auto _ : state)
        benchmark::DoNotOptimize(arithmeticOnly(p, repeatedSubtraction));
}

// Clearing the picture is part of each full plot above; this is its share.
void clearOnly(benchmark::State &state)
{
    ImageSurface surface(QSize(1920, 1080));
    for (auto _ : state) {
        surface.Cls();
        (void)surface.takeChanged();
    }
}

} // namespace

BENCHMARK_CAPTURE(fullPlot, sample, 13.421911)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reference, sample, 13.421911)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nullPlot, sample, 13.421911)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullPlot, pr1000, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reference, pr1000, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(referenceWithRepeatedSubtraction, pr1000, 1000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullPlot, pr0_05, 0.05)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(reference, pr0_05, 0.05)->Unit(benchmark::kMillisecond);
BENCHMARK(clearOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
