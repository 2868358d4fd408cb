// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/motion.h"
#include "animation/motionpicture.h"
#include "plot/plotpicture.h"
#include "plot/curvetracer.h"
#include "runtime/imagesurface.h"
#include "tests/support/pixelcount.h"
#include "tests/support/plotrecords.h"
#include "tests/support/recordingsurface.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using Call = RecordingSurface::Call;

namespace {

const CurveParameters sample = sampleParameters;
constexpr double incr = 0.5625;
constexpr VbColor background = RGB(240, 240, 240);
constexpr int colourIndex = 12;
const QSize area(640, 360);

PlotRecord recordOf(const CurveParameters &p, double factor = incr)
{
    return tracedRecord(p, factor, colourIndex, area);
}

Motion finished(const PlotRecord &record)
{
    Motion motion(record);
    motion.finish();
    return motion;
}

MotionPicture pictureOf(const Motion &motion, QSize size = area, qreal ratio = 1.0)
{
    MotionPicture picture(background);
    picture.resize(size, ratio, motion);
    return picture;
}

// Where two images of one size differ, pixel by pixel.
int differences(const QImage &a, const QImage &b)
{
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

QImage painted(const MotionPicture &picture, const Motion &motion)
{
    QImage frame(picture.area() * picture.devicePixelRatio(), QImage::Format_RGB32);
    frame.setDevicePixelRatio(picture.devicePixelRatio());
    frame.fill(Qt::blue);
    QPainter painter(&frame);
    picture.paint(painter, frame.rect(), motion);
    return frame;
}

} // namespace

// The animation's picture: the plot's dots kept in an image, the moving parts over them.
class MotionPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void theTraceFallsOnThePlotsPixels_data();
    void theTraceFallsOnThePlotsPixels();
    void framesThatDrawOnlyTheNewPointsMakeTheWholePicture();
    void repaintingWhatChangedShowsWhatAWholePaintShows_data();
    void repaintingWhatChangedShowsWhatAWholePaintShows();
    void resizingDrawsTheTraceAgainFromThePoints();
    void figuresKeepThePlotWindowsProportions_data();
    void figuresKeepThePlotWindowsProportions();
    void theMovingPartsStandAtCAndP_data();
    void theMovingPartsStandAtCAndP();
    void farOffAndHugeValuesArePaintedWithoutHarm_data();
    void farOffAndHugeValuesArePaintedWithoutHarm();
};

void MotionPictureTest::theTraceFallsOnThePlotsPixels_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("factor");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("sample") << sample << incr << 1.0;
    QTest::newRow("sample at twice the pixels") << sample << incr << 2.0;
    QTest::newRow("PR 0.05") << sampleWithPeriod(0.05) << incr << 1.0;
    QTest::newRow("PR 1000") << sampleWithPeriod(1000.0) << incr << 1.0;
    QTest::newRow("small values") << CurveParameters { 200, 100, 50, 25, 5 } << 0.55 << 1.0;
    QTest::newRow("stopped by the second range check")
        << CurveParameters { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 } << 0.55 << 1.0;
}

