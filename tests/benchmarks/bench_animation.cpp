// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One frame of the animation window at 1920x1080, as its timer and its paint make it: the motion
// brought to the clock 16 ms on, the trace's new points drawn into the kept image, then the part
// of the kept image that changed and the moving parts over it painted into the window's picture.
// Beside it, the same frame repainting the whole area, which is why a frame does not, and drawing
// the kept image again from the points, as a resize does.
#include "animation/motion.h"
#include "animation/motionpicture.h"
#include "tests/benchmarks/benchmarkmain.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const CurveParameters sample = sampleParameters;
constexpr double incr = 0.5625; // 1080 / 1920
const QSize area(1920, 1080);

PlotRecord recordWithPeriod(double pr)
{
    CurveParameters p = sample;
    p.PR = pr;
    return { p, incr, 12, area, {} };
}

// At the speed in degrees a second given as the benchmark's argument: 18 by default, 180 at most.
void frame(benchmark::State &state, double pr, bool wholeArea)
{
    Motion motion(recordWithPeriod(pr), int(state.range(0)));
    MotionPicture picture(RGB(240, 240, 240));
    picture.resize(area, 1.0, motion);
    // What the window system's backing store is on a 24-bit X display.
    QImage window(area, QImage::Format_RGB32);
    qint64 now = 0;
    motion.play(now);
    qint64 frames = 0, points = 0;
    for (auto _ : state) {
        now += 16;
        const qsizetype before = motion.revealed();
        motion.advance(now);
        if (!motion.playing()) {
            // The end: played again from the start, the kept image drawn again, off the clock.
            state.PauseTiming();
            motion.play(now);
            (void)picture.catchUp(motion);
            state.ResumeTiming();
            continue;
        }
        points += motion.revealed() - before;
        ++frames;
        // As the window's paint does: the region that changed, clipped to it.
        QRegion changed = picture.catchUp(motion);
        if (wholeArea)
            changed = window.rect();
        QPainter painter(&window);
        painter.setClipRegion(changed);
        picture.paint(painter, changed, motion);
    }
    state.counters["points a frame"] = frames ? double(points) / double(frames) : 0.0;
}

void redraw(benchmark::State &state, double pr)
{
    Motion motion(recordWithPeriod(pr));
    motion.finish();
    MotionPicture picture(RGB(240, 240, 240));
    picture.resize(area, 1.0, motion);
    for (auto _ : state)
        picture.redraw(motion);
}

} // namespace

BENCHMARK_CAPTURE(frame, sample, 13.421911, false)->Arg(18)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, pr1000, 1000.0, false)->Arg(18)->Arg(180)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(frame, sample_whole_area, 13.421911, true)->Arg(18)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, sample, 13.421911)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, pr1000, 1000.0)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The letters O, C and P are text.
    return runBenchmarks(argc, argv, true);
}
