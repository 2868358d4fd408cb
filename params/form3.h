// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"
#include "forms/formwindow.h"
#include "params/parametervalue.h"
#include "plot/plotpicture.h"
#include "session/plotsession.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class QLineEdit;

/// The parameter window: the semi-axes of the two ellipses, the period, and the curve colour,
/// a view of the PlotSession, which holds them.
///
/// The five values change only when the window is loaded (all to the integer 0) and when
/// "CONTINUA" reads the fields; typing, or filling in the sample data, leaves them alone. The
/// fields are written by the sample button and by the session when it is given texts (an open,
/// an example, the explore window), never by a change of its own values.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    /// `session` must outlive the window.
    explicit Form3(PlotSession &session, QWidget *parent = nullptr);

    /// Semi-axes of the first ellipse, centred at the origin.
    [[nodiscard]] ParameterValue AsseMag1() const { return m_session.entry().values[0]; }
    [[nodiscard]] ParameterValue AsseMin1() const { return m_session.entry().values[1]; }
    /// Semi-axes of the second ellipse, whose centre runs on the first.
    [[nodiscard]] ParameterValue AsseMag2() const { return m_session.entry().values[2]; }
    [[nodiscard]] ParameterValue AsseMin2() const { return m_session.entry().values[3]; }
    /// How many times as fast the second ellipse's angle turns as the first's.
    [[nodiscard]] ParameterValue PR() const { return m_session.entry().values[4]; }

    /// QBColor index of the next plot's curve.
    [[nodiscard]] qint16 MioColor() const { return m_session.entry().colour; }

    /// The five fields' texts, in the order they are read.
    [[nodiscard]] ParameterTexts fieldTexts() const;
    /// The numbers the fields hold now, when all five read as numbers; read without a message,
    /// and without changing the values.
    [[nodiscard]] std::optional<CurveParameters> fieldValues() const;

    /// Tells that a semi-axis or the period is zero, as "CONTINUA" does when one is.
    static void tellMissingAxis();

signals:
    /// "CONTINUA" with five values: the plot window is to be shown.
    void form4Requested();
    /// "LEGENDA".
    void form1Requested();
    /// "CHIUDI".
    void endRequested();
    /// Ctrl+O: a set of plots is to be opened from a file.
    void plotsOpenRequested();
    /// F6: the fields' values are to be explored on sliders.
    void exploreRequested();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    ParameterValue LeggiText1();
    ParameterValue LeggiText2();
    ParameterValue LeggiText3();
    ParameterValue LeggiText4();
    ParameterValue LeggiText6();
    static ParameterValue leggi(QLineEdit &field);
    void Azzera();
    [[nodiscard]] std::array<QLineEdit *, 5> fields() const;
    void showTexts(const ParameterTexts &texts);

    PlotSession &m_session;
    const Controls m_controls;
    QLineEdit *const m_text1;
    QLineEdit *const m_text2;
    QLineEdit *const m_text3;
    QLineEdit *const m_text4;
    QLineEdit *const m_text6;
};