void MotionPictureTest::theTraceFallsOnThePlotsPixels()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, factor);
    QFETCH(qreal, ratio);
    const Motion motion = finished(recordOf(p, factor));
    const QImage image = pictureOf(motion, area, ratio).image();
    const QSize pixels = area * ratio;
    QCOMPARE(image.size(), pixels);

    // The tracer's curve dots, set on a surface of the same size and scale.
    RecordingSurface recording(pixels);
    const PlotReport report = traceCurve(p, factor, colourIndex, recording);
    const QList<Call> dots = recording.callsOf(Call::Dot);
    ImageSurface curve(pixels, ratio);
    curve.setBackColor(background);
    curve.Cls();
    curve.setScaleWidth(recording.scaleWidth());
    curve.setScaleHeight(recording.scaleHeight());
    for (const Call &dot : dots.mid(dots.size() - qsizetype(report.curvePoints)))
        curve.PSet(dot.x1, dot.y1, dot.colour);
    const QImage expected = curve.image();

    // The whole plot, for its axes and first ellipse.
    ImageSurface plot(pixels, ratio);
    plot.setBackColor(background);
    plot.Cls();
    traceCurve(p, factor, colourIndex, plot);
    const QImage plotImage = plot.image();

    const QRgb colour = toQRgb(QBColor(colourIndex)), black = qRgb(0, 0, 0);
    int curvePixels = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            QCOMPARE(pixel == colour, expected.pixel(x, y) == colour);
            curvePixels += pixel == colour;
            // Black where the plot's axes and first ellipse are; elsewhere only where the
            // plot's second base ellipse, not drawn here, covers them.
            const QRgb plotPixel = plotImage.pixel(x, y);
            if (plotPixel == black)
                QCOMPARE(pixel, black);
            else if (pixel == black)
                QCOMPARE(plotPixel, colour);
            else if (pixel != colour)
                QCOMPARE(pixel, toQRgb(background));
        }
    }
    QVERIFY(curvePixels > 0);
}

void MotionPictureTest::framesThatDrawOnlyTheNewPointsMakeTheWholePicture()
{
    const PlotRecord record = recordOf(sample);
    Motion motion(record, 90);
    MotionPicture frames = pictureOf(motion);
    motion.play(0);
    qint64 t = 0;
    const auto playFor = [&](qint64 ms) {
        for (const qint64 end = t + ms; t < end; t += 16) {
            motion.advance(t);
            frames.catchUp(motion);
        }
    };
    playFor(1500);
    QCOMPARE(frames.image(), pictureOf(motion).image());

    // Back to the start, the trace is gone; then stepping and playing on draw it again.
    motion.rewind(t);
    frames.catchUp(motion);
    QCOMPARE(frames.image(), pictureOf(Motion(record)).image());
    playFor(700);
    motion.step(t);
    frames.catchUp(motion);
    motion.play(t);
    playFor(900);
    QCOMPARE(frames.image(), pictureOf(motion).image());

    motion.finish();
    frames.catchUp(motion);
    QCOMPARE(frames.image(), pictureOf(finished(record)).image());
}

void MotionPictureTest::repaintingWhatChangedShowsWhatAWholePaintShows_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<int>("speed");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("small values") << CurveParameters { 200, 100, 50, 25, 5 } << 18 << 1.0;
    QTest::newRow("small values, fast, at twice the pixels") << CurveParameters { 200, 100, 50, 25, 5 } << 180 << 2.0;
    QTest::newRow("a second ellipse as large as the first") << CurveParameters { 100, 100, 100, 100, 3 } << 90 << 1.0;
    QTest::newRow("sample") << sample << 180 << 1.0;
    QTest::newRow("PR 1000, P leaping round C") << CurveParameters { 200, 100, 50, 25, 1000 } << 18 << 1.0;
    QTest::newRow("huge minor semi-axes") << CurveParameters { 10, 1e300, 10, 1e300, 13.421911 } << 18 << 1.0;
}

// The screen keeps what was painted before; a frame paints only the region that catchUp()
// says has changed, and the screen is then what painting the whole area would show.
void MotionPictureTest::repaintingWhatChangedShowsWhatAWholePaintShows()
{
    QFETCH(CurveParameters, p);
    QFETCH(int, speed);
    QFETCH(qreal, ratio);
    const PlotRecord record = recordOf(p);
    Motion motion(record, speed);
    MotionPicture picture = pictureOf(motion, area, ratio);
    QImage screen = painted(picture, motion);
    (void)picture.catchUp(motion);
    qint64 t = 0;
    motion.play(t);
    // Whether the screen shows what a whole paint does, after painting what changed.
    const auto frame = [&](QRegion &changed) {
        changed = picture.catchUp(motion);
        QPainter painter(&screen);
        picture.paint(painter, changed, motion);
        painter.end();
        return screen == painted(picture, motion);
    };
    int partial = 0;
    QRegion changed;
    for (int i = 0; i < 120; ++i) {
        t += 16 + 40 * (i % 3);
        motion.advance(t);
        QVERIFY2(frame(changed), qPrintable(QStringLiteral("frame %1").arg(i)));
        partial += changed != QRegion(QRect(QPoint(0, 0), area));
        if (i == 50)
            motion.step(t);
        if (i == 60)
            motion.play(t);
        if (i == 90)
            motion.rewind(t);
    }
    // Most frames repaint a part of the area only.
    QVERIFY(partial > 100);
    motion.finish();
    QVERIFY(frame(changed));
}

