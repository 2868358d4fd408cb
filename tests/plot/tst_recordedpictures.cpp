// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/curvetracer.h"
#include "runtime/colors.h"
#include "runtime/imagesurface.h"
#include "runtime/indexedsurface.h"
#include "tests/support/indexedpixels.h"

#include <QDir>
#include <QImage>
#include <QTest>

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
};

void RecordedPicturesTest::picturesAreAsRecorded_data()
{
    QTest::addColumn<CurveParameters>("p");
    QTest::addColumn<double>("incr");
    QTest::addColumn<int>("colour");

    const CurveParameters sample = sampleParameters;
    QTest::newRow("sample") << sample << 0.5625 << 12;
    QTest::newRow("sample at the lowest factor") << sample << 0.55 << 13;
    for (const double pr : { 36.0, 7.2, 360.0, 1000.0, 0.05 }) {
        QTest::addRow("circles with period %g", pr) << CurveParameters { 100.0, 100.0, 10.0, 10.0, pr } << 0.5625 << 14;
        QTest::addRow("sample with period %g", pr) << CurveParameters { 149.6e6, 149.57e6, 3.844e6, 3.838e6, pr }
                                                  << 0.5625 << 15;
    }
    QTest::newRow("first ellipse taller than the area") << CurveParameters { 100.0, 150.0, 10.0, 5.0, 36.0 } << 0.5 << 12;
    QTest::newRow("negative sum") << CurveParameters { -100.0, 50.0, -10.0, 5.0, 36.0 } << 0.5625 << 13;
    QTest::newRow("stopped by the second check") << CurveParameters { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 } << 0.5625 << 12;
    QTest::newRow("huge minor semi-axis") << CurveParameters { 100.0, 1e30, 10.0, 1e30, 13.421911 } << 0.5625 << 14;
}

void RecordedPicturesTest::picturesAreAsRecorded()
{
    QFETCH(CurveParameters, p);
    QFETCH(double, incr);
    QFETCH(int, colour);

    ImageSurface surface(QSize(960, 540));
    IndexedSurface indexed(QSize(960, 540));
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

QTEST_GUILESS_MAIN(RecordedPicturesTest)
#include "tst_recordedpictures.moc"
