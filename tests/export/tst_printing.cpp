// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/exportedpictures.h"
#include "export/printing.h"
#include "legend/legenddocument.h"
#include "runtime/twips.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The printed page read back by an independent reader, poppler, at `dpi`.
QImage renderedPage(const QString &pdf, int dpi)
{
    QProcess pdftoppm;
    // With -singlefile pdftoppm writes just the first page and adds no page number to the name, so
    // the picture is known to be `out` plus ".png".
    const QString out = pdf + QStringLiteral("-page");
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                     pdf, out });
    // A program that does not start, runs past 30 seconds or reports an error gives a null image,
    // which the callers' checks on isNull or on the size turn into a failed test.
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
        return {};
    return QImage(out + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QString pdfText(const QString &pdf)
{
    QProcess pdftotext;
    // The "-" sends the text to standard output. On failure the result is simply empty, so a
    // search in it finds nothing.
    pdftotext.start(QStringLiteral("pdftotext"), { pdf, QStringLiteral("-") });
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

int pdfPages(const QString &pdf)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), { pdf });
    pdfinfo.waitForFinished(30000);
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
    // "Pages:" is six characters long, so the number is what follows up to the line's end: "Pages:
    // 1" gives 1. Without that line the answer is -1, which matches no expected count.
    return at < 0 ? -1 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
}

// The smallest rectangle that holds every pixel that is not white.
QRect inkBounds(const QImage &page)
{
    // Starts null, and a null rectangle united with a pixel is that pixel, so the first ink sets
    // the bounds and a blank page leaves them null. Ink is a grey below 200: paler edges left by
    // smoothing do not widen the bounds.
    QRect bounds;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

// A picture on a printed page: where it goes, and a page printed to a PDF file through the
// printer, read back by poppler.
class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void placesThePictureOnThePage_data();
    void placesThePictureOnThePage();
    void printsThePlotFillingThePageInColour();
    void printsTheLegendOnOneA4PageAtItsSize();

private:
    /// Prints `picture` as the print dialog would have it printed, to a PDF file in `folder`.
    QString printToFile(const ExportPicture &picture, const QTemporaryDir &folder, QPrinter &printer);
};

void PrintingTest::placesThePictureOnThePage_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QRectF>("printable");
    QTest::addColumn<QSizeF>("natural"); // empty: none
    QTest::addColumn<QRectF>("placed");
    // The scale is the smaller of 100/200 and 100/100, so 100 × 50; half of the 50 left over goes
    // above it, and 20 + 25 = 45.
    QTest::newRow("wider than the area: as wide, centred down")
        << QSizeF(200, 100) << QRectF(10, 20, 100, 100) << QSizeF() << QRectF(10, 45, 100, 50);
    QTest::newRow("taller than the area: as tall, centred across")
        << QSizeF(100, 400) << QRectF(0, 0, 300, 200) << QSizeF() << QRectF(125, 0, 50, 200);
    QTest::newRow("small: grows to fill")
        << QSizeF(2, 1) << QRectF(0, 0, 400, 400) << QSizeF() << QRectF(0, 100, 400, 200);
    QTest::newRow("a size of its own that fits: that size, centred")
        << QSizeF(200, 100) << QRectF(0, 0, 400, 400) << QSizeF(100, 50) << QRectF(150, 175, 100, 50);
    // 300 × 150 is shrunk by a third of its scale only as far as the width asks: 100 / 300 gives
    // 100 × 50, and (400 - 50) / 2 = 175 down.
    QTest::newRow("a size of its own larger than the area: as large as fits")
        << QSizeF(200, 100) << QRectF(0, 0, 100, 400) << QSizeF(300, 150) << QRectF(0, 175, 100, 50);
    QTest::newRow("an empty picture: nowhere") << QSizeF(0, 100) << QRectF(0, 0, 100, 100) << QSizeF() << QRectF();
    QTest::newRow("no printable area: nowhere") << QSizeF(10, 10) << QRectF(0, 0, 0, 100) << QSizeF() << QRectF();
}

void PrintingTest::placesThePictureOnThePage()
{
    QFETCH(QSizeF, size);
    QFETCH(QRectF, printable);
    QFETCH(QSizeF, natural);
    QFETCH(QRectF, placed);
    // A default QSizeF counts as empty, so the rows without a size of their own reach place() as
    // nullopt and not as a size of nothing.
    const std::optional<QSizeF> own = natural.isEmpty() ? std::nullopt : std::optional<QSizeF>(natural);
    QCOMPARE(Printing::place(size, printable, own), placed);
}

