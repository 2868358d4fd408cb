// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvetracer.h"
#include "runtime/colors.h"
#include "runtime/imagesurface.h"
#include "tests/support/recordingsurface.h"
#include "runtime/indexedsurface.h"
#include "tests/support/indexedpixels.h"

#include <QDir>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

Q_DECLARE_METATYPE(CurveParameters)

// The pictures of the tracer's cases, pixel for pixel as they were drawn when they were
// recorded: a faster tracer or surface must draw exactly the same picture, in full colours for
// the screen and as palette indices for a file.
//
// After a change that is meant to alter the pictures, record them again with
//   ORVANTA_RECORD_PICTURES=tests/plot/pictures build/tests/plot/tst_recordedpictures
class RecordedPicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreAsRecorded_data();
    void picturesAreAsRecorded();
    void eachPointLandsInThePixelThatHoldsIt_data();
    void eachPointLandsInThePixelThatHoldsIt();
};

namespace {

// The tracer's cases that have recorded pictures, at 960 × 540.
constexpr QSize recordedSize(960, 540);

void addColumns()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("incr");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QSize>("size");
}

void addRecordedCases()
{
    const CurveParameters sample = sampleParameters;
    const QSize size = recordedSize;
    QTest::newRow("sample") << sample << 0.5625 << 12 << size;
    QTest::newRow("sample at the lowest factor") << sample << 0.55 << 13 << size;
    for (const double pr : { 36.0, 7.2, 360.0, 1000.0, 0.05 }) {
        QTest::addRow("circles with period %g", pr)
            << CurveParameters { 100.0, 100.0, 10.0, 10.0, pr } << 0.5625 << 14 << size;
        QTest::addRow("sample with period %g", pr)
            << CurveParameters { 149.6e6, 149.57e6, 3.844e6, 3.838e6, pr } << 0.5625 << 15 << size;
    }
    QTest::newRow("first ellipse taller than the area")
        << CurveParameters { 100.0, 150.0, 10.0, 5.0, 36.0 } << 0.5 << 12 << size;
    QTest::newRow("negative sum") << CurveParameters { -100.0, 50.0, -10.0, 5.0, 36.0 } << 0.5625 << 13 << size;
    QTest::newRow("stopped by the second check")
        << CurveParameters { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 } << 0.5625 << 12 << size;
    QTest::newRow("huge minor semi-axis")
        << CurveParameters { 100.0, 1e30, 10.0, 1e30, 13.421911 } << 0.5625 << 14 << size;
}

// Where a single-precision coordinate falls along an area `pixels` wide whose user extent is
// `extent`, worked out in exact integers from the two numbers' bits: the whole part of
// x × pixels / extent, and whether the quotient is whole. Nothing when the quotient is too
// far off the area to matter.
struct ExactPosition
{
    std::int64_t whole = 0;
    bool exact = false;
};

// Wide enough for a 24-bit significand times a side times 2^60.
__extension__ typedef __int128 Wide;

std::optional<ExactPosition> exactPosition(float x, int pixels, float extent)
{
    if (!std::isfinite(x))
        return std::nullopt;
    int ex = 0, es = 0;
    // x = mx · 2^(ex − 24), extent = ms · 2^(es − 24), with mx and ms whole.
    const auto mx = Wide(std::ldexp(std::frexp(double(x), &ex), 24));
    const auto ms = Wide(std::ldexp(std::frexp(double(extent), &es), 24));
    const int shift = ex - es;
    if (shift > 60)
        return std::nullopt;
    Wide numerator = mx * pixels;
    Wide denominator = ms;
    if (shift >= 0)
        numerator <<= shift;
    else if (shift >= -90)
        denominator <<= -shift;
    else
        return ExactPosition { mx < 0 ? -1 : 0, mx == 0 };
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    Wide whole = numerator / denominator;
    const bool exact = numerator % denominator == 0;
    if (!exact && numerator < 0)
        --whole;
    return ExactPosition { std::int64_t(whole), exact };
}

// The pixels along one side of the area that a line between two positions covers: the line is
// cut to the area, edges included, and an end on the far edge lies in the last pixel.
std::optional<std::pair<int, int>> span(std::optional<ExactPosition> a, std::optional<ExactPosition> b, int pixels)
{
    if (!a || !b)
        return std::nullopt;
    const auto clamp = [pixels](ExactPosition p) { return int(std::clamp<std::int64_t>(p.whole, 0, pixels - 1)); };
    const auto before = [](ExactPosition p) { return p.whole < 0; };
    const auto beyond = [pixels](ExactPosition p) { return p.whole > pixels || (p.whole == pixels && !p.exact); };
    if ((before(*a) && before(*b)) || (beyond(*a) && beyond(*b)))
        return std::nullopt;
    return std::pair(std::min(clamp(*a), clamp(*b)), std::max(clamp(*a), clamp(*b)));
}

