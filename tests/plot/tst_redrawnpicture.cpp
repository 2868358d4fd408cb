// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/form4.h"
#include "forms/drawingsurface.h"
#include "forms/forms.h"
#include "forms/msgbox.h"
#include "tests/support/activation.h"
#include "tests/support/fakeplotinputs.h"
#include "tests/support/indexedpixels.h"
#include "tests/support/plotrecords.h"
#include "tests/support/stagedplotwindow.h"
#include "tests/support/testmain.h"

#include <QBuffer>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

namespace {

// Plots curves through a staged plot window, or builds their records by hand, and compares the
// picture drawn from those records with a reference. At scale 1, and for the indexed image at each
// scale, pixels must be equal; larger images and the SVG read back need only have ink where the
// picture at scale 1 has it, which inkPixelsCovered() counts. Ink is whatever differs from the
// picture's background, of any colour. The window and its inputs are made anew for each test, so
// records do not carry over.
bool isInk(QRgb pixel, QRgb background)
{
    return pixel != background;
}

// Whether `large`, `scale` times the size of `small`, has ink in the block of each of the
// small picture's ink pixels, or within `reach` pixels of it.
int inkPixelsCovered(const QImage &small, const QImage &large, int scale, int reach, QRgb background, int *all)
{
    // The count goes one way, from the small picture to the large: ink that only the large one has
    // is not noticed. The caller compares the result with `*all`, the small picture's own ink.
    int covered = 0;
    *all = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            if (!isInk(small.pixel(x, y), background))
                continue;
            ++*all;
            bool found = false;
            // At scale 4 and reach 0, x = 10 looks at columns 40 to 43; at scale 1 and reach 1, at
            // 9 to 11. Near the edges the range leaves the large image, hence the test against its
            // rectangle before a pixel is read.
            for (int ly = (y - reach) * scale; ly < (y + reach + 1) * scale && !found; ++ly)
                for (int lx = (x - reach) * scale; lx < (x + reach + 1) * scale && !found; ++lx)
                    found = large.rect().contains(lx, ly) && isInk(large.pixel(lx, ly), background);
            covered += found;
        }
    }
    return covered;
}

const CurveParameters sample = sampleParameters;

} // namespace

// The plot window's picture drawn again from the records of its plots: to the pixel at 1×,
// finer at 2× and 4×, and as polylines for vector devices.
class RedrawnPictureTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test, and around each row of a test that has
    // a _data slot.
    void init();
    void cleanup();

    void imageAtOneIsTheWindowsPicture();
    void largerImagesCoverEveryInkPixel_data();
    void largerImagesCoverEveryInkPixel();
    void indexedImageHasTheImagesPixels_data();
    void indexedImageHasTheImagesPixels();
    void clearingEmptiesThePicture();
    void vectorPictureIsAFewPathsThatCoverTheCurve();

private:
    void plot(const CurveParameters &values, qint16 colour) { m_staged->plot(values, colour); }
    [[nodiscard]] QImage windowPicture() const;

    std::unique_ptr<FakePlotInputs> m_inputs;
    std::unique_ptr<StagedPlotWindow> m_staged;
    // Not owned: it points at the form of m_staged, and init() sets it again for each test.
    Form4 *m_form4 = nullptr;
};

void RedrawnPictureTest::init()
{
    m_inputs = std::make_unique<FakePlotInputs>();
    m_staged = std::make_unique<StagedPlotWindow>(*m_inputs);
    m_form4 = &m_staged->form4();
}

void RedrawnPictureTest::cleanup()
{
    // The window goes before the inputs it was built from, which the next init() replaces.
    m_staged.reset();
}

QImage RedrawnPictureTest::windowPicture() const
{
    const ImageSurface &surface = m_form4->drawingSurface()->surface();
    // Cut to the surface's present size, so that anything the image holds beyond it stays out of
    // the comparison.
    return surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));
}

void RedrawnPictureTest::imageAtOneIsTheWindowsPicture()
{
    // Kept for the whole test, its handler ignoring the text, as two of the plots below do not end
    // whole.
    const MessageBoxInterceptor answer([](const QString &) {});
    plot({ 200.0, 100.0, 50.0, 25.0, 5.0 }, 12);
    plot(sample, 13);
    plot({ 3e9, 1.0, 1.0, 1.0, 5.0 }, 14); // refused: nothing drawn
    plot({ 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 }, 15); // stopped by the second range check
    // A smaller window, a plot there, then the window back at its full size.
    m_form4->showNormal();
    // The change of window state takes effect through the event loop; a plot made before it would
    // be recorded at the old area.
    QTRY_VERIFY(!m_form4->isMaximized());
    plot({ 100.0, 100.0, 10.0, 10.0, 36.0 }, 12);
    m_form4->showMaximized();
    QTRY_VERIFY(m_form4->isMaximized());
    plot({ 100.0, 30.0, 40.0, 40.0, 0.05 }, 13);

    const std::vector<PlotRecord> &records = m_form4->records();
    QCOMPARE(records.size(), std::size_t(6));
    QCOMPARE(records[2].report.outcome, PlotOutcome::AxesTooLarge);
    QCOMPARE(records[3].report.outcome, PlotOutcome::CurveTooFarRight);
    // The stopped plot must have left part of its curve, or the comparison below would not cover a
    // curve cut short.
    QVERIFY(records[3].report.curvePoints > 0);
    QVERIFY(records[4].area != records[5].area);

    const QImage exported = m_form4->picture().image(1);
    QCOMPARE(exported.size(), windowPicture().size());
    // Brought to one format first: QImage takes images of different formats as unequal, whatever
    // their colours.
    QCOMPARE(exported.convertToFormat(QImage::Format_RGB32), windowPicture().convertToFormat(QImage::Format_RGB32));
}

