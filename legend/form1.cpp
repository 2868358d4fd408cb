// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/form1.h"

#include "legend/legendview.h"
#include "runtime/commandbutton.h"
#include "runtime/focusring.h"

#include <QPushButton>

Form1::Form1(QWidget *parent)
    : FormWindow(QStringLiteral("Form1"), QSize(13215, 9210), WindowState::Normal, parent),
      m_ole1(new LegendView(this)), m_command1(new CommandButton(QStringLiteral("AVANTI"), this))
{
    m_ole1->setObjectName(QStringLiteral("OLE1"));
    place(m_ole1, 90, 90, 12855, 8175);
    new FocusRing(m_ole1);

    m_command1->setObjectName(QStringLiteral("Command1"));
    // Neither the default nor the cancel button: Enter and Esc do nothing here.
    m_command1->setAutoDefault(false);
    m_command1->setDefault(false);
    place(m_command1, 4440, 8280, 2895, 855);
    connect(m_command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    setTabOrder(m_ole1, m_command1);
}

void Form1::Command1_Click()
{
    emit form2Requested();
}
