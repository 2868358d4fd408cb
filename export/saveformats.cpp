// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/saveformats.h"

#include "export/pictureformats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <vector>

namespace SaveFormats {
namespace {

// The dialog's list is the still pictures' rows of the table, each with its filters.
std::vector<Kind> kindsOfTheTable()
{
    std::vector<Kind> list;
    // The medium is tested before the writer is read: std::get throws for a row whose writer is a
    // film's format.
    for (const PictureFormats::Row &row : PictureFormats::all())
        if (row.medium() == PictureFormats::Medium::Still)
            for (const PictureFormats::Filter &filter : row.filters)
                list.push_back({ std::get<PictureFile::Format>(row.writer), filter.scale, filter.text });
    return list;
}

// Both filters() and kindOf() take their text from here, so what the dialog hands back can be
// compared with what it was given.
QString translated(const Kind &kind)
{
    return PictureFormats::translated(PictureFormats::Medium::Still, { kind.scale, kind.filter });
}

} // namespace

std::span<const Kind> kinds()
{
    // Built at the first call and kept until the program ends, so the spans and references handed
    // out stay valid.
    static const std::vector<Kind> list = kindsOfTheTable();
    return list;
}

QStringList filters()
{
    QStringList list;
    for (const Kind &kind : kinds())
        list << translated(kind);
    return list;
}

const Kind &kindOf(const QString &filter)
{
    const std::span<const Kind> all = kinds();
    const auto chosen = std::find_if(all.begin(), all.end(),
                                     [&filter](const Kind &kind) { return filter == translated(kind); });
    // front() needs at least one kind in the list.
    return chosen == all.end() ? all.front() : *chosen;
}

// With the PNG filter at 2× chosen, "foto.png" is written at 2 and "foto.svg" as SVG at 1; with
// the SVG filter, "foto" becomes "foto.svg".
Target targetFor(const QString &name, const QString &filter)
{
    const Kind &kind = kindOf(filter);
    if (const std::optional<PictureFile::Format> typed = PictureFile::formatOf(name))
        return { name, *typed, *typed == kind.format ? kind.scale : 1 };
    // Only the last part of the path counts, so a dot in a folder's name does not stop the
    // extension from being added.
    if (QFileInfo(name).fileName().contains(u'.'))
        return { name, kind.format, kind.scale };
    return { name + u'.' + PictureFile::extensionOf(kind.format), kind.format, kind.scale };
}

QString suggestedName(const QString &prefix, const QDateTime &now)
{
    // Fixed widths, largest unit first, make names with one prefix sort by time.
    return prefix + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

QString suggestedName(const QDateTime &now)
{
    return suggestedName(QStringLiteral("orvanta-"), now) + u'.' + PictureFile::extensionOf(PictureFile::Format::Png);
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt may name a folder that does not exist, hence the check on disk.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return pictures;
    return QDir::homePath();
}

} // namespace SaveFormats
