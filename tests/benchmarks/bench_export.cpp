// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving the sample plot of a 1920x1080 plot window: drawing it again from its record and
// making the file, as the plot window's "Salva immagine…" does, short of the disk.
#include "export/picturefile.h"
#include "plot/plotpicture.h"
#include "runtime/colors.h"
#include "tests/benchmarks/benchmarkmain.h"

#include <QBuffer>
#include <QImageWriter>

#include <benchmark/benchmark.h>

namespace {

PlotPicture samplePicture()
{
    PlotPicture picture { QSize(1920, 1080), windowColour, {} };
    picture.records.push_back({ sampleParameters, 0.5625, 12, picture.area, {} });
    return picture;
}

// As the plot window saves it: drawn as palette indices, a byte a pixel, compressed where drawn.
void pngAt(benchmark::State &state)
{
    const PlotPicture picture = samplePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureFile::png(picture.indexedImage(int(state.range(0)))));
}

// The same file from the screen's full-colour image, turned into indices afterwards.
void pngFromTheImageAt(benchmark::State &state)
{
    const PlotPicture picture = samplePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureFile::png(picture.image(int(state.range(0)))));
}

// What QImage::save would cost for the same picture: full colour, zlib's default level.
void pngAsQtSavesIt(benchmark::State &state)
{
    const PlotPicture picture = samplePicture();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(picture.image(1));
        benchmark::DoNotOptimize(bytes);
    }
}

void svg(benchmark::State &state)
{
    const PlotPicture picture = samplePicture();
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray file = PictureFile::svg(picture.area, QStringLiteral("Orvanta"),
                                                 [&picture](QPainter &painter) { picture.paint(painter); });
        size = file.size();
        benchmark::DoNotOptimize(file);
    }
    state.counters["bytes"] = double(size);
}

void pdf(benchmark::State &state)
{
    const PlotPicture picture = samplePicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(PictureFile::pdf(picture.area, QStringLiteral("Orvanta"),
                                                  [&picture](QPainter &painter) { picture.paint(painter); }));
}

} // namespace

BENCHMARK(pngAt)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(pngFromTheImageAt)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(pngAsQtSavesIt)->Unit(benchmark::kMillisecond);
BENCHMARK(svg)->Unit(benchmark::kMillisecond);
BENCHMARK(pdf)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // SVG and PDF files go through a painter.
    return runBenchmarks(argc, argv, true);
}
