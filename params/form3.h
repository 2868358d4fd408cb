// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"
#include "forms/formwindow.h"
#include "params/parametervalue.h"

#include <QtGlobal>

class QLineEdit;

/// The parameter window: the semi-axes of the two ellipses, the period, and the curve colour.
///
/// The five values change only when the window is loaded (all to the integer 0) and when
/// "CONTINUA" reads the fields; typing, or filling in the sample data, leaves them alone.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

    /// Semi-axes of the first ellipse, centred at the origin.
    [[nodiscard]] ParameterValue AsseMag1() const { return m_asseMag1; }
    [[nodiscard]] ParameterValue AsseMin1() const { return m_asseMin1; }
    /// Semi-axes of the second ellipse, whose centre runs on the first.
    [[nodiscard]] ParameterValue AsseMag2() const { return m_asseMag2; }
    [[nodiscard]] ParameterValue AsseMin2() const { return m_asseMin2; }
    /// How many times as fast the second ellipse's angle turns as the first's.
    [[nodiscard]] ParameterValue PR() const { return m_pr; }

    /// QBColor index of the next plot's curve.
    [[nodiscard]] qint16 MioColor() const { return m_mioColor; }
    void setMioColor(qint16 index) { m_mioColor = index; }

signals:
    /// "CONTINUA" with five values: the plot window is to be shown.
    void form4Requested();
    /// "LEGENDA".
    void form1Requested();
    /// "CHIUDI".
    void endRequested();

protected:
    void Form_Load() override;

private:
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    void LeggiText1();
    void LeggiText2();
    void LeggiText3();
    void LeggiText4();
    void LeggiText6();
    static void leggi(QLineEdit &field, ParameterValue &value);
    void Azzera();

    const Controls m_controls;
    QLineEdit *const m_text1;
    QLineEdit *const m_text2;
    QLineEdit *const m_text3;
    QLineEdit *const m_text4;
    QLineEdit *const m_text6;

    ParameterValue m_asseMag1;
    ParameterValue m_asseMin1;
    ParameterValue m_asseMag2;
    ParameterValue m_asseMin2;
    ParameterValue m_pr;
    qint16 m_mioColor = 0;
};