void RedrawnPictureTest::largerImagesCoverEveryInkPixel_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("2×") << 2;
    QTest::newRow("4×") << 4;
}

void RedrawnPictureTest::largerImagesCoverEveryInkPixel()
{
    QFETCH(int, scale);
    plot(sample, 12);
    plot({ 100.0, 100.0, 10.0, 10.0, 1000.0 }, 13);
    const PlotPicture picture = m_form4->picture();
    const QImage one = picture.image(1);
    const QImage large = picture.image(scale);
    QCOMPARE(large.size(), one.size() * scale);
    // With twice the pixels at ratio 2, the image keeps the logical size it has at 1×.
    QCOMPARE(large.devicePixelRatio(), qreal(scale));
    const QRgb background = toQRgb(picture.background);
    int all = 0;
    const int covered = inkPixelsCovered(one, large, scale, 0, background, &all);
    QCOMPARE(covered, all);
    // Without a least amount of ink, an empty picture would pass the comparison above as 0 of 0.
    QVERIFY(all > 3000);
}

void RedrawnPictureTest::indexedImageHasTheImagesPixels_data()
{
    QTest::addColumn<int>("scale");
    QTest::newRow("1×") << 1;
    QTest::newRow("2×") << 2;
    QTest::newRow("4×") << 4;
}

// The picture for a PNG file, drawn as palette indices, is the screen's picture to the pixel,
// plots drawn at a smaller area and at a larger one among them, at every scale.
void RedrawnPictureTest::indexedImageHasTheImagesPixels()
{
    QFETCH(int, scale);
    const PlotPicture picture { QSize(640, 360),
                                RGB(239, 239, 239),
                                { tracedRecord(sample, 0.5625, 12, QSize(640, 360)),
                                  tracedRecord({ 100.0, 100.0, 10.0, 10.0, 1000.0 }, 0.5625, 13, QSize(500, 300)),
                                  tracedRecord(sampleWithPeriod(36.0), 0.5625, 14, QSize(700, 400)) } };
    std::vector<PlotReport> reports;
    const IndexedImage indexed = picture.indexedImage(scale, &reports);
    QCOMPARE(indexed.palette().size(), std::size_t(5)); // background, black, three curve colours
    QCOMPARE(indexed.devicePixelRatio(), qreal(scale));
    QCOMPARE(pixelsOf(indexed), picture.image(scale));
    QCOMPARE(reports.size(), picture.records.size());
}

void RedrawnPictureTest::clearingEmptiesThePicture()
{
    plot(sample, 12);
    // Goes through the window's own button, so its connection is tested along with the clearing.
    QTest::mouseClick(m_form4->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    QVERIFY(m_form4->records().empty());
    const PlotPicture picture = m_form4->picture();
    const QImage empty = picture.image(1);
    QImage background(empty.size(), QImage::Format_RGB32);
    background.fill(toQRgb(picture.background));
    QCOMPARE(empty.convertToFormat(QImage::Format_RGB32), background);
}

void RedrawnPictureTest::vectorPictureIsAFewPathsThatCoverTheCurve()
{
    PlotPicture picture { QSize(1920, 1080), RGB(255, 255, 255), {} };
    picture.records.push_back({ sample, 0.5625, 12, picture.area, {} });

    QByteArray svg;
    QBuffer file(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&file);
    generator.setSize(picture.area);
    // The view box equals the size, so one SVG unit is one pixel when the drawing is rendered at
    // 1920 × 1080 below.
    generator.setViewBox(QRect(QPoint(0, 0), picture.area));
    {
        // The painter's scope ends before the SVG is read, because the generator completes its
        // document when painting ends.
        QPainter painter(&generator);
        picture.paint(painter);
    }
    // Both limits, on elements and on bytes, fail if the curve is written piece by piece instead
    // of as long polylines.
    const int paths = int(svg.count("<polyline") + svg.count("<path") + svg.count("<rect"));
    QVERIFY2(paths <= 300, qPrintable(QString::number(paths)));
    QVERIFY2(svg.size() < 400 * 1024, qPrintable(QString::number(svg.size())));

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QImage readBack(picture.area, QImage::Format_RGB32);
    readBack.fill(Qt::white);
    {
        QPainter painter(&readBack);
        renderer.render(&painter);
    }
    const QImage one = picture.image(1);
    const QRgb background = toQRgb(picture.background);
    int all = 0;
    // A reach of 1 accepts ink in the 3 × 3 pixels around each one, since a rendered line may fall
    // one pixel beside the plotted point.
    const int covered = inkPixelsCovered(one, readBack, 1, 1, background, &all);
    // Of 10,000 ink pixels, 9,700 must be covered; the division rounds down.
    QVERIFY2(covered >= all * 97 / 100, qPrintable(QStringLiteral("%1 of %2").arg(covered).arg(all)));
}

ORVANTA_TEST_MAIN(RedrawnPictureTest)
#include "tst_redrawnpicture.moc"