// The printer belongs to the caller, who reads its page layout and colour mode afterwards. The
// file goes when `folder` is destroyed, so `folder` must outlive every reading of it. An empty
// name means that printing failed.
QString PrintingTest::printToFile(const ExportPicture &picture, const QTemporaryDir &folder, QPrinter &printer)
{
    const QString file = folder.filePath(QStringLiteral("stampa.pdf"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // The page is set up before print() starts painting on it; the orientation that the tests
    // check is set nowhere else in this helper.
    Printing::prepare(printer, picture);
    return Printing::print(printer, picture).ok() ? file : QString();
}

void PrintingTest::printsThePlotFillingThePageInColour()
{
    PlotPicture plot { QSize(1920, 1080), RGB(255, 255, 255), {} };
    // 0.5625 is 1080 / 1920, the height of the plot over its width.
    plot.records.push_back({ sampleParameters, 0.5625, 12, plot.area, {} });
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    const QString file = printToFile(ExportedPictures::plot(plot), folder, printer);
    QVERIFY(!file.isEmpty());
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(printer.colorMode(), QPrinter::Color);
    QCOMPARE(pdfPages(file), 1);

    // The axes cross the whole picture: their ink spans the printable area's width, and the
    // picture's height at its aspect, centred.
    constexpr int dpi = 50;
    const QImage page = renderedPage(file, dpi);
    QVERIFY(!page.isNull());
    // Taken in inches, so that multiplying by the rendering's dpi gives its pixels whatever the
    // resolution of the printer.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Inch);
    const QRect ink = inkBounds(page);
    QVERIFY2(std::abs(ink.left() - printable.left() * dpi) <= 2, qPrintable(QString::number(ink.left())));
    QVERIFY2(std::abs(ink.right() - printable.right() * dpi) <= 2, qPrintable(QString::number(ink.right())));
    // The width bounds the picture here, so the height follows from it: a printable width of 11
    // inches would give 6.1875 inches, about 309 pixels at 50 dpi.
    const double height = printable.width() * 1080.0 / 1920.0;
    QVERIFY(std::abs(ink.height() - height * dpi) <= 3);
    QVERIFY(std::abs(ink.center().y() - printable.center().y() * dpi) <= 2);
    // The curve in its light red, however thin it is printed.
    int red = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            // Adds one for each pixel whose red exceeds both other channels by more than 60. Black
            // and grey ink has equal channels and adds nothing, while a thin line blended with the
            // white paper still counts: (255, 190, 190) differs by 65.
            red += qRed(pixel) - std::max(qGreen(pixel), qBlue(pixel)) > 60;
        }
    QVERIFY2(red > 300, qPrintable(QString::number(red)));
}

void PrintingTest::printsTheLegendOnOneA4PageAtItsSize()
{
    const LegendPainter legend(legendDocument());
    const qreal dpi = Twips::screenDpi();
    // The size goes in as screen pixels: at 96 DPI a pixel is 15 twips, which makes 857 × 545.
    const LegendPicture picture(legend, QSize(Twips::toPixels(12855, dpi), Twips::toPixels(8175, dpi)), dpi);
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    const QString file = printToFile(ExportedPictures::legend(picture), folder, printer);
    QVERIFY(!file.isEmpty());
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(pdfPages(file), 1);
    // pdftotext finds only characters stored as text, so a legend printed as a bitmap would fail
    // here.
    QVERIFY(pdfText(file).contains(QStringLiteral("la posizione di P")));

    // At its own size, 12855 twips of the document area across, centred on the page: the text
    // begins at the column's left edge.
    constexpr int pageDpi = 72;
    const QImage page = renderedPage(file, pageDpi);
    // A4 on its side is 842 × 595 points, and at 72 dpi a pixel is a point.
    QCOMPARE(page.size(), QSize(842, 595));
    const QRect ink = inkBounds(page);
    // 12855 twips are 12855 / 1440 × 72 = 642.75 pixels, which leaves a left margin of about 99.6.
    const double width = picture.twips().width() / Twips::perInch * pageDpi;
    QVERIFY2(std::abs(ink.left() - (page.width() - width) / 2.0) <= 3, qPrintable(QString::number(ink.left())));
    // The lower bound catches a legend that was shrunk, the upper one a legend enlarged to fill
    // the page as the plot does.
    QVERIFY(ink.width() > width * 0.95 && ink.width() <= width + 1);
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"
