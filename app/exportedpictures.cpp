// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exportedpictures.h"

#include "runtime/twips.h"

#include <QCoreApplication>

namespace ExportedPictures {

namespace {

// Shared by the plot and explore windows. The closures capture the picture by value, so the result
// keeps no reference to the argument and can be used after the call returns. The choice between
// indexed and full colour is made when the file is asked for, from the options captured here.
ExportPicture plotPicture(const QString &title, const PlotPicture &picture)
{
    // Drawn as palette indices, a byte a pixel, for the file: no full-colour image in between;
    // the scale's lettering, drawn over the plots with QtGui, needs the full-colour one.
    return { title,
             picture.area,
             [picture](int scale) { return picture.image(scale); },
             [picture](int scale) {
                 return picture.options.overlays() ? PictureFile::png(picture.image(scale))
                                                   : PictureFile::png(picture.indexedImage(scale));
             },
             [picture](QPainter &painter) { picture.paint(painter); },
             std::nullopt,
             std::nullopt };
}

} // namespace

ExportPicture plot(const PlotPicture &picture)
{
    return plotPicture(QStringLiteral("Orvanta"), picture);
}

// shot.picture() may be a temporary: it lives until plotPicture() returns, and by then the
// closures hold their own copies.
ExportPicture explore(const ExploreShot &shot)
{
    return plotPicture(QCoreApplication::translate("ExportedPictures", "Orvanta - esplora"), shot.picture());
}

// Has one way to the file, through the full-colour image. The two empty values at the end leave
// the printed size and the paper open, which the legend alone fixes.
ExportPicture sight(const SightPicture &picture)
{
    return { QCoreApplication::translate("ExportedPictures", "Orvanta - vista da O"),
             picture.size,
             [picture](int scale) { return picture.image(scale); },
             [picture](int scale) { return PictureFile::png(picture.image(scale)); },
             [picture](QPainter &painter) { picture.paint(painter); },
             std::nullopt,
             std::nullopt };
}

ExportPicture legend(const LegendPicture &picture)
{
    // An inch's worth of twips comes to 25.4 mm. The floating-point 25.4 keeps the division from
    // being cut to a whole number.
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
