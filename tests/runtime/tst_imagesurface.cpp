// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/imagesurface.h"
#include "runtime/indexedsurface.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>

// The drawing surface maps user units onto pixels, and clips whatever falls off the area.
class ImageSurfaceTest : public QObject
{
    Q_OBJECT

private slots:
    void placesPointsByTheUserScale_data();
    void placesPointsByTheUserScale();
    void clipsPointsOffTheArea_data();
    void clipsPointsOffTheArea();
    void refusesExtentsThatDefineNoScale_data();
    void refusesExtentsThatDefineNoScale();
    void readsTheScaleBackInSinglePrecision();
    void drawsLinesClippedToTheArea();
    void ignoresLinesWithInfiniteEnds();
    void drawsNoLineOnAnAreaWithoutPixels();
    void indexedPictureOfAnAreaWithoutPixels_data();
    void indexedPictureOfAnAreaWithoutPixels();
    void setsARunOfDotsAsOneByOne_data();
    void setsARunOfDotsAsOneByOne();
    void widensDotsByTheDrawWidth();
    void keepsPenWidthsInLogicalPixelsAtAnyRatio_data();
    void keepsPenWidthsInLogicalPixelsAtAnyRatio();
    void curveUnbrokenAtOneRatioIsUnbrokenAtTwo();
    void clsClearsToTheBackground();
    void keepsThePictureWhenTheAreaShrinksAndGrowsBack();
    void reportsChangesOncePerRun();
};

namespace {

constexpr QRgb white = 0xFFFFFFFF;

// Cls paints with the background colour in force, so the colour has to be set before it. The tests
// then count whatever is no longer white.
ImageSurface blankSurface(QSize size = QSize(200, 100))
{
    ImageSurface surface(size);
    surface.setBackColor(RGB(255, 255, 255));
    surface.Cls();
    return surface;
}

// Compares whole QRgb values, alpha included. A count over the entire image catches stray pixels
// that a look at the expected position would miss.
int countNot(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != colour;
    return n;
}

} // namespace

void ImageSurfaceTest::placesPointsByTheUserScale_data()
{
    QTest::addColumn<float>("scaleWidth");
    QTest::addColumn<float>("scaleHeight");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QPoint>("pixel");

    // Zero extents are a mark for the test to set no scale. A unit is then a pixel, and the
    // fraction is dropped: 20.9 falls in row 20.
    QTest::newRow("pixels until a scale is set") << 0.0f << 0.0f << QPointF(10.5, 20.9) << QPoint(10, 20);
    // On the 200 by 100 surface, 500 / 1000 × 200 gives column 100 and 25 / 50 × 100 gives row 50.
    QTest::newRow("user units") << 1000.0f << 50.0f << QPointF(500, 25) << QPoint(100, 50);
    // 999.9 / 1000 × 200 is 199.98, which must stay in column 199; rounding to the nearest pixel
    // would push it off the area.
    QTest::newRow("far corner") << 1000.0f << 50.0f << QPointF(999.9, 49.9) << QPoint(199, 99);
    // A negative extent needs a negative coordinate to land inside: -250 / -1000 × 200 is 50, and
    // -10 / -50 × 100 is 20.
    QTest::newRow("negative extents reverse both axes") << -1000.0f << -50.0f << QPointF(-250, -10) << QPoint(50, 20);
    QTest::newRow("the sample plot's scale")
        << 613776000.0f << 313025760.0f << QPointF(306888000, 156512880) << QPoint(100, 50);
    // 97 / 2 × (200 / 97) is a hair below 100 when the ratio is rounded first.
    QTest::newRow("half the extent is the middle pixel") << 97.0f << 97.0f << QPointF(48.5, 48.5) << QPoint(100, 50);
    QTest::newRow("half a reversed extent") << -161.0f << -193.0f << QPointF(-80.5, -96.5) << QPoint(100, 50);
}

