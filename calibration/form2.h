#pragma once

#include "formwindow.h"

#include <optional>

class QPushButton;
class QScrollBar;

/// The calibration window: sets the aspect factor Incr, which the plot window reads.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    /// Height of a drawing area divided by its width, in user units; empty until the window
    /// is first activated.
    [[nodiscard]] std::optional<double> Incr() const { return m_incr; }

signals:
    /// "OK - continua" with a calibrated factor: the parameter window is to be shown.
    void form3Requested();
    /// "ESCI".
    void endRequested();

protected:
    void Form_Activate() override;

private:
    void HScroll1_Change();
    void Command1_Click();

    QScrollBar *const m_hScroll1;
    QPushButton *const m_command1;
    QPushButton *const m_command3;
    std::optional<double> m_incr;
};
