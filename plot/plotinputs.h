// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// What the plot window reads from the other windows: the aspect factor of the calibration
/// window. The values it plots are the session's (PlotSession).
class PlotInputs
{
public:
    virtual ~PlotInputs() = default;

    /// `Form2::Incr`; 0 while it has never been set.
    [[nodiscard]] virtual double Incr() const = 0;
};