void ImageSurfaceTest::placesPointsByTheUserScale()
{
    QFETCH(float, scaleWidth);
    QFETCH(float, scaleHeight);
    QFETCH(QPointF, point);
    QFETCH(QPoint, pixel);

    ImageSurface surface = blankSurface();
    if (scaleWidth != 0.0f) {
        QVERIFY(surface.setScaleWidth(scaleWidth));
        QVERIFY(surface.setScaleHeight(scaleHeight));
    }
    surface.PSet(float(point.x()), float(point.y()), RGB(255, 0, 0));

    QCOMPARE(surface.image().pixel(pixel), qRgb(255, 0, 0));
    // Exactly one pixel may differ from white, so the dot is neither widened nor repeated
    // elsewhere.
    QCOMPARE(countNot(surface.image(), white), 1);
}

void ImageSurfaceTest::clipsPointsOffTheArea_data()
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    // Columns run from 0 to 199, so 200.0 is the first position outside.
    QTest::newRow("right edge") << 200.0f << 10.0f;
    QTest::newRow("bottom edge") << 10.0f << 100.0f;
    // The position has to be rounded down, not towards zero: truncating -0.001 gives 0 and would
    // draw in the first column.
    QTest::newRow("just left") << -0.001f << 10.0f;
    // From here on the values fit no int, and converting such a float is undefined in C++. They
    // have to be turned away while still floating point.
    QTest::newRow("huge") << 3e38f << 3e38f;
    QTest::newRow("huge negative") << -3e38f << 10.0f;
    QTest::newRow("infinite") << inf << 10.0f;
    QTest::newRow("not a number") << std::nanf("") << std::nanf("");
}

void ImageSurfaceTest::clipsPointsOffTheArea()
{
    QFETCH(float, x);
    QFETCH(float, y);
    ImageSurface surface = blankSurface();
    surface.PSet(x, y);
    QCOMPARE(countNot(surface.image(), white), 0);
    // Far off, a wide pen must not wrap round into the area either.
    if (!(std::abs(x) < 1e6f)) {
        // NaN fails every comparison, so the negated test lets it in along with the huge and
        // infinite values. The rows near an edge stay out, because there a wide pen rightly shows:
        // centred on column 200, five pixels reach back to 198.
        surface.setDrawWidth(5);
        surface.PSet(x, y);
        QCOMPARE(countNot(surface.image(), white), 0);
    }
}

void ImageSurfaceTest::refusesExtentsThatDefineNoScale_data()
{
    QTest::addColumn<float>("extent");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity();
    QTest::newRow("not a number") << std::nanf("");
}

void ImageSurfaceTest::refusesExtentsThatDefineNoScale()
{
    QFETCH(float, extent);
    ImageSurface surface = blankSurface();
    // A valid width is set first so that the refusals have something to preserve. The height is
    // never set and must go on reading 100, the area's own height in pixels.
    QVERIFY(surface.setScaleWidth(40.0f));
    QVERIFY(!surface.setScaleWidth(extent));
    QVERIFY(!surface.setScaleHeight(extent));
    QCOMPARE(surface.scaleWidth(), 40.0f);
    QCOMPARE(surface.scaleHeight(), 100.0f);
}

void ImageSurfaceTest::readsTheScaleBackInSinglePrecision()
{
    ImageSurface surface = blankSurface();
    QVERIFY(surface.setScaleWidth(float(146367.36)));
    // Near 146367 neighbouring floats are 1/64 apart, so 146367.36 is stored as 146367 + 23/64,
    // which is 146367.359375. A scale kept in double without narrowing would read back
    // differently.
    QCOMPARE(double(surface.scaleWidth()), 146367.359375);
}

void ImageSurfaceTest::drawsLinesClippedToTheArea()
{
    // With extents 2 and 1, x = 1 is column 100 and y = 0.5 is row 50. The vertical line ends at y
    // = 1, which is row 100, one past the last, so even this axis relies on clipping.
    ImageSurface surface = blankSurface();
    QVERIFY(surface.setScaleWidth(2.0f));
    QVERIFY(surface.setScaleHeight(1.0f));

    // An axis through the middle, from edge to edge, and a segment that starts far outside.
    surface.Line(1.0f, 0.0f, 1.0f, 1.0f);
    // Its ends lie some 1e32 pixels away, beyond any int, so the line has to be cut to the area
    // before its ends become pixel positions.
    surface.Line(-1e30f, 0.5f, 1e30f, 0.5f);

    const QImage &image = surface.image();
    for (int y = 0; y < 100; ++y)
        QCOMPARE(image.pixel(100, y), qRgb(0, 0, 0));
    for (int x = 0; x < 200; ++x)
        QCOMPARE(image.pixel(x, 50), qRgb(0, 0, 0));
    // The two lines share the pixel at (100, 50), which is why one is taken off the sum.
    QCOMPARE(countNot(image, white), 100 + 200 - 1);
}

