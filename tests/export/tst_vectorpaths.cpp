// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/picturefile.h"
#include "plot/plotpicture.h"
#include "runtime/vectorsurface.h"
#include "tests/support/plotrecords.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <cstdlib>

// Dots as vectors: one path a colour in the file, whatever the breaks, and the curve where the
// pixels have it.
class VectorPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void dotsAreOnePathAColour();
    void theSvgShowsTheCurveThePixelsShow_data();
    void theSvgShowsTheCurveThePixelsShow();
};

namespace {

const QRgb background = qRgb(255, 255, 255);

// Whether `colour` is far enough from the background to be seen as drawn.
bool isInk(QRgb colour)
{
    return std::abs(qRed(colour) - 255) + std::abs(qGreen(colour) - 255) + std::abs(qBlue(colour) - 255) > 96;
}

// How many drawn pixels of `a` have no drawn pixel of `b` within `reach` pixels.
int unmatched(const QImage &a, const QImage &b, int reach)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!isInk(a.pixel(x, y)))
                continue;
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy)
                for (int dx = -reach; dx <= reach && !found; ++dx)
                    found = b.rect().contains(x + dx, y + dy) && isInk(b.pixel(x + dx, y + dy));
            count += found ? 0 : 1;
        }
    return count;
}

QImage rendered(const QByteArray &svg, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace

// Lone dots of one colour and runs broken every few dots of another: two paths, not one
// element a dot or a run.
void VectorPathsTest::dotsAreOnePathAColour()
{
    const QSize size(400, 300);
    const QByteArray svg = PictureFile::svg(size, QStringLiteral("Orvanta"), [size](QPainter &painter) {
        VectorSurface surface(painter, size);
        for (int i = 0; i < 200; ++i) {
            surface.PSet(float(i * 2 % 400), float(i / 200 * 10 + 5), 0xff);
            surface.PSet(float(i % 20 * 20), float(100 + i / 20 * 10), 0xff00);
            surface.PSet(float(i % 20 * 20 + 1), float(100 + i / 20 * 10), 0xff00);
        }
        surface.flush();
    });
    QCOMPARE(svg.count("<path"), qsizetype(2));
    QCOMPARE(svg.count("<polyline"), qsizetype(0));
    QCOMPARE(svg.count("<rect"), qsizetype(0));
}

void VectorPathsTest::theSvgShowsTheCurveThePixelsShow_data()
{
    QTest::addColumn<CurveParameters>("parameters");
    QTest::newRow("the sample") << sampleParameters;
    QTest::newRow("a tight curve") << CurveParameters { 100.0, 30.0, 40.0, 40.0, 5.0 };
    QTest::newRow("many loops") << CurveParameters { 200.0, 100.0, 50.0, 25.0, 36.0 };
}

// The SVG, drawn at 1×, and the picture's pixels: every pixel either draws has one of the
// other's within a pixel, so that leaving out points that are close together changes nothing
// that shows.
void VectorPathsTest::theSvgShowsTheCurveThePixelsShow()
{
    QFETCH(CurveParameters, parameters);
    const QSize size(640, 480);
    PlotPicture picture { size, RGB(255, 255, 255), {} };
    picture.records.push_back({ parameters, double(size.height()) / size.width(), 12, size, {} });
    const QImage pixels = picture.image(1).convertToFormat(QImage::Format_RGB32);
    const QImage vectors = rendered(PictureFile::svg(size, QStringLiteral("Orvanta"),
                                                     [&picture](QPainter &painter) { picture.paint(painter); }),
                                    size);
    QCOMPARE(unmatched(pixels, vectors, 1), 0);
    QCOMPARE(unmatched(vectors, pixels, 1), 0);
}

QTEST_MAIN(VectorPathsTest)
#include "tst_vectorpaths.moc"
