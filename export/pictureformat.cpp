// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureformat.h"

#include "export/pngencoder.h"
#include "runtime/indexedsurface.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace PictureFile {

std::optional<Format> formatOf(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"png")
        return Format::Png;
    if (extension == u"svg")
        return Format::Svg;
    if (extension == u"pdf")
        return Format::Pdf;
    return std::nullopt;
}

QString extensionOf(Format format)
{
    switch (format) {
    case Format::Png:
        return QStringLiteral("png");
    case Format::Svg:
        return QStringLiteral("svg");
    case Format::Pdf:
        return QStringLiteral("pdf");
    }
    return {};
}

QByteArray png(const IndexedImage &image)
{
    return indexedPng(image.size(), dotsPerMeterAt(image.devicePixelRatio()), image.palette(), image.filteredRows());
}

QString notDrawn(QSize pixels)
{
    const QString picture = QCoreApplication::translate("PictureFile",
                                                        "Impossibile disegnare l'immagine di %1 × %2 pixel: ")
                                .arg(pixels.width())
                                .arg(pixels.height());
    if (!withinMaximumSide(pixels))
        return picture
            + QCoreApplication::translate("PictureFile", "un lato può avere al più %1 pixel").arg(maximumImageSide);
    return picture + QCoreApplication::translate("PictureFile", "la memoria non basta");
}

} // namespace PictureFile
