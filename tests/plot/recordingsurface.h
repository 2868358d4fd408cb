#pragma once

#include "surface.h"

#include <QPointF>
#include <QVector>

/// A Surface that keeps every call, in user units, so tests can count and check what a plot
/// draws without any pixels.
class RecordingSurface : public Surface
{
public:
    struct Dot
    {
        float x, y;
        VbColor colour;
        int drawWidth;
    };
    struct Segment
    {
        float x1, y1, x2, y2;
        VbColor colour;
    };

    RecordingSurface() : Surface(QSize(1920, 1080)) { }

    void PSet(float x, float y, VbColor colour) override { dots.append({ x, y, colour, drawWidth() }); }
    using Surface::PSet;
    void Line(float x1, float y1, float x2, float y2) override { lines.append({ x1, y1, x2, y2, foreColor() }); }
    void Cls() override { ++clears; }

    [[nodiscard]] int dotsIn(VbColor colour) const
    {
        return int(std::count_if(dots.cbegin(), dots.cend(), [colour](const Dot &d) { return d.colour == colour; }));
    }

    QVector<Dot> dots;
    QVector<Segment> lines;
    int clears = 0;
};
