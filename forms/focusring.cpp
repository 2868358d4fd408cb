// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/focusring.h"

#include <QEvent>
#include <QPainter>

// Keeps a thin frame around a sibling widget by filtering that widget's events: focus changes show
// or hide it, moves and resizes make follow() refit it.
FocusRing::FocusRing(QWidget *target) : QWidget(target->parentWidget()), m_target(target)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_target->installEventFilter(this);
    follow();
    lower();
    // A target that already has the focus sends no FocusIn.
    setVisible(m_target->hasFocus());
}

bool FocusRing::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        follow();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::follow()
{
    // A target at (10, 10) sized 100×50 gives a ring at (8, 8) sized 104×54, its middle 100×50
    // masked out.
    const QRect around = m_target->geometry().adjusted(-width, -width, width, width);
    setGeometry(around);
    const QRect all(QPoint(0, 0), around.size());
    setMask(QRegion(all).subtracted(QRegion(all.adjusted(width, width, -width, -width))));
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::Highlight));
}
