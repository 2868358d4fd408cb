// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"

#include "plot/curvetracer.h"
#include "plot/plotinputs.h"
#include "runtime/commandbutton.h"
#include "runtime/drawingsurface.h"
#include "runtime/fonts.h"
#include "runtime/msgbox.h"

#include <QLabel>
#include <QPushButton>

Form4::Form4(PlotInputs &inputs, QWidget *parent)
    : FormWindow(QStringLiteral("Form4"), QSize(10605, 6780), WindowState::Maximised, parent),
      m_inputs(inputs),
      m_command3(new CommandButton(QStringLiteral("ESCI"), this)),
      m_command2(new CommandButton(QStringLiteral("Cancella e riprendi"), this)),
      m_command1(new CommandButton(QStringLiteral("RIPRENDI"), this)),
      m_label1(new QLabel(QStringLiteral("IN NERO LA CURVA                 BASE"), this))
{
    addDrawingSurface(true);

    m_command1->setObjectName(QStringLiteral("Command1"));
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_label1->setObjectName(QStringLiteral("Label1"));
    place(m_command1, 960, 720, 1695, 615);
    place(m_command2, 3000, 720, 1695, 615);
    place(m_command3, 960, 1800, 1695, 615);
    place(m_label1, 5160, 720, 2535, 615);

    m_label1->setFont(Fonts::font(QStringLiteral("MS Sans Serif"), 12));
    m_label1->setWordWrap(true);
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setAutoFillBackground(true);
    QPalette labelColours = m_label1->palette();
    labelColours.setColor(QPalette::WindowText, Qt::black);
    m_label1->setPalette(labelColours);

    connect(m_command1, &QPushButton::clicked, this, &Form4::form3Requested);
    connect(m_command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    connect(m_command3, &QPushButton::clicked, this, &Form4::endRequested);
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
