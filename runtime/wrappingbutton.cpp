// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wrappingbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

WrappingButton::WrappingButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Lines break at spaces only: a word joiner after each hyphen keeps "Terra-Luna" whole.
    const QString caption = QString(option.text).replace(u'-', QStringLiteral("-\u2060"));
    // The style draws the face and the focus frame; the caption is laid out here.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), caption, QPalette::ButtonText);
}
