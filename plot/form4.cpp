// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"

#include "plot/curvetracer.h"
#include "plot/plotdescription.h"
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
    Design::button("Command3", QT_TRANSLATE_NOOP("Form4", "ESCI"), { 960, 1800, 1695, 615 }),
    Design::button("Command2", QT_TRANSLATE_NOOP("Form4", "Cancella e riprendi"), { 3000, 720, 1695, 615 }),
    Design::button("Command1", QT_TRANSLATE_NOOP("Form4", "RIPRENDI"), { 960, 720, 1695, 615 }),
    Design::label("Label1", QT_TRANSLATE_NOOP("Form4", "IN NERO LA CURVA                 BASE"), { 5160, 720, 2535, 615 })
        .withFont({ "MS Sans Serif", 12 }),
};

} // namespace

Form4::Form4(PlotInputs &inputs, QWidget *parent)
    : FormWindow(QStringLiteral("Form4"), QSize(10605, 6780), WindowState::Maximised, parent), m_inputs(inputs),
      m_pictureMenu(new PictureMenu(*this, *addDrawingSurface(true))),
      m_animate(m_pictureMenu->addAction(tr("Anima il moto…"), QKeySequence(Qt::Key_F5)))
{
    const Controls controls(*this, design);
    // There is no motion to show before a plot.
    m_animate->setEnabled(false);
    connect(m_animate, &QAction::triggered, this, &Form4::animationRequested);
    // For a projector: the picture takes the whole screen, and a plot drawn there uses all of it.
    connect(m_pictureMenu->addAction(tr("Schermo intero"), QKeySequence(Qt::Key_F11)), &QAction::triggered, this,
            [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });

    QLabel *label1 = controls.label("Label1");
    QPalette labelColours = label1->palette();
    labelColours.setColor(QPalette::WindowText, Qt::black);
    label1->setPalette(labelColours);

    connect(controls.button("Command1"), &QPushButton::clicked, this, &Form4::form3Requested);
    connect(controls.button("Command2"), &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(controls.button("Command3"), &QPushButton::clicked, this, &Form4::endRequested);
    drawingSurface()->setAccessibleName(tr("Grafico"));
    describePicture();
}

void Form4::Form_Activate()
{
    PlotRecord record { m_inputs.parameters(), m_inputs.Incr(), m_inputs.MioColor(), drawingSurface()->size(), {} };
    record.report = traceCurve(record.parameters, record.incr, record.colourIndex, drawingSurface()->surface());
    m_records.push_back(record);
    describePicture();
    // Only a plot that drew its curve has a motion to show.
    m_animate->setEnabled(drawsCurve(record.report.outcome));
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
    describePicture();
    m_animate->setEnabled(false);
    m_inputs.restartColourCycle();
    emit form3Requested();
}

void Form4::describePicture()
{
    drawingSurface()->setAccessibleDescription(describePlots(m_records));
}
