// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureformat.h"

#include "export/failurereason.h"
#include "export/pictureformats.h"
#include "export/pngencoder.h"
#include "runtime/indexedsurface.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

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

QString write(const QString &fileName, const QByteArray &contents)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(fileName, FailureReason::inWords(file.errorString()));
    // Flushed here, since QSaveFile::commit() writes out what it still holds without looking
    // at whether that worked, and puts a file cut short in the place of the one that was there.
    if (file.write(contents) != contents.size() || !file.flush()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(fileName, FailureReason::inWords(why));
    }
    if (!file.commit())
        return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(fileName, FailureReason::inWords(file.errorString()));
    return {};
}

} // namespace PictureFile
