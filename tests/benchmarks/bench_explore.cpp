// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One update of the explore window at 1920x1080, as a slider's move makes it: the checks, the
// points and the whole picture drawn again on a cleared area. At the plot's own scale for the
// sample and for PR 1000, and for the sample magnified ten thousand times on a wave of its curve,
// where the points come in double precision as densely as the view needs.
#include "explore/explorepicture.h"
#include "plot/curvepoints.h"
#include "tests/benchmarks/benchmarkmain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double incr = 0.5625; // 1080 / 1920
const QSize area(1920, 1080);

Exploration exploring(double pr, double magnification)
{
    CurveParameters p = sampleParameters;
    p.PR = pr;
    Exploration exploration;
    exploration.start(p, incr, area);
    if (magnification != 1.0) {
        // Centred on the curve's point at A1 = 45.3, then magnified around the centre.
        const CurvePoint point = curvePointAt(p, 45.3);
        PlotView view = *exploration.view();
        view.centreX = point.XP;
        view.centreY = point.YP;
        exploration.setView(view);
        exploration.zoom(magnification, QPointF(area.width() / 2.0, area.height() / 2.0), QSizeF(area));
    }
    return exploration;
}

void update(benchmark::State &state, double pr, double magnification)
{
    const Exploration exploration = exploring(pr, magnification);
    ExplorePicture picture;
    for (auto _ : state) {
        const PlotOutcome outcome = picture.update(exploration, area);
        benchmark::DoNotOptimize(outcome);
    }
}

} // namespace

BENCHMARK_CAPTURE(update, sample, 13.421911, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, pr1000, 1000.0, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, sample_zoom_1e4, 13.421911, 1e4)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, false);
}
