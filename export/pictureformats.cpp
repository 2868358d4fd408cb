// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureformats.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace PictureFormats {
namespace {

// A single table, `rows`, ties each file format to its extensions, dialog filters, MIME type and
// writer, and the lookups below scan it from the top. The order of its rows is therefore the order
// in which filters() and listed() give their entries. Callers get references, pointers or a span
// into the table itself, which lives as long as the program.
constexpr const char16_t *png[] = { u"png" };
constexpr const char16_t *svg[] = { u"svg" };
constexpr const char16_t *pdf[] = { u"pdf" };
constexpr const char16_t *gif[] = { u"gif" };
constexpr const char16_t *webp[] = { u"webp" };
constexpr const char16_t *mp4[] = { u"mp4" };
constexpr const char16_t *webm[] = { u"webm" };

// Each dialog keeps the context its texts are translated in.
constexpr const char *stillContext = "SaveFormats";
// These two strings must equal the contexts written in the QT_TRANSLATE_NOOP marks below: the
// marks only note a text for translation, and translated() looks it up at run time by context and
// text together.
constexpr const char *filmContext = "MovieSaveDialog";

// The number is the scale the picture is drawn at; PNG, drawn as pixels, is the one format offered
// at several.
constexpr Filter pngFilters[] = {
    { 1, QT_TRANSLATE_NOOP("SaveFormats", "Immagine PNG a 1× (*.png)") },
    { 2, QT_TRANSLATE_NOOP("SaveFormats", "Immagine PNG a 2× (*.png)") },
    { 4, QT_TRANSLATE_NOOP("SaveFormats", "Immagine PNG a 4× (*.png)") },
};
constexpr Filter svgFilters[] = { { 1, QT_TRANSLATE_NOOP("SaveFormats", "Disegno vettoriale SVG (*.svg)") } };
constexpr Filter pdfFilters[] = { { 1, QT_TRANSLATE_NOOP("SaveFormats", "Documento PDF (*.pdf)") } };
constexpr Filter gifFilters[] = { { 1, QT_TRANSLATE_NOOP("MovieSaveDialog", "Animazione GIF (*.gif)") } };
constexpr Filter webpFilters[] = { { 1, QT_TRANSLATE_NOOP("MovieSaveDialog", "Animazione WebP (*.webp)") } };
constexpr Filter mp4Filters[] = { { 1, QT_TRANSLATE_NOOP("MovieSaveDialog", "Video MP4 (*.mp4)") } };
constexpr Filter webmFilters[] = { { 1, QT_TRANSLATE_NOOP("MovieSaveDialog", "Video WebM (*.webm)") } };

// The clipboard offers the raster picture and the vector one: a PDF or a film pasted is of no
// use to the programs a picture is pasted into.
const Row rows[] = {
    { "PNG", png, pngFilters, "image/png", PictureFile::Format::Png, Drawing::Pixels, false, true },
    { "SVG", svg, svgFilters, "image/svg+xml", PictureFile::Format::Svg, Drawing::Vectors, true },
    { "PDF", pdf, pdfFilters, "", PictureFile::Format::Pdf, Drawing::Vectors, true },
    { "GIF", gif, gifFilters, "", MovieFormat::Gif },
    { "WebP", webp, webpFilters, "", MovieFormat::Webp },
    { "MP4", mp4, mp4Filters, "", MovieFormat::Mp4 },
    { "WebM", webm, webmFilters, "", MovieFormat::Webm },
};

// `writer` holds either a picture format or a film format. get_if gives null for a row of the
// other kind, so a search for Gif passes over PNG, SVG and PDF without comparing. Each format
// asked for must have its row, since the result is dereferenced as found.
template<typename Format>
const Row &rowWriting(Format format)
{
    const auto found = std::find_if(std::begin(rows), std::end(rows), [format](const Row &row) {
        const Format *written = std::get_if<Format>(&row.writer);
        return written && *written == format;
    });
    return *found;
}

} // namespace

Medium Row::medium() const
{
    return std::holds_alternative<MovieFormat>(writer) ? Medium::Film : Medium::Still;
}

// The first extension is the one given to new files, so a row needs at least one.
QString Row::extension() const
{
    return QString::fromUtf16(extensions.front());
}

std::span<const Row> all()
{
    return rows;
}

const Row &rowOf(PictureFile::Format format)
{
    return rowWriting(format);
}

const Row &rowOf(MovieFormat format)
{
    return rowWriting(format);
}

const Row *rowOf(const QString &fileName)
{
    // Only what follows the last dot counts, in lower case, as the table must spell it:
    // "a.svg.PDF" finds the PDF row, and a name without a dot finds none. Film rows are found too,
    // which is why formatOf() checks the medium.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    for (const Row &row : rows)
        for (const char16_t *own : row.extensions)
            if (extension == QStringView(own))
                return &row;
    return nullptr;
}

// The first row with the flag set wins; the table must keep at least one.
const Row &forStreams()
{
    return *std::find_if(std::begin(rows), std::end(rows), [](const Row &row) { return row.forStreams; });
}

QString translated(Medium medium, const Filter &filter)
{
    return QCoreApplication::translate(medium == Medium::Still ? stillContext : filmContext, filter.text);
}

// For stills this gives five entries, PNG's three and then SVG at index 3 and PDF at 4.
QStringList filters(Medium medium)
{
    QStringList list;
    for (const Row &row : rows)
        if (row.medium() == medium)
            for (const Filter &filter : row.filters)
                list << translated(medium, filter);
    return list;
}

QString listed(Medium medium)
{
    QStringList extensions;
    for (const Row &row : rows)
        if (row.medium() == medium)
            for (const char16_t *extension : row.extensions)
                extensions << QStringLiteral(".") + QString::fromUtf16(extension);
    // With one extension or none there is no last one to set apart with "o". The stills give
    // ".png, .svg o .pdf".
    if (extensions.size() < 2)
        return extensions.join(QString());
    const QString last = extensions.takeLast();
    return QCoreApplication::translate("PictureFormats", "%1 o %2").arg(extensions.join(QStringLiteral(", ")), last);
}

} // namespace PictureFormats
