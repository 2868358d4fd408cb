// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"

#include "plot/curvetracer.h"
#include "plot/plotinputs.h"
#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "forms/picturemenu.h"

#include <QAction>
#include <QKeySequence>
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
    : FormWindow(QStringLiteral("Form4"), QSize(10605, 6780), WindowState::Maximised, parent), m_inputs(inputs),
      m_pictureMenu(new PictureMenu(*this, *addDrawingSurface(true))),
      m_animate(m_pictureMenu->addAction(QStringLiteral("Anima il moto…"), QKeySequence(Qt::Key_F5))),
      m_explore(m_pictureMenu->addAction(tr("Esplora i parametri…"), QKeySequence(Qt::Key_F6)))
{
    const Controls controls(*this, design);
    // There is no motion to show before a plot.
    m_animate->setEnabled(false);
    connect(m_animate, &QAction::triggered, this, &Form4::animationRequested);
    connect(m_explore, &QAction::triggered, this, &Form4::exploreRequested);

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
    PlotRecord record { m_inputs.parameters(), m_inputs.Incr(), m_inputs.MioColor(), drawingSurface()->size(), {} };
    record.report = traceCurve(record.parameters, record.incr, record.colourIndex, drawingSurface()->surface());
    m_records.push_back(record);
    // Only a plot that drew its curve, whole or up to the second range check, has a motion to show.
    m_animate->setEnabled(record.report.outcome == PlotOutcome::Completed
                          || record.report.outcome == PlotOutcome::OutOfRange2);
    if (record.report.outcome != PlotOutcome::Completed)
        MsgBox(messageFor(record.report.outcome));
}

PlotPicture Form4::picture() const
{
    return { drawingSurface()->size(), drawingSurface()->surface().backColor(), m_records };
}

void Form4::Command2_Click()
{
    drawingSurface()->surface().Cls();
    m_records.clear();
    m_animate->setEnabled(false);
    m_inputs.restartColourCycle();
    emit form3Requested();
}
