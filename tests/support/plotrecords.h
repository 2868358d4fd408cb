// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotpicture.h"
#include "tests/support/recordingsurface.h"

/// The sample's values with another period.
[[nodiscard]] inline CurveParameters sampleWithPeriod(double pr)
{
    CurveParameters p = sampleParameters;
    p.PR = pr;
    return p;
}

/// A plot's record as the plot window keeps it, with how the plot ends, learnt by tracing it
/// on an area of `area` pixels.
[[nodiscard]] inline PlotRecord tracedRecord(const CurveParameters &p, double incr, int colourIndex, QSize area)
{
    RecordingSurface surface(area);
    return { p, incr, colourIndex, area, traceCurve(p, incr, colourIndex, surface) };
}
