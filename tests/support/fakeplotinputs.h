// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotinputs.h"
#include "session/plotsession.h"

/// The session of plots the plot window shows and the aspect factor it reads, as the test sets
/// them: the next plot's values and colour are put in the session as a "CONTINUA" that read them
/// would leave them, without the parameter window.
class FakePlotInputs : public PlotInputs
{
public:
    FakePlotInputs()
    {
        set({ 200.0, 100.0, 50.0, 25.0, 5.0 }, 12);
        QObject::connect(&session, &PlotSession::plotsChanged, [this](PlotSession::PlotChange change) {
            if (change == PlotSession::PlotChange::Added)
                ++reads;
        });
    }

    [[nodiscard]] double Incr() const override { return incr; }

    /// The next plot is of `values` in the QBColor `colour`, read from `texts`.
    void set(const CurveParameters &values, qint16 colour,
             const ParameterTexts &texts = { QStringLiteral("200"), QStringLiteral("100"), QStringLiteral("50"),
                                             QStringLiteral("25"), QStringLiteral("5") })
    {
        const ParameterValues read { ParameterValue(values.AsseMag1), ParameterValue(values.AsseMin1),
                                     ParameterValue(values.AsseMag2), ParameterValue(values.AsseMin2),
                                     ParameterValue(values.PR) };
        session.restore(session.snapshot().withEntry({ read, texts, colour }));
    }

    PlotSession session;
    double incr = 0.55;
    /// Plots of the values set, drawn by the plot window's activations.
    int reads = 0;
};
