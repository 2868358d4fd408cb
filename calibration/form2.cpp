// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calibration/form2.h"

#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/drawingsurface.h"
#include "forms/horizontalscrollbar.h"
#include "forms/msgbox.h"
#include "runtime/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Calibration;

namespace {

// In tab order: the scroll bar is the first control to take the focus.
constexpr ControlDesign design[] = {
    Design::scrollBar("HScroll1", { 360, 2040, 5895, 255 }),
    Design::textBox("Text1", "Text1", { 360, 2880, 735, 375 }),
    Design::button("Command1", QT_TRANSLATE_NOOP("Form2", "OK - continua"), { 3720, 2880, 1575, 615 }),
    Design::button(
        "Command2",
        QT_TRANSLATE_NOOP("Form2",
                          "KLICCA  sulla barra di scorrimento fino a che la figura che compare risulti un cerchio"),
        { 360, 1080, 6255, 735 }),
    Design::button("Command3", QT_TRANSLATE_NOOP("Form2", "ESCI"), { 960, 4200, 1695, 615 }),
    Design::label("Label1",
                  QT_TRANSLATE_NOOP("Form2", "Per calibrare l' impostazione corretta della risoluzione dello SCHERMO"),
                  { 360, 240, 9135, 495 })
        .withFont({ "MS Sans Serif", 13.5 }),
};

} // namespace

Form2::Form2(QWidget *parent)
    : FormWindow(QStringLiteral("Form2"), QSize(9855, 6840), WindowState::Maximised, parent), m_controls(*this, design),
      m_hScroll1(m_controls.scrollBar("HScroll1")), m_text1(m_controls.textBox("Text1"))
{
    addDrawingSurface(false);
    drawingSurface()->setAccessibleName(tr("Figura di prova"));

    QLabel *label1 = m_controls.label("Label1");
    QPalette labelColours = label1->palette();
    labelColours.setColor(QPalette::WindowText, toQColor(RGB(255, 0, 0)));
    label1->setPalette(labelColours);

    // The instruction shows its light orange face: it marks the button as a notice to read
    // rather than a command. "OK - continua" keeps the standard face, since its colour, the
    // system's colour for highlighted text, is white or near it in most themes and would only
    // make the button look washed out.
    CommandButton *command2 = m_controls.button("Command2");
    QPalette instructionColours = command2->palette();
    instructionColours.setColor(QPalette::Button, toQColor(RGB(255, 192, 128)));
    command2->setPalette(instructionColours);

    // One unit per arrow click and per trough click.
    m_hScroll1->setRange(firstPosition, lastPosition);
    m_hScroll1->setSingleStep(1);
    m_hScroll1->setPageStep(1);
    m_hScroll1->setValue(firstPosition);

    connect(m_hScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
    connect(m_controls.button("Command1"), &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(m_controls.button("Command3"), &QPushButton::clicked, this, &Form2::Command3_Click);
}

void Form2::Form_Activate()
{
    m_incr = activationFactor;
    showIncr();
    COORDINATE();
}

void Form2::HScroll1_Change()
{
    const auto position = qint16(m_hScroll1->value());
    const double factor = factorAt(position);
    if (m_incr && *m_incr > factor)
        drawingSurface()->surface().Cls();
    m_incr = factor;
    showIncr();
    COORDINATE();
}

void Form2::Command1_Click()
{
    if (m_incr && isCalibrated(*m_incr))
        emit form3Requested();
    else
        MsgBox(tr("Impostare la risoluzione SCHERMO"));
}

void Form2::Command3_Click()
{
    emit endRequested();
}

void Form2::showIncr()
{
    m_text1->setText(Numbers::toText(*m_incr));
    drawingSurface()->setAccessibleDescription(
        tr("Due assi e la figura rossa di prova, disegnata con il fattore d'aspetto %1: "
           "sullo schermo tarato è un cerchio.")
            .arg(m_text1->text()));
}

void Form2::COORDINATE()
{
    m_figure.COORDINATE(*m_incr, drawingSurface()->surface());
}

// A user who restores the window from maximised expects the figure to follow it, not to stay
// cut off or stranded at its old scale: the area is cleared and the figure for the current
// factor drawn afresh to the new size. Before the first activation there is no figure yet.
void Form2::resizeEvent(QResizeEvent *event)
{
    FormWindow::resizeEvent(event);
    if (m_incr && isVisible()) {
        drawingSurface()->surface().Cls();
        COORDINATE();
    }
}
