// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/colors.h"

#include <QColor>

QColor toQColor(VbColor c)
{
    return QColor::fromRgb(toQRgb(c));
}