// The picture the calls make when every point lands in the pixel that holds it. The tracer
// sets its scale once, before it draws.
QImage expectedPicture(const RecordingSurface &recorded, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(toQRgb(RGB(255, 255, 255)));
    const float scaleWidth = recorded.scaleWidth(), scaleHeight = recorded.scaleHeight();
    for (const RecordingSurface::Call &call : recorded.calls) {
        if (call.kind == RecordingSurface::Call::Clear || call.drawWidth != 1)
            qFatal("the tracer clears nothing and draws with a pen one pixel wide");
        const auto x1 = exactPosition(call.x1, size.width(), scaleWidth);
        const auto y1 = exactPosition(call.y1, size.height(), scaleHeight);
        if (call.kind == RecordingSurface::Call::Dot) {
            if (x1 && y1 && x1->whole >= 0 && x1->whole < size.width() && y1->whole >= 0 && y1->whole < size.height())
                picture.setPixel(int(x1->whole), int(y1->whole), toQRgb(call.colour));
            continue;
        }
        if (call.x1 != call.x2 && call.y1 != call.y2)
            qFatal("the tracer's lines are its two axes");
        const auto xs = span(x1, exactPosition(call.x2, size.width(), scaleWidth), size.width());
        const auto ys = span(y1, exactPosition(call.y2, size.height(), scaleHeight), size.height());
        if (!xs || !ys)
            continue;
        for (int y = ys->first; y <= ys->second; ++y)
            for (int x = xs->first; x <= xs->second; ++x)
                picture.setPixel(x, y, toQRgb(call.colour));
    }
    return picture;
}

} // namespace

void RecordedPicturesTest::picturesAreAsRecorded_data()
{
    addColumns();
    addRecordedCases();
}

void RecordedPicturesTest::picturesAreAsRecorded()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, incr);
    QFETCH(int, colour);
    QFETCH(QSize, size);

    ImageSurface surface(size);
    IndexedSurface indexed(size);
    for (Surface *drawn : std::initializer_list<Surface *> { &surface, &indexed }) {
        drawn->setBackColor(RGB(255, 255, 255));
        drawn->Cls();
        traceCurve(p, incr, colour, *drawn);
    }
    const QImage picture = surface.image().convertToFormat(QImage::Format_RGB32);

    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".png");
    if (const QString record = qEnvironmentVariable("ORVANTA_RECORD_PICTURES"); !record.isEmpty()) {
        QVERIFY(picture.convertToFormat(QImage::Format_Indexed8).save(QDir(record).filePath(name)));
        return;
    }
    const QImage recorded(QStringLiteral(PLOT_PICTURES_DIR "/") + name);
    QVERIFY2(!recorded.isNull(), qPrintable(name));
    QCOMPARE(picture, recorded.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(pixelsOf(indexed.takeAreaPicture()), recorded.convertToFormat(QImage::Format_RGB32));
}

void RecordedPicturesTest::eachPointLandsInThePixelThatHoldsIt_data()
{
    addColumns();
    addRecordedCases();
    // Major semi-axes that sum to each whole number up to 120: at a full-HD size, a ratio
    // rounded before it multiplies puts the axes of 13 of them a column short of the middle.
    for (int sum = 1; sum <= 120; ++sum)
        QTest::addRow("major semi-axes summing to %d", sum)
            << CurveParameters { sum * 0.75, sum * 0.5, sum * 0.25, sum * 0.125, 36.0 } << 0.5625 << 12
            << QSize(1920, 1080);
    // A maximised plot window's area, and a plot after the sample in it that the ratio
    // rounded first put a column short, beside the sample's axis.
    const QSize window(1280, 1005);
    QTest::newRow("the sample in a maximised window") << sampleParameters << 0.55 << 12 << window;
    QTest::newRow("a small plot in a maximised window")
        << CurveParameters { 2, 1, 0.5, 0.25, 5 } << 0.55 << 13 << window;
}

// Drawn on the image, each dot and each end of an axis lands where exact arithmetic on the
// coordinates the tracer hands over puts it; so do the recorded pictures.
void RecordedPicturesTest::eachPointLandsInThePixelThatHoldsIt()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, incr);
    QFETCH(int, colour);
    QFETCH(QSize, size);

    RecordingSurface recorder(size);
    traceCurve(p, incr, colour, recorder);
    const QImage expected = expectedPicture(recorder, size);

    ImageSurface surface(size);
    IndexedSurface indexed(size);
    for (Surface *drawn : std::initializer_list<Surface *> { &surface, &indexed }) {
        drawn->setBackColor(RGB(255, 255, 255));
        drawn->Cls();
        traceCurve(p, incr, colour, *drawn);
    }
    QCOMPARE(surface.image().convertToFormat(QImage::Format_RGB32), expected);
    QCOMPARE(pixelsOf(indexed.takeAreaPicture()), expected);

    // The axes go through the middle column and row, the same for every plot: the pixels that
    // hold half of each side.
    if (!recorder.calls.empty() && recorder.calls.front().kind == RecordingSurface::Call::Segment
        && size != recordedSize) {
        QCOMPARE(expected.pixel(size.width() / 2, 0), toQRgb(RGB(0, 0, 0)));
        QCOMPARE(expected.pixel(size.width() / 2 - 1, 0), toQRgb(RGB(255, 255, 255)));
        QCOMPARE(expected.pixel(0, size.height() / 2), toQRgb(RGB(0, 0, 0)));
        QCOMPARE(expected.pixel(0, size.height() / 2 - 1), toQRgb(RGB(255, 255, 255)));
    }

    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + QStringLiteral(".png");
    if (size == recordedSize)
        QCOMPARE(QImage(QStringLiteral(PLOT_PICTURES_DIR "/") + name).convertToFormat(QImage::Format_RGB32), expected);
}

QTEST_GUILESS_MAIN(RecordedPicturesTest)
#include "tst_recordedpictures.moc"
