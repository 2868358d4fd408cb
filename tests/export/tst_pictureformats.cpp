// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureformats.h"
#include "export/saveformats.h"
#include "movie/movieformat.h"
#include "movie/moviesavedialog.h"
#include "render/renderarguments.h"

#include <QTemporaryDir>
#include <QTest>

using namespace PictureFormats;

namespace {

// The names a row's extension may come in: as it is, in capitals, in a folder with a dot.
QStringList namesWith(const QString &extension)
{
    // The capital form changes both base name and extension, so a lookup has to ignore case. The
    // folder form has a dot before the last slash: a lookup that cut at the first dot would take
    // "b/curva.png" for the extension instead of "png".
    return { QStringLiteral("curva.") + extension, QStringLiteral("CURVA.") + extension.toUpper(),
             QStringLiteral("/tmp/a.b/curva.") + extension };
}

// Puts a program name and --sample in front of the options, so each caller passes only what it
// varies: the output name and whether it is a film. The result holds a RenderRequest when the
// arguments are accepted and an ArgumentsAnswer, with text and exit status, when they are refused.
std::variant<RenderRequest, ArgumentsAnswer> render(const QStringList &options)
{
    return readArguments(QStringList { QStringLiteral("orvanta-render"), QStringLiteral("--sample") } + options);
}

} // namespace

// The one table of formats, and the places that offer formats reading theirs from it.
class PictureFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyExtensionLeadsBackToItsRow();
    void theDialogsOfferTheTablesFilters();
    void theRendererTakesExactlyTheTablesExtensions();
};

void PictureFormatsTest::everyExtensionLeadsBackToItsRow()
{
    // Goes round the table in both directions: from the row to its writer and extensions, then
    // from each of these back to the row. An extension entered in two rows would fail here,
    // because a name can lead back to only one of them.
    for (const Row &row : all()) {
        QVERIFY2(!row.extensions.empty(), row.name);
        // get_if gives null for the alternative the writer does not hold, so one of the two
        // pointers is set and the other is null. The conditionals below rely on this: they
        // dereference film whenever still is null.
        const auto *still = std::get_if<PictureFile::Format>(&row.writer);
        const auto *film = std::get_if<MovieFormat>(&row.writer);
        QCOMPARE(row.medium(), film ? Medium::Film : Medium::Still);
        // Addresses are compared, not contents: rowOf has to hand out the table's own row, and
        // all() has to walk that same table. A copy with equal fields would fail.
        QCOMPARE(still ? &rowOf(*still) : &rowOf(*film), &row);
        QCOMPARE(still ? PictureFile::extensionOf(*still) : MovieFile::extensionOf(*film), row.extension());
        for (const char16_t *extension : row.extensions) {
            for (const QString &name : namesWith(QString::fromUtf16(extension))) {
                QCOMPARE(rowOf(name), &row);
                // Each medium's own lookup knows its own extensions and gives nullopt for the
                // other's, so a film name is never taken for a still picture or the reverse.
                QCOMPARE(PictureFile::formatOf(name), still ? std::optional(*still) : std::nullopt);
                QCOMPARE(MovieFile::formatOf(name), film ? std::optional(*film) : std::nullopt);
            }
        }
    }
    // Every writer has its row.
    for (const auto format : { PictureFile::Format::Png, PictureFile::Format::Svg, PictureFile::Format::Pdf })
        QCOMPARE(std::get<PictureFile::Format>(rowOf(format).writer), format);
    for (const auto format : { MovieFormat::Gif, MovieFormat::Webp, MovieFormat::Mp4, MovieFormat::Webm })
        QCOMPARE(std::get<MovieFormat>(rowOf(format).writer), format);
    // Names that belong to no row: without a dot, with an unknown extension, with a known one that
    // is not last, with nothing after the dot, an extension alone, and a dot that is only in the
    // folder's name. For each, rowOf returns null.
    for (const char *other : { "curva", "curva.jpg", "curva.png.bak", "curva.", "png", "/a.png/curva" })
        QVERIFY2(!rowOf(QString::fromUtf8(other)), other);
}

