// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exportedpictures.h"

#include "runtime/twips.h"

#include <QCoreApplication>

namespace ExportedPictures {

ExportPicture plot(const PlotPicture &picture)
{
    // Drawn as palette indices, a byte a pixel, for the file: no full-colour image in between.
    return { QStringLiteral("Orvanta"),
             picture.area,
             [picture](int scale) { return picture.image(scale); },
             [picture](int scale) { return PictureFile::png(picture.indexedImage(scale)); },
             [picture](QPainter &painter) { picture.paint(painter); },
             std::nullopt,
             std::nullopt };
}

ExportPicture legend(const LegendPicture &picture)
{
    constexpr qreal millimetresPerTwip = 25.4 / Twips::perInch;
    return { QCoreApplication::translate("ExportedPictures", "Orvanta - Legenda"),
             picture.size(),
             [picture](int scale) { return picture.image(scale); },
             [picture](int scale) { return PictureFile::png(picture.image(scale)); },
             [picture](QPainter &painter) { picture.paint(painter); },
             picture.twips() * millimetresPerTwip,
             QPageSize::A4 };
}

} // namespace ExportedPictures
