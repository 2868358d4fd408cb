// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/saveformats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace SaveFormats {
namespace {

constexpr Kind allKinds[] = {
    { PictureFile::Format::Png, 1, QT_TRANSLATE_NOOP("SaveFormats", "Immagine PNG a 1× (*.png)") },
    { PictureFile::Format::Png, 2, QT_TRANSLATE_NOOP("SaveFormats", "Immagine PNG a 2× (*.png)") },
    { PictureFile::Format::Png, 4, QT_TRANSLATE_NOOP("SaveFormats", "Immagine PNG a 4× (*.png)") },
    { PictureFile::Format::Svg, 1, QT_TRANSLATE_NOOP("SaveFormats", "Disegno vettoriale SVG (*.svg)") },
    { PictureFile::Format::Pdf, 1, QT_TRANSLATE_NOOP("SaveFormats", "Documento PDF (*.pdf)") },
};

} // namespace

std::span<const Kind> kinds()
{
    return allKinds;
}

QStringList filters()
{
    QStringList list;
    for (const Kind &kind : allKinds)
        list << QCoreApplication::translate("SaveFormats", kind.filter);
    return list;
}

const Kind &kindOf(const QString &filter)
{
    const auto chosen = std::find_if(std::begin(allKinds), std::end(allKinds),
                                     [&filter](const Kind &kind) { return filter == QCoreApplication::translate("SaveFormats", kind.filter); });
    return chosen == std::end(allKinds) ? allKinds[0] : *chosen;
}

Target targetFor(const QString &name, const QString &filter)
{
    const Kind &kind = kindOf(filter);
    if (const std::optional<PictureFile::Format> typed = PictureFile::formatOf(name))
        return { name, *typed, *typed == kind.format ? kind.scale : 1 };
    if (QFileInfo(name).fileName().contains(u'.'))
        return { name, kind.format, kind.scale };
    return { name + u'.' + PictureFile::extensionOf(kind.format), kind.format, kind.scale };
}

QString suggestedName(const QDateTime &now)
{
    return now.toString(QStringLiteral("'orvanta-'yyyy-MM-dd-HHmmss'.png'"));
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

} // namespace SaveFormats
