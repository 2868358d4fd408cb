// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exportedpictures.h"

#include "runtime/twips.h"

namespace ExportedPictures {

ExportPicture plot(const PlotPicture &picture)
{
    return { QStringLiteral("Orvanta"), picture.area, [picture](int scale) { return picture.image(scale); },
             [picture](QPainter &painter) { picture.paint(painter); }, std::nullopt, std::nullopt };
}

ExportPicture explore(const ExploreShot &shot)
{
    return { QStringLiteral("Orvanta - esplora"), shot.area, [shot](int scale) { return shot.image(scale); },
             [shot](QPainter &painter) { shot.paint(painter); }, std::nullopt, std::nullopt };
}

ExportPicture legend(const LegendPicture &picture)
{
    constexpr qreal millimetresPerTwip = 25.4 / Twips::perInch;
    return { QStringLiteral("Orvanta - Legenda"), picture.size(), [picture](int scale) { return picture.image(scale); },
             [picture](QPainter &painter) { picture.paint(painter); }, picture.twips() * millimetresPerTwip,
             QPageSize::A4 };
}

} // namespace ExportedPictures
