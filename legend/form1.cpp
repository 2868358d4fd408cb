// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/form1.h"

#include "legend/legendview.h"
#include "forms/commandbutton.h"
#include "forms/controls.h"
#include "forms/focusring.h"
#include "forms/picturemenu.h"

#include <QPushButton>

namespace {

// The document area first, then the button: the order the focus moves through them.
constexpr ControlDesign design[] = {
    Design::other("OLE1", { 90, 90, 12855, 8175 }),
    Design::button("Command1", QT_TRANSLATE_NOOP("Form1", "AVANTI"), { 4440, 8280, 2895, 855 }),
};

} // namespace

Form1::Form1(QWidget *parent) : FormWindow(QStringLiteral("Form1"), QSize(13215, 9210), WindowState::Normal, parent)
{
    const Controls controls(*this, design, [](QWidget *area) { return new LegendView(area); });
    m_ole1 = controls.other<LegendView>("OLE1");
    new FocusRing(m_ole1);
    m_pictureMenu = new PictureMenu(*this, *m_ole1);

    CommandButton *command1 = controls.button("Command1");
    // Neither the default nor the cancel button: Enter and Esc elsewhere in the window do
    // nothing here.
    command1->setAutoDefault(false);
    command1->setDefault(false);
    connect(command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

LegendPicture Form1::picture() const
{
    return { m_ole1->legend(), m_ole1->size(), m_ole1->dpi() };
}

void Form1::layoutScaled(qreal factor)
{
    m_ole1->setScale(factor);
}

void Form1::Command1_Click()
{
    emit form2Requested();
}