void ImageSurfaceTest::ignoresLinesWithInfiniteEnds()
{
    ImageSurface surface = blankSurface();
    // This line starts inside the area, yet none of it may appear: a line with an end that is not
    // finite is dropped whole, unlike one with distant finite ends, which is clipped.
    surface.Line(0.0f, 0.0f, std::numeric_limits<float>::infinity(), 50.0f);
    surface.Line(std::nanf(""), 0.0f, 10.0f, 10.0f);
    QCOMPARE(countNot(surface.image(), white), 0);
}

void ImageSurfaceTest::indexedPictureOfAnAreaWithoutPixels_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("nothing") << QSize(0, 0);
    QTest::newRow("rows without columns") << QSize(0, 5);
    QTest::newRow("columns without rows") << QSize(5, 0);
}

// Drawing on it changes nothing, and its picture is its rows' filter bytes alone.
void ImageSurfaceTest::indexedPictureOfAnAreaWithoutPixels()
{
    QFETCH(QSize, area);
    IndexedSurface surface(area, 2.0);
    surface.Cls();
    QVERIFY(surface.setScaleWidth(2.0f));
    surface.PSet(0.0f, 0.0f, QBColor(12));
    surface.Line(0.0f, 0.0f, 2.0f, 2.0f);
    const IndexedImage picture = surface.takeAreaPicture();
    QCOMPARE(picture.size(), area);
    // There is one filter byte for each row even when the row has no pixels: an area of 0 by 5
    // gives five bytes, while 5 by 0 gives none.
    QCOMPARE(picture.filteredRows().size(), std::size_t(area.height()));
    QVERIFY(std::ranges::all_of(picture.filteredRows(), [](std::uint8_t byte) { return byte == 0; }));
}

void ImageSurfaceTest::drawsNoLineOnAnAreaWithoutPixels()
{
    ImageSurface empty;
    QVERIFY(empty.setScaleWidth(2.0f));
    QVERIFY(empty.setScaleHeight(1.0f));
    empty.Line(1.0f, 0.0f, 1.0f, 1.0f);
    // A line that touches no pixel must not raise the changed flag either, or the owner would
    // repaint for nothing.
    QVERIFY(!empty.takeChanged());

    // An area shrunk to nothing keeps its picture, and a line draws nothing on it.
    ImageSurface surface = blankSurface();
    QVERIFY(surface.setScaleWidth(2.0f));
    QVERIFY(surface.setScaleHeight(1.0f));
    // Width and height are brought to zero in turn, each with a line running along the side that
    // remains, so that neither empty side is covered by the other.
    surface.resize(QSize(0, 100));
    surface.Line(1.0f, 0.0f, 1.0f, 1.0f);
    surface.resize(QSize(200, 0));
    surface.Line(0.0f, 0.5f, 2.0f, 0.5f);
    QCOMPARE(countNot(surface.image(), white), 0);
}

void ImageSurfaceTest::setsARunOfDotsAsOneByOne_data()
{
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("one pixel") << 1 << qreal(1);
    QTest::newRow("wider pen") << 3 << qreal(1);
    QTest::newRow("ratio 2") << 1 << qreal(2);
}

