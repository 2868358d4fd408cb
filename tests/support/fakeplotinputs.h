// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "params/colourcycle.h"
#include "plot/plotinputs.h"

/// The parameter and calibration windows' values, as the plot window sees them, set by the test.
class FakePlotInputs : public PlotInputs
{
public:
    [[nodiscard]] CurveParameters parameters() const override
    {
        ++reads;
        return values;
    }
    [[nodiscard]] ParameterTexts parameterTexts() const override { return texts; }
    [[nodiscard]] double Incr() const override { return incr; }
    [[nodiscard]] qint16 MioColor() const override { return colour; }
    void restartColourCycle() override { colour = ColourCycle::restart; }

    CurveParameters values { 200.0, 100.0, 50.0, 25.0, 5.0 };
    ParameterTexts texts { QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("25"),
                           QStringLiteral("5") };
    double incr = 0.55;
    qint16 colour = 12;
    mutable int reads = 0;
};
