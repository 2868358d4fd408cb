// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "movie/movieformat.h"

#include "export/pictureformats.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace MovieFile {
namespace {

// Answers what a film's file name asks for: its format, looked up in the table of PictureFormats,
// or a series of numbered PNG frames. isFramePattern and frameName search with the same regular
// expression, so they agree on what counts as a placeholder.
const QRegularExpression &framePattern()
{
    static const QRegularExpression pattern(QStringLiteral("%(0?[1-9]?)d"));
    return pattern;
}

} // namespace

std::optional<MovieFormat> formatOf(const QString &fileName)
{
    const PictureFormats::Row *row = PictureFormats::rowOf(fileName);
    if (!row || row->medium() != PictureFormats::Medium::Film)
        return std::nullopt;
    return std::get<MovieFormat>(row->writer);
}

QString extensionOf(MovieFormat format)
{
    return PictureFormats::rowOf(format).extension();
}

bool isFramePattern(const QString &fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Two placeholders are refused because frameName fills in only the first, and "%%" because
    // frameName would leave both signs in the name.
    return PictureFile::formatOf(fileName) == PictureFile::Format::Png && name.count(framePattern()) == 1
        && !name.contains(QStringLiteral("%%"));
}

QString frameName(const QString &pattern, int index)
{
    // The number goes in the file's name, whatever the folders' names hold.
    const QRegularExpressionMatch match = framePattern().match(pattern, pattern.lastIndexOf(u'/') + 1);
    if (!match.hasMatch())
        return pattern;
    const QString flags = match.captured(1);
    // "%04d" captures "04", which gives width 4 filled with zeros, so index 7 becomes 0007; "%4d"
    // pads with spaces, and "%d" has width 0, no padding.
    const int width = flags.isEmpty() ? 0 : flags.right(1).toInt();
    const QChar fill = flags.startsWith(u'0') ? u'0' : u' ';
    QString name = pattern;
    name.replace(match.capturedStart(), match.capturedLength(), QStringLiteral("%1").arg(index, width, 10, fill));
    return name;
}

} // namespace MovieFile
