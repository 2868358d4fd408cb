#pragma once

#include "formwindow.h"
#include "parametervalue.h"

#include <QtGlobal>

class QLineEdit;
class QPushButton;

/// The parameter window: the semi-axes of the two ellipses, the period, and the curve colour.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

    [[nodiscard]] ParameterValue AsseMag1() const { return m_asseMag1; }
    [[nodiscard]] ParameterValue AsseMin1() const { return m_asseMin1; }
    [[nodiscard]] ParameterValue AsseMag2() const { return m_asseMag2; }
    [[nodiscard]] ParameterValue AsseMin2() const { return m_asseMin2; }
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
    void Azzera();
    static void leggi(QLineEdit *field, ParameterValue &value);

    QLineEdit *const m_text1;
    QLineEdit *const m_text2;
    QLineEdit *const m_text3;
    QLineEdit *const m_text4;
    QLineEdit *const m_text6;
    QPushButton *const m_command1;
    QPushButton *const m_command2;
    QPushButton *const m_command3;

    ParameterValue m_asseMag1;
    ParameterValue m_asseMin1;
    ParameterValue m_asseMag2;
    ParameterValue m_asseMin2;
    ParameterValue m_pr;
    qint16 m_mioColor = 0;
};
