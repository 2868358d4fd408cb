// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/fonts.h"

namespace Fonts {

QString standIn(const QString &windowsFamily)
{
    if (windowsFamily == u"MS Sans Serif")
        return QStringLiteral("Liberation Sans");
    if (windowsFamily == u"Courier New")
        return QStringLiteral("Liberation Mono");
    if (windowsFamily == u"Times New Roman")
        return QStringLiteral("Liberation Serif");
    return windowsFamily;
}

QFont font(const QString &windowsFamily, qreal pointSize, bool bold)
{
    QFont f(standIn(windowsFamily));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    // Keep the stand-in family even where fontconfig would prefer another match.
    f.setStyleHint(windowsFamily == u"Courier New" ? QFont::TypeWriter : QFont::AnyStyle, QFont::PreferMatch);
    return f;
}

QFont windowDefault()
{
    return font(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace Fonts
