// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What keeping the session in a file costs: a "CONTINUA" of the sample into a 1920x1080 picture
// with the session's file kept and without it, as the window's thread pays it, and the write
// itself, as the recorder's thread does it: the set made, its text, and the file replaced and
// synced through the program's writer, in a folder of the working directory's disk.
#include "plotfiles/plotfile.h"
#include "runtime/imagesurface.h"
#include "session/sessionrecorder.h"
#include "tests/benchmarks/benchmarkmain.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double incr = 0.5625; // 1080 / 1920
const QSize area(1920, 1080);
const ParameterTexts sampleTexts { "149.6E6", "149.57E6", "0.3844E7", "0.3838E7", "13.421911" };

ParameterValues sampleValues()
{
    const CurveParameters p = sampleParameters;
    return { ParameterValue(p.AsseMag1), ParameterValue(p.AsseMin1), ParameterValue(p.AsseMag2),
             ParameterValue(p.AsseMin2), ParameterValue(p.PR) };
}

// A session of `plots` plots of the sample, drawn on `surface`.
void makePlots(PlotSession &session, ImageSurface &surface, int plots)
{
    for (int i = 0; i < plots; ++i) {
        (void)session.read(sampleValues(), sampleTexts);
        (void)session.plot(surface, area, incr);
    }
}

// One "CONTINUA" over a session of three plots: the values read, the plot drawn over the
// picture and, when kept, the state handed to the recorder; the session is then put back to its
// three plots, outside the timing.
void continua(benchmark::State &state)
{
    const bool kept = state.range(0) != 0;
    const QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-session-XXXXXX")));
    PlotSession session;
    ImageSurface surface(area);
    makePlots(session, surface, 3);
    const PlotSnapshot three = session.snapshot();
    std::unique_ptr<SessionRecorder> recorder;
    if (kept)
        recorder = std::make_unique<SessionRecorder>(session, folder.filePath(QStringLiteral("session.orvanta")));
    for (auto _ : state) {
        (void)session.read(sampleValues(), sampleTexts);
        benchmark::DoNotOptimize(session.plot(surface, area, incr));
        state.PauseTiming();
        session.restore(three);
        if (recorder)
            recorder->flush();
        state.ResumeTiming();
    }
}

// The recorder's work for a session of `plots` plots, which the window never waits for.
void writeTheSession(benchmark::State &state)
{
    const QTemporaryDir folder(QDir::current().filePath(QStringLiteral("bench-session-XXXXXX")));
    const QString file = folder.filePath(QStringLiteral("session.orvanta"));
    PlotSession session;
    ImageSurface surface(area);
    makePlots(session, surface, int(state.range(0)));
    const PlotSnapshot snapshot = session.snapshot();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlotFile::save(file, PlotSets::setOf(snapshot.plots())));
}

} // namespace

BENCHMARK(continua)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(writeTheSession)->ArgName("plots")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, false);
}