void MotionPictureTest::resizingDrawsTheTraceAgainFromThePoints()
{
    const Motion motion = finished(recordOf(sample));
    MotionPicture picture = pictureOf(motion, QSize(320, 180));
    for (const QSize size : { QSize(900, 500), QSize(200, 120), QSize(333, 333) }) {
        picture.resize(size, 1.0, motion);
        QCOMPARE(picture.area(), size);
        const QImage fresh = pictureOf(motion, size).image();
        QCOMPARE(picture.pictureRect(), pictureOf(motion, size).pictureRect());
        QCOMPARE(picture.image().copy(QRect(QPoint(0, 0), picture.pictureRect().size())), fresh);
    }
}

void MotionPictureTest::figuresKeepThePlotWindowsProportions_data()
{
    QTest::addColumn<QSize>("window");
    QTest::newRow("the animation window's first size") << QSize(900, 700);
    QTest::newRow("tall") << QSize(500, 800);
    QTest::newRow("wide") << QSize(1600, 500);
}

// A plot drawn in a maximised plot window, at a factor that is not the area's own ratio: its
// curve, a near circle, keeps in the animation the proportions it has in the plot window,
// whatever the animation window's shape, in a picture of the plot window's shape, centred.
void MotionPictureTest::figuresKeepThePlotWindowsProportions()
{
    QFETCH(QSize, window);
    const QSize plotArea(1280, 1005);
    const PlotRecord record = tracedRecord(CurveParameters { 200, 190, 20, 20, 36 }, 0.55, colourIndex, plotArea);
    const QRgb colour = toQRgb(QBColor(colourIndex));
    const QRect inPlot = boxOf(PlotPicture { plotArea, background, { record } }.image(), colour);
    QVERIFY(inPlot.width() > 500);
    const double proportion = double(inPlot.height()) / inPlot.width();

    const Motion motion = finished(record);
    const MotionPicture picture = pictureOf(motion, window);
    // The kept image, without P's disc, of the plot's colour too.
    const QRect inAnimation = boxOf(picture.image(), colour);
    QVERIFY(inAnimation.width() > 100);
    // Within a pixel each way: each of the four sides measured is off by up to a pixel, so the
    // height that the animation's width asks for is off by the plot window's errors scaled too.
    const double slack = 1.0 + proportion + inAnimation.width() * (1.0 + proportion) / inPlot.width();
    QVERIFY2(std::abs(inAnimation.height() - inAnimation.width() * proportion) <= slack,
             qPrintable(QStringLiteral("%1 × %2 in the animation, %3 × %4 in the plot window")
                            .arg(inAnimation.width())
                            .arg(inAnimation.height())
                            .arg(inPlot.width())
                            .arg(inPlot.height())));

    // The picture fills the window one way and is centred the other; the rest is background.
    const QImage frame = painted(picture, motion);
    const QRect where = picture.pictureRect();
    QVERIFY(where.width() == window.width() || where.height() == window.height());
    QVERIFY(std::abs(where.center().x() - frame.rect().center().x()) <= 1);
    QVERIFY(std::abs(where.center().y() - frame.rect().center().y()) <= 1);
    QVERIFY(std::abs(double(where.height()) / where.width() - double(plotArea.height()) / plotArea.width()) < 0.01);
    QImage outside = frame.copy();
    QPainter(&outside).fillRect(where, toQColor(background));
    QCOMPARE(countPixels(outside, toQRgb(background)), window.width() * window.height());
}

void MotionPictureTest::theMovingPartsStandAtCAndP_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("one device pixel a pixel") << 1.0;
    QTest::newRow("two") << 2.0;
}