void ImageSurfaceTest::setsARunOfDotsAsOneByOne()
{
    QFETCH(int, drawWidth);
    QFETCH(qreal, ratio);

    // Dots over one another in two colours, on the edges, off the area and not finite.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    QList<Surface::Dot> dots;
    // x runs from -10 to 219 and y from -10 to 109, so the run spills over all four edges of the
    // 200 by 100 units. Every third dot is blue and the others red.
    for (int i = 0; i < 400; ++i)
        dots.append({ float(i % 230) - 10.0f, float((i * 7) % 120) - 10.0f, i % 3 ? RGB(255, 0, 0) : RGB(0, 0, 255) });
    dots.append({ { 0.0f, 0.0f, RGB(0, 255, 0) },
                  { 199.9f, 99.9f, RGB(0, 255, 0) },
                  { inf, 5.0f, 0 },
                  { 5.0f, -inf, 0 },
                  { nan, nan, 0 },
                  { 1e30f, -1e30f, 0 } });
    // Both ways of drawing start from a fresh surface with the same settings, so a difference
    // between the images can come only from PSetAll against PSet.
    const auto drawn = [&](bool asARun) {
        // The image grows with the ratio while the scale below stays at 200 by 100 units, so the
        // same dots serve at any ratio.
        ImageSurface surface(QSize(int(200 * ratio), int(100 * ratio)), ratio);
        surface.setBackColor(RGB(255, 255, 255));
        surface.Cls();
        surface.setScaleWidth(200.0f);
        surface.setScaleHeight(100.0f);
        surface.setDrawWidth(drawWidth);
        if (asARun) {
            surface.PSetAll(std::span(dots.constData(), dots.size()));
        } else {
            for (const Surface::Dot &dot : dots)
                surface.PSet(dot.x, dot.y, dot.colour);
        }
        return surface.image();
    };
    const QImage one = drawn(false);
    // Guards the comparison that follows: two blank images would be equal as well.
    QVERIFY(countNot(one, white) > 200);
    QCOMPARE(drawn(true), one);
}

void ImageSurfaceTest::widensDotsByTheDrawWidth()
{
    ImageSurface surface = blankSurface();
    surface.setDrawWidth(3);
    surface.PSet(50.0f, 50.0f);
    // A pen of 3 is centred on its dot and covers columns and rows 49 to 51, nine pixels in all.
    QCOMPARE(countNot(surface.image(), white), 9);
    QCOMPARE(surface.image().pixel(49, 49), qRgb(0, 0, 0));
    QCOMPARE(surface.image().pixel(51, 51), qRgb(0, 0, 0));

    // A wide dot whose centre is just off the area still shows its part inside.
    surface.Cls();
    surface.PSet(-1.0f, 10.0f);
    // Centred on column -1, the dot spans columns -2 to 0, and rows 9 to 11 of column 0 are what
    // remains. Clipping by the centre alone would lose them. The draw width has outlived Cls.
    QCOMPARE(countNot(surface.image(), white), 3);
}

void ImageSurfaceTest::keepsPenWidthsInLogicalPixelsAtAnyRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pen");
    QTest::newRow("1") << qreal(1) << 1;
    QTest::newRow("2") << qreal(2) << 2;
    QTest::newRow("4") << qreal(4) << 4;
    QTest::newRow("1.5 rounds to 2") << qreal(1.5) << 2;
}

void ImageSurfaceTest::keepsPenWidthsInLogicalPixelsAtAnyRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, pen);

    // 100 user units across 100 logical pixels, whatever the device pixels.
    const QSize device(int(100 * ratio), int(50 * ratio));
    ImageSurface surface(device, ratio);
    surface.setBackColor(RGB(255, 255, 255));
    surface.Cls();
    surface.setScaleWidth(100.0f);
    surface.setScaleHeight(50.0f);
    // The dot, like the lines below, keeps clear of the edges parallel to it, so the full pen
    // width is counted.
    surface.PSet(30.5f, 20.5f);
    QCOMPARE(countNot(surface.image(), white), pen * pen);

    // A line across the area is one logical pixel wide: `pen` device pixels.
    surface.Cls();
    surface.Line(0.0f, 10.5f, 100.0f, 10.5f);
    QCOMPARE(countNot(surface.image(), white), device.width() * pen);
    surface.Cls();
    surface.Line(40.5f, 0.0f, 40.5f, 50.0f);
    QCOMPARE(countNot(surface.image(), white), device.height() * pen);
}

namespace {

// The number of 8-connected pieces of the pixels that are not white.
int pieces(const QImage &image)
{
    // One bit for each pixel, set once the pixel has been assigned to a piece.
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == white || seen.pixelIndex(x, y))
                continue;
            // The scan has met a pixel that no earlier fill reached, so a new piece begins. The
            // fill then marks all of it, and the scan passes over the rest.
            ++count;
            // The stack is kept by hand because a curve is thousands of pixels long, and recursion
            // would go as deep.
            QList<QPoint> stack { QPoint(x, y) };
            seen.setPixel(x, y, 1);
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n = p + QPoint(dx, dy);
                        // The bounds test has to come first, since neighbours of an edge pixel may
                        // lie outside both images. The centre, dx = dy = 0, is already marked and
                        // drops out by itself.
                        if (image.rect().contains(n) && !seen.pixelIndex(n) && image.pixel(n) != white) {
                            // Marked when pushed, not when popped, so that a pixel with several
                            // neighbours enters the stack once.
                            seen.setPixel(n, 1);
                            stack.append(n);
                        }
                    }
                }
            }
        }
    }
    return count;
}

