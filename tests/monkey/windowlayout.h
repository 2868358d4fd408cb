// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRect>
#include <QString>

/// One control of a program window, where a user would click it.
struct Control
{
    QString name;
    QRect twips; ///< from the top-left corner of the window's client area
    int weight = 1; ///< how often the monkey picks it, against the window's other controls
    bool endsProgram = false; ///< a click on it ends the program ("ESCI", "CHIUDI")
};

/// The controls of the program's windows, by window title, with their places as designed.
/// A window that is not listed (a message box, a window the program gains later) has none:
/// the monkey clicks anywhere in it.
[[nodiscard]] const QList<Control> &controlsOf(const QString &title);

/// The X server runs at 96 DPI: 15 twips to the pixel.
[[nodiscard]] QRect pixelsFromTwips(const QRect &twips);

/// Whether a click at `clientPixel` of the window titled `title` may press one of its exit
/// buttons: it falls on one, or within a few pixels.
[[nodiscard]] bool isOnExitButton(const QString &title, QPoint clientPixel);
