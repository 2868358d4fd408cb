// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"

#include "plot/curvetracer.h"
#include "plot/plotinputs.h"
#include "runtime/commandbutton.h"
#include "runtime/controls.h"
#include "runtime/drawingsurface.h"
#include "runtime/msgbox.h"

#include <QLabel>
#include <QPushButton>

namespace {

// In tab order: the controls are created, and so take the focus, in this order.
constexpr ControlDesign design[] = {
    Design::button("Command3", u"ESCI", { 960, 1800, 1695, 615 }),
    Design::button("Command2", u"Cancella e riprendi", { 3000, 720, 1695, 615 }),
    Design::button("Command1", u"RIPRENDI", { 960, 720, 1695, 615 }),
    Design::label("Label1", u"IN NERO LA CURVA                 BASE", { 5160, 720, 2535, 615 })
        .withFont({ "MS Sans Serif", 12 }),
};

} // namespace

Form4::Form4(PlotInputs &inputs, QWidget *parent)
    : FormWindow(QStringLiteral("Form4"), QSize(10605, 6780), WindowState::Maximised, parent), m_inputs(inputs)
{
    addDrawingSurface(true);
    const Controls controls(*this, design);

    QLabel *label1 = controls.label("Label1");
    QPalette labelColours = label1->palette();
    labelColours.setColor(QPalette::WindowText, Qt::black);
    label1->setPalette(labelColours);

    connect(controls.button("Command1"), &QPushButton::clicked, this, &Form4::form3Requested);
    connect(controls.button("Command2"), &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(controls.button("Command3"), &QPushButton::clicked, this, &Form4::endRequested);
}

void Form4::Form_Activate()
{
    const PlotReport report = traceCurve(m_inputs.parameters(), m_inputs.Incr(), m_inputs.MioColor(),
                                         drawingSurface()->surface());
    if (report.outcome != PlotOutcome::Completed)
        MsgBox(messageFor(report.outcome));
}

void Form4::Command2_Click()
{
    drawingSurface()->surface().Cls();
    m_inputs.restartColourCycle();
    emit form3Requested();
}