void MotionPictureTest::theMovingPartsStandAtCAndP()
{
    QFETCH(qreal, ratio);
    const CurveParameters p { 200, 100, 50, 25, 5 };
    Motion motion(recordOf(p, 0.5625));
    while (motion.current()->A1 < 100.0)
        motion.step(0);
    const MotionPicture picture = pictureOf(motion, area, ratio);
    const QImage kept = picture.image();
    const QImage frame = painted(picture, motion);
    QCOMPARE(frame.size(), kept.size());

    // In device pixels.
    const PlotScale &scale = motion.scale();
    const CurvePoint &point = *motion.current();
    const double perUnitX = frame.width() / double(scale.width), perUnitY = frame.height() / double(scale.height);
    const QPoint c(int((scale.XC + point.secondCentreX) * perUnitX), int((scale.YC + point.secondCentreY) * perUnitY));
    const QPoint at(int(point.dot.x * perUnitX), int(point.dot.y * perUnitY));
    // C and P are discs over the first ellipse and the trace, which pass through them.
    const auto around = [&](const QImage &image, QPoint centre, QRgb colour) {
        const int reach = int(ratio);
        return countPixels(image.copy(centre.x() - reach, centre.y() - reach, 2 * reach + 1, 2 * reach + 1), colour);
    };
    const QRgb black = qRgb(0, 0, 0), colour = toQRgb(QBColor(colourIndex));
    QCOMPARE(around(frame, c, black), int(std::pow(2 * ratio + 1, 2)));
    QVERIFY(around(kept, c, black) < int(std::pow(2 * ratio + 1, 2)));
    QCOMPARE(around(frame, at, colour), int(std::pow(2 * ratio + 1, 2)));
    QVERIFY(around(kept, at, colour) < int(std::pow(2 * ratio + 1, 2)));
    // The second ellipse, in grey, where it crosses the horizontal through C on the left.
    const QPoint left(int((scale.XC + point.secondCentreX - p.AsseMag2) * perUnitX), c.y());
    const QRgb grey = frame.pixel(left);
    QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey) && qRed(grey) < 235);
    // Everything else is the kept image, painted where it is.
    const int changed = differences(frame, kept);
    QVERIFY(changed > 50 && changed < frame.width() * frame.height() / 50);
}

void MotionPictureTest::farOffAndHugeValuesArePaintedWithoutHarm_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::newRow("major semi-axes that nearly cancel") << CurveParameters { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 };
    QTest::newRow("huge minor semi-axes") << CurveParameters { 10, 1e300, 10, 1e300, 13.421911 };
    QTest::newRow("infinite offsets") << CurveParameters { 10, 1e308, 10, 1e308, 7.2 };
    QTest::newRow("a huge second ellipse") << CurveParameters { 1e15, 1e15, -1e15 + 1.0, 1e15, 1000 };
    QTest::newRow("negative scale") << CurveParameters { -200, 100, -50, 25, 5 };
    QTest::newRow("tiny") << CurveParameters { 1e-30, 1e-30, 2e-31, 2e-31, 36 };
}

void MotionPictureTest::farOffAndHugeValuesArePaintedWithoutHarm()
{
    QFETCH(CurveParameters, p);
    Motion motion(recordOf(p));
    QVERIFY(motion.drawable());
    MotionPicture picture = pictureOf(motion);
    motion.play(0);
    for (qint64 t = 0; t < 30000 && motion.playing(); t += 997) {
        motion.advance(t);
        picture.catchUp(motion);
        (void)painted(picture, motion);
    }
    motion.finish();
    picture.catchUp(motion);
    (void)painted(picture, motion);
    // Whatever the values, the axes cross in the middle.
    const QImage kept = picture.image();
    QCOMPARE(kept.pixel(area.width() / 2, area.height() - 1), qRgb(0, 0, 0));
    QCOMPARE(kept.pixel(0, area.height() / 2), qRgb(0, 0, 0));
}

QTEST_MAIN(MotionPictureTest)
#include "tst_motionpicture.moc"
