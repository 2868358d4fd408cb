// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calibration/calibrationfigure.h"
#include "forms/controls.h"
#include "forms/formwindow.h"

#include <optional>

class HorizontalScrollBar;
class QLineEdit;

/// The calibration window: the user moves a scroll bar until a test circle looks round, and
/// so sets the aspect factor Incr, which the plot window reads.
///
/// Each activation starts again from the factor 0.51 and draws the figure over what the window
/// shows; each change of the bar's position sets the factor from the position and draws the
/// figure for it, clearing the old ones first only when the factor goes down. Nothing drawn is
/// kept: what another window covers is lost.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    /// Height of a drawing area divided by its width, in user units; empty until the window
    /// is first activated.
    [[nodiscard]] std::optional<double> Incr() const { return m_incr; }

    /// The centre of the figure drawn last, in user units.
    [[nodiscard]] float CX() const { return m_figure.CX(); }
    [[nodiscard]] float CY() const { return m_figure.CY(); }

signals:
    /// "OK - continua" with a calibrated factor: the parameter window is to be shown.
    void form3Requested();
    /// "ESCI".
    void endRequested();

protected:
    void Form_Activate() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void HScroll1_Change();
    void Command1_Click();
    void Command3_Click();
    void showIncr();
    void COORDINATE();

    const Controls m_controls;
    HorizontalScrollBar *const m_hScroll1;
    QLineEdit *const m_text1;

    CalibrationFigure m_figure;
    std::optional<double> m_incr;
};