void PictureFormatsTest::theDialogsOfferTheTablesFilters()
{
    QStringList stills;
    for (const SaveFormats::Kind &kind : SaveFormats::kinds()) {
        const Row &row = rowOf(kind.format);
        // Text and scale must both match, since one row can carry several filters that differ in
        // scale, as PNG does.
        const auto own = std::find_if(row.filters.begin(), row.filters.end(), [&kind](const Filter &filter) {
            return filter.scale == kind.scale && QByteArray(filter.text) == kind.filter;
        });
        QVERIFY2(own != row.filters.end(), kind.filter);
        stills << translated(Medium::Still, *own);
    }
    // Order counts as well as content: the dialog's list and the table's list must both equal the
    // one built from kinds(), entry by entry.
    QCOMPARE(SaveFormats::filters(), stills);
    QCOMPARE(filters(Medium::Still), stills);

    QWidget window;
    const QTemporaryDir folder;
    const MovieSaveDialog films(window, folder.path(), QStringLiteral("moto"), QSize(320, 200));
    QCOMPARE(films.nameFilters(), filters(Medium::Film));

    // Each filter shows the files of its row, so that the dialog lists what it would replace.
    for (const Row &row : all())
        for (const Filter &filter : row.filters)
            for (const char16_t *extension : row.extensions)
                QVERIFY2(
                    translated(row.medium(), filter).contains(QStringLiteral("*.") + QString::fromUtf16(extension)),
                    filter.text);
}

void PictureFormatsTest::theRendererTakesExactlyTheTablesExtensions()
{
    const QString film = QStringLiteral("--animate");
    for (const Row &row : all()) {
        for (const char16_t *extension : row.extensions) {
            const QString name = QStringLiteral("curva.") + QString::fromUtf16(extension);
            // Each name is tried with and without --animate. The table's medium decides which of
            // the two is accepted; the other must be refused, even though the extension itself is
            // known.
            const auto asStill = render({ QStringLiteral("-o"), name });
            const auto asFilm = render({ film, QStringLiteral("-o"), name });
            if (row.medium() == Medium::Still) {
                QVERIFY2(std::holds_alternative<RenderRequest>(asStill), qPrintable(name));
                QCOMPARE(std::get<RenderRequest>(asStill).format, std::get<PictureFile::Format>(row.writer));
                QVERIFY2(std::holds_alternative<ArgumentsAnswer>(asFilm), qPrintable(name));
            } else {
                QVERIFY2(std::holds_alternative<ArgumentsAnswer>(asStill), qPrintable(name));
                QVERIFY2(std::holds_alternative<RenderRequest>(asFilm), qPrintable(name));
            }
        }
    }
    // Any other name is refused, and the refusal lists the table's extensions.
    for (const QString &name : { QStringLiteral("curva.jpg"), QStringLiteral("curva.tiff"), QStringLiteral("curva") }) {
        const auto asStill = render({ QStringLiteral("-o"), name });
        const auto asFilm = render({ film, QStringLiteral("-o"), name });
        QVERIFY2(std::holds_alternative<ArgumentsAnswer>(asStill), qPrintable(name));
        QVERIFY2(std::holds_alternative<ArgumentsAnswer>(asFilm), qPrintable(name));
        QCOMPARE(std::get<ArgumentsAnswer>(asStill).exitStatus, 1);
        QCOMPARE(std::get<ArgumentsAnswer>(asFilm).exitStatus, 1);
        for (const Row &row : all()) {
            // Each refusal is checked against its own medium: the one without --animate must name
            // the still extensions, the one with it the film extensions, each with its dot.
            const QString text = std::get<ArgumentsAnswer>(row.medium() == Medium::Still ? asStill : asFilm).text;
            for (const char16_t *extension : row.extensions)
                QVERIFY2(text.contains(u'.' + QString::fromUtf16(extension)), qPrintable(text));
        }
    }
}

QTEST_MAIN(PictureFormatsTest)
#include "tst_pictureformats.moc"