// 3600 dots a tenth of a degree apart on a circle whose dots are just under a pixel apart.
QImage circleAt(qreal ratio)
{
    ImageSurface surface(QSize(int(1200 * ratio), int(1200 * ratio)), ratio);
    surface.setBackColor(RGB(255, 255, 255));
    surface.Cls();
    surface.setScaleWidth(1200.0f);
    surface.setScaleHeight(1200.0f);
    for (int i = 0; i < 3600; ++i) {
        // A tenth of a degree is π / 1800. On a radius of 500 the dots are 2π × 500 / 3600, about
        // 0.87 pixels apart.
        const double a = i * M_PI / 1800.0;
        surface.PSet(float(600.0 + 500.0 * std::cos(a)), float(600.0 + 500.0 * std::sin(a)), RGB(255, 0, 0));
    }
    return surface.image();
}

} // namespace

void ImageSurfaceTest::curveUnbrokenAtOneRatioIsUnbrokenAtTwo()
{
    QCOMPARE(pieces(circleAt(1)), 1);
    // At ratio 2 the same dots are about 1.75 device pixels apart, so single-pixel dots would
    // leave gaps. The curve stays in one piece because each dot is two device pixels wide.
    QCOMPARE(pieces(circleAt(2)), 1);
}

void ImageSurfaceTest::clsClearsToTheBackground()
{
    ImageSurface surface = blankSurface();
    surface.PSet(5.0f, 5.0f);
    surface.setBackColor(RGB(0, 0, 255));
    surface.Cls();
    // The old dot has to go too, and the count over the whole image would show it.
    QCOMPARE(countNot(surface.image(), qRgb(0, 0, 255)), 0);
}

void ImageSurfaceTest::keepsThePictureWhenTheAreaShrinksAndGrowsBack()
{
    ImageSurface surface = blankSurface();
    surface.PSet(150.0f, 80.0f, RGB(0, 255, 0));
    // The dot at (150, 80) is now outside the area, though its pixel must survive.
    surface.resize(QSize(100, 50));
    surface.PSet(150.0f, 80.0f, RGB(255, 0, 0)); // now off the area
    surface.resize(QSize(300, 120));
    // Green shows that the red dot was clipped to the smaller area and not to the picture kept
    // behind it.
    QCOMPARE(surface.image().pixel(150, 80), qRgb(0, 255, 0));
    // This point lay outside the original 200 by 100, so growing has to fill new pixels with the
    // background colour.
    QCOMPARE(surface.image().pixel(250, 110), white);
}

void ImageSurfaceTest::reportsChangesOncePerRun()
{
    ImageSurface surface = blankSurface();
    (void)surface.takeChanged();
    // Any change left from preparing the surface has just been taken, so the count starts with
    // nothing pending.
    int calls = 0;
    surface.setChangeListener([&calls] { ++calls; });
    surface.PSet(500.0f, 10.0f); // off the area: nothing changes
    QVERIFY(!surface.takeChanged());
    surface.PSet(10.0f, 10.0f);
    surface.Line(0.0f, 0.0f, 20.0f, 30.0f);
    // The dot raised the flag and called the listener. The line found the flag still up and stayed
    // silent, so a run of drawing costs one notification.
    QCOMPARE(calls, 1);
    QVERIFY(surface.takeChanged());
    QVERIFY(!surface.takeChanged());
    surface.PSet(5.0f, 5.0f);
    // Taking the change re-arms the listener; without that call this dot would go unreported.
    QCOMPARE(calls, 2);
}

// A QImage can be drawn on and read without a window system, so a main without a GUI application
// is enough.
QTEST_GUILESS_MAIN(ImageSurfaceTest)
#include "tst_imagesurface.moc"
