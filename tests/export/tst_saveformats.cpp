// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/saveformats.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// How a name typed in the save dialog becomes a file, the name it suggests and where it opens.
class SaveFormatsTest : public QObject
{
    Q_OBJECT

private slots:
    void aNameStandsForAFile_data();
    void aNameStandsForAFile();
    void suggestsANameFromTheMoment();
    void opensInThePicturesFolderOrAtHome();
};

void SaveFormatsTest::aNameStandsForAFile_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter"); // index in the list; -1: a text that is no filter
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("scale");
    // The formats travel through the table as int and are cast back in the test, so the enum needs
    // no metatype of its own.
    const int png = int(PictureFile::Format::Png), svg = int(PictureFile::Format::Svg),
              pdf = int(PictureFile::Format::Pdf);
    // The filter supplies what the name lacks. As the rows show, 0, 1 and 2 are PNG at 1×, 2× and
    // 4×, 3 is SVG and 4 is PDF; reordering the dialog's list means changing these indexes.
    QTest::newRow("no extension, PNG at 2×") << "/a/curva" << 1 << "/a/curva.png" << png << 2;
    QTest::newRow("no extension, SVG") << "/a/curva" << 3 << "/a/curva.svg" << svg << 1;
    QTest::newRow("no extension, PDF") << "/a/curva" << 4 << "/a/curva.pdf" << pdf << 1;
    QTest::newRow("PNG's extension, PNG at 4×") << "/a/curva.png" << 2 << "/a/curva.png" << png << 4;
    // A known extension wins over the filter. The filter's scale counts only when its format
    // agrees with the name: PNG at 4× keeps 4 above, while here the format comes from the name and
    // the scale is 1.
    QTest::newRow("PNG's extension, SVG chosen") << "/a/curva.png" << 3 << "/a/curva.png" << png << 1;
    QTest::newRow("SVG's extension in capitals, PNG chosen") << "/a/curva.SVG" << 1 << "/a/curva.SVG" << svg << 1;
    QTest::newRow("PDF's extension, PNG chosen") << "/a/curva.pdf" << 0 << "/a/curva.pdf" << pdf << 1;
    // An extension that belongs to no format is kept as part of the name, nothing is appended, and
    // the filter decides the format.
    QTest::newRow("the user's own extension") << "/a/curva.v2" << 4 << "/a/curva.v2" << pdf << 1;
    QTest::newRow("a trailing dot") << "/a/curva." << 0 << "/a/curva." << png << 1;
    QTest::newRow("a folder's dot is not the name's") << "/a.b/curva" << 3 << "/a.b/curva.svg" << svg << 1;
    // A filter text that matches nothing falls back to PNG at 1×.
    QTest::newRow("a filter the dialog does not have") << "/a/curva" << -1 << "/a/curva.png" << png << 1;
}

void SaveFormatsTest::aNameStandsForAFile()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, fileName);
    QFETCH(int, format);
    QFETCH(int, scale);
    const QString chosen = filter < 0 ? QStringLiteral("Tutti i file (*)") : SaveFormats::filters().at(filter);
    const SaveFormats::Target expected { fileName, PictureFile::Format(format), scale };
    QCOMPARE(SaveFormats::targetFor(typed, chosen), expected);
}

void SaveFormatsTest::suggestsANameFromTheMoment()
{
    const QDateTime now(QDate(2026, 12, 22), QTime(15, 30, 0));
    QCOMPARE(SaveFormats::suggestedName(now), QStringLiteral("orvanta-2026-12-22-153000.png"));
    // Single digits show the padding: 8:05:09 must become 080509, so that names keep one length
    // and sort by time.
    const QDateTime morning(QDate(2027, 1, 2), QTime(8, 5, 9));
    QCOMPARE(SaveFormats::suggestedName(morning), QStringLiteral("orvanta-2027-01-02-080509.png"));
}

void SaveFormatsTest::opensInThePicturesFolderOrAtHome()
{
    QTemporaryDir home;
    // Both variables point into the temporary folder before the first call, so the answer does not
    // depend on the folders of whoever runs the test.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
    // No Pictures folder exists yet, so home is the answer; mkdir must therefore come after this
    // check. Comparing as QDir ignores differences in spelling such as a trailing slash.
    QCOMPARE(QDir(SaveFormats::picturesFolder()), QDir(home.path()));
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Pictures")));
    QCOMPARE(QDir(SaveFormats::picturesFolder()), QDir(home.filePath(QStringLiteral("Pictures"))));
}

// No window is opened here, so the test runs without a display.
QTEST_GUILESS_MAIN(SaveFormatsTest)
#include "tst_saveformats.moc"
