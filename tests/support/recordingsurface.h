// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/surface.h"

#include <QList>

#include <algorithm>

/// A Surface that draws nothing and keeps every call, in the order made, so that a test can
/// check each point and line of a drawing in user units.
class RecordingSurface : public Surface
{
public:
    struct Call
    {
        enum Kind { Dot, Segment, Clear } kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        VbColor colour = 0;
        int drawWidth = 1;
    };

    explicit RecordingSurface(QSize pixels) : Surface(pixels) { }

    using Surface::PSet;
    void PSet(float x, float y, VbColor colour) override
    {
        calls.append(Call { Call::Dot, x, y, x, y, colour, drawWidth() });
    }
    void Line(float x1, float y1, float x2, float y2) override
    {
        calls.append(Call { Call::Segment, x1, y1, x2, y2, foreColor(), drawWidth() });
    }
    void Cls() override { calls.append(Call { Call::Clear }); }

    [[nodiscard]] QList<Call> callsOf(Call::Kind kind) const
    {
        QList<Call> found;
        for (const Call &call : calls)
            if (call.kind == kind)
                found.append(call);
        return found;
    }

    [[nodiscard]] int dotsIn(VbColor colour) const
    {
        return int(std::count_if(calls.cbegin(), calls.cend(),
                                 [colour](const Call &c) { return c.kind == Call::Dot && c.colour == colour; }));
    }

    QList<Call> calls;
};
