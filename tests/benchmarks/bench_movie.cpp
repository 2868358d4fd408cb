// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sample's whole motion as a film at 960x540 and 30 frames a second (664 frames): every
// frame drawn through the frame pipeline and handed over in order to a taker that only looks
// at one pixel, on 1, 2 and all cores; and the same film written whole to each format, drawn on
// 4 threads and on as many as MovieFile chooses, the encoders' own cost included.
#include "movie/framepipeline.h"
#include "animation/motionfilm.h"
#include "movie/moviefile.h"
#include "runtime/fonts.h"
#include "tests/benchmarks/benchmarkmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

constexpr double incr = 0.5625; // 540 / 960
const QSize size(960, 540);

MotionFilm sampleFilm()
{
    return MotionFilm({ sampleParameters, incr, 12, size, {} }, size, 30, 18, RGB(239, 239, 239),
                      Fonts::windowDefault());
}

void drawn(benchmark::State &state)
{
    const MotionFilm film = sampleFilm();
    // 0: one a core that the process may use.
    const int threads = state.range(0) == 0 ? QThread::idealThreadCount() : int(state.range(0));
    quint64 seen = 0;
    for (auto _ : state) {
        FramePipeline::run(film, threads, [&seen](int, const QImage &frame) {
            seen += frame.pixel(0, 0);
            return true;
        });
    }
    benchmark::DoNotOptimize(seen);
    state.counters["frames"] = film.frameCount();
    state.counters["threads"] = threads;
}

void written(benchmark::State &state, MovieFormat format)
{
    const MotionFilm film = sampleFilm();
    QTemporaryDir folder;
    const QString name = folder.filePath(QStringLiteral("moto.") + MovieFile::extensionOf(format));
    for (auto _ : state) {
        const Result<Done> written = MovieFile::write(film, format, 30, 0, name, {}, {}, int(state.range(0)));
        if (!written.ok())
            state.SkipWithError(written.failure().toStdString().c_str());
    }
    state.counters["bytes"] = double(QFileInfo(name).size());
    // 0: MovieFile's own choice.
    state.counters["threads"] = double(state.range(0));
}

} // namespace

BENCHMARK(drawn)->Arg(1)->Arg(2)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(written, gif, MovieFormat::Gif)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(written, webp, MovieFormat::Webp)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(written, mp4, MovieFormat::Mp4)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(written, webm, MovieFormat::Webm)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

int main(int argc, char **argv)
{
    return runBenchmarks(argc, argv, true);
}
