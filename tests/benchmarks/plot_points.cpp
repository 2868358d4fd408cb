// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The dots of the sample plot in a 1920x1080 picture, as the tracer hands them to a surface,
// for another plotter to draw the same points in a benchmark of whole processes: a first
// line "# width height" with the user scale's extents, whose centre the axes cross, then a
// line "x y colour" a dot, in user units, the colour as the number 0xRRGGBB.
#include "plot/curvetracer.h"
#include "runtime/surface.h"

#include <cstdio>

namespace {

class DotPrinter : public Surface
{
public:
    explicit DotPrinter(QSize pixels) : Surface(pixels) { }

    using Surface::PSet;
    void PSet(float x, float y, VbColor colour) override
    {
        std::printf("%.9g %.9g %u\n", double(x), double(y), unsigned(toQRgb(colour) & 0xFFFFFFu));
    }
    // The two axes are drawn by the other plotter from the scale.
    void Line(float, float, float, float) override { }
    void Cls() override { }
};

} // namespace

int main()
{
    constexpr double incr = 1080.0 / 1920.0;
    const PlotScale scale = plotScale(sampleParameters, incr);
    std::printf("# %.9g %.9g\n", double(scale.width), double(scale.height));
    DotPrinter surface(QSize(1920, 1080));
    traceCurve(sampleParameters, incr, 12, surface);
    return 0;
}
