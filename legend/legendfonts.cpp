// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "legend/legendfonts.h"

#include "runtime/fonts.h"

namespace LegendFonts {

namespace {

QFont sized(const QString &windowsFamily, int size, bool bold, bool italic)
{
    QFont font = Fonts::font(windowsFamily, 10, bold);
    font.setPixelSize(size);
    font.setItalic(italic);
    // Unhinted outlines keep the advances linear, so that widths measured in twips hold at
    // whatever scale the page is painted.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace

QFont text(bool bold, int size)
{
    return sized(QStringLiteral("Courier New"), size, bold, false);
}

QFont textGreek()
{
    return sized(QStringLiteral("Times New Roman"), textSize, false, false);
}

QFont formula(Math::Face face, int size)
{
    const bool italic = face == Math::Face::Italic || face == Math::Face::Greek;
    return sized(QStringLiteral("Times New Roman"), size, false, italic);
}

} // namespace LegendFonts
