// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureformat.h"

#include "export/pictureformats.h"
#include "export/pngencoder.h"
#include "runtime/indexedsurface.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace PictureFile {

std::optional<Format> formatOf(const QString &fileName)
{
    const PictureFormats::Row *row = PictureFormats::rowOf(fileName);
    if (!row || row->medium() != PictureFormats::Medium::Still)
        return std::nullopt;
    return std::get<Format>(row->writer);
}

QString extensionOf(Format format)
{
    return PictureFormats::rowOf(format).extension();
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
