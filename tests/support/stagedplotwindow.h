// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/forms.h"
#include "forms/formwindow.h"
#include "plot/form4.h"
#include "tests/support/activation.h"
#include "tests/support/fakeplotinputs.h"

/// The plot window without the rest of the program: it reads the values the test sets in
/// `inputs`, which must outlive it, and another window, already shown, stands for the parameter
/// window, so that showing the plot window and then the other is a "CONTINUA" followed by a
/// "RIPRENDI".
class StagedPlotWindow
{
public:
    explicit StagedPlotWindow(FakePlotInputs &inputs) : m_inputs(inputs), m_form4(inputs.session, inputs)
    {
        showAndWait(m_forms, m_other);
    }

    [[nodiscard]] Forms &forms() { return m_forms; }
    [[nodiscard]] Form4 &form4() { return m_form4; }
    [[nodiscard]] FormWindow &other() { return m_other; }

    /// One more plot of `values` in the QBColor `colour`, and back to the other window.
    void plot(const CurveParameters &values, qint16 colour)
    {
        m_inputs.set(values, colour);
        showAndWait(m_forms, m_form4);
        showAndWait(m_forms, m_other);
    }

private:
    FakePlotInputs &m_inputs;
    Forms m_forms;
    Form4 m_form4;
    FormWindow m_other { QStringLiteral("Form3"), QSize(3000, 3000), FormWindow::WindowState::Normal };
};
