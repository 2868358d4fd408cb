// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/formwindow.h"

#include "forms/drawingsurface.h"
#include "runtime/fonts.h"
#include "runtime/twips.h"

// Builds a top-level window from a caption and a size in twips, and keeps an optional drawing
// surface stretched over its client area. The surface is fitted when it is added and again on each
// resize, so a surface added after a resize still fills the window.
FormWindow::FormWindow(const QString &caption, QSize clientTwips, WindowState state, QWidget *parent)
    : QWidget(parent, Qt::Window), m_initialState(state)
{
    setWindowTitle(caption);
    setFont(Fonts::windowDefault());
    resize(Twips::toPixels(clientTwips.width()), Twips::toPixels(clientTwips.height()));
}

FormWindow::~FormWindow() = default;

DrawingSurface *FormWindow::addDrawingSurface(bool autoRedraw)
{
    m_drawingSurface = new DrawingSurface(this);
    m_drawingSurface->setObjectName(QStringLiteral("drawingSurface"));
    m_drawingSurface->setAutoRedraw(autoRedraw);
    m_drawingSurface->setGeometry(rect());
    // Puts it under its siblings, so that controls made before it are not covered.
    m_drawingSurface->lower();
    return m_drawingSurface;
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    if (m_drawingSurface)
        m_drawingSurface->setGeometry(rect());
    QWidget::resizeEvent(event);
}
