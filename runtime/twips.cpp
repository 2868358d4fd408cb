// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {

int toPixels(int twips, qreal dpi)
{
    return int(std::lround(twips * dpi / perInch));
}

qreal screenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no screen attached there is no DPI to ask for, and 96 makes a pixel 15 twips.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

QRect toPixels(int left, int top, int width, int height)
{
    const qreal dpi = screenDpi();
    // Each value rounds alone: at 96 DPI, left 7 and width 7 both give 0, though twip 14 alone
    // gives pixel 1.
    return QRect(toPixels(left, dpi), toPixels(top, dpi), toPixels(width, dpi), toPixels(height, dpi));
}

} // namespace Twips
