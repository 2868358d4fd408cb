// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curvetracer.h"

#include <QtGlobal>

/// What the plot window reads from the other windows, and the one change it makes to them: the
/// parameters and the colour index of the parameter window, the aspect factor of the
/// calibration window, and the colour cycle's restart when the picture is cleared.
class PlotInputs
{
public:
    virtual ~PlotInputs() = default;

    [[nodiscard]] virtual CurveParameters parameters() const = 0;
    /// `Form2::Incr`; 0 while it has never been set.
    [[nodiscard]] virtual double Incr() const = 0;
    /// `Form3::MioColor`.
    [[nodiscard]] virtual qint16 MioColor() const = 0;
    /// The picture was cleared: the next plot starts the colour cycle again.
    virtual void restartColourCycle() = 0;
};
