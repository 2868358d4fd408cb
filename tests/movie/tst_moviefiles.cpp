// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationwindow.h"
#include "params/colourcycle.h"
#include "plot/curvepoints.h"
#include "runtime/colors.h"
#include "tests/movie/filmreaders.h"
#include "tests/support/plotrecords.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>

// The motion as orvanta-render writes it, read back by programs that owe nothing to it, against
// the animation window's own picture.
namespace {

// orvanta-render's aspect factor and background when none is given.
constexpr double renderIncr = 1080.0 / 1920.0;

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Frames of the sample's motion: α runs from 0 at `speed` degrees a second on a clock of whole
// milliseconds until it reaches the curve's last angle; that frame, then two seconds of it.
int motionFrames(int fps, int speed)
{
    double last = 0.0;
    compoundCurvePoints(sampleParameters, plotScale(sampleParameters, renderIncr),
                        [&last](const CurvePoint &point) { last = point.A1; });
    int k = 0;
    while (std::llround(k * 1000.0 / fps) * speed / 1000.0 < last)
        ++k;
    return k + 1 + 2 * fps;
}

// The peak signal-to-noise ratio of `a` against `b` in brightness (BT.601 luma), as video
// encoders measure their error: 4:2:0 keeps colour at half the resolution by design, which
// thin coloured lines feel whatever the codec does.
double lumaPsnr(const QImage &a, const QImage &b)
{
    const auto luma = [](QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); };
    double squares = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double d = luma(a.pixel(x, y)) - luma(b.pixel(x, y));
            squares += d * d;
        }
    const double mean = squares / (double(a.width()) * a.height());
    return mean == 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mean);
}

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// Each pixel of `film` is the colour of `palette` nearest the same pixel of `shown`: the
// colour itself where the palette holds it.
bool nearestEverywhere(const QImage &film, const QImage &shown, const std::vector<QRgb> &palette, QString &where)
{
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb want = shown.pixel(x, y), got = film.pixel(x, y);
            int best = INT_MAX;
            for (const QRgb colour : palette)
                best = std::min(best, distance(want, colour));
            if (distance(want, got) != best) {
                where = QStringLiteral("(%1, %2): %3 for %4").arg(x).arg(y).arg(got, 8, 16).arg(want, 8, 16);
                return false;
            }
        }
    return true;
}

// The animation window's picture of the sample after End, its drawing `size`.
QImage windowAfterEnd(QSize size)
{
    AnimationWindow window;
    auto *view = window.findChild<QWidget *>(QStringLiteral("motionView"));
    view->setFixedSize(size);
    window.animate(tracedRecord(sampleParameters, renderIncr, ColourCycle::next(0), size));
    if (!QTest::qWaitForWindowActive(&window))
        return {};
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Where a point of the plot's user units falls in a picture of `size`: y grows downward.
QPoint pixelOf(QSize size, double x, double y)
{
    const PlotScale scale = plotScale(sampleParameters, renderIncr);
    return QPoint(int(std::floor(x * size.width() / scale.width + 0.5)),
                  int(std::floor(y * size.height() / scale.height + 0.5)));
}

} // namespace

class MovieFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void theMotionAsAFile_data();
    void theMotionAsAFile();
};

void MovieFilesTest::theMotionAsAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fps");
    QTest::addColumn<QStringList>("options");
    // The loop count the file carries: -1 for none, which plays once.
    QTest::addColumn<int>("loop");

    QTest::newRow("GIF at the default size, for ever") << "moto.gif" << QSize(960, 540) << 30 << QStringList() << 0;
    QTest::newRow("GIF played once") << "once.gif" << QSize(320, 180) << 25
                                     << QStringList { "--loop", "1", "--fps", "25" } << -1;
    QTest::newRow("WebP three times") << "moto.webp" << QSize(480, 270) << 25
                                      << QStringList { "--loop", "3", "--fps", "25", "--size", "480x270" } << 3;
    QTest::newRow("MP4 at the default size") << "moto.mp4" << QSize(960, 540) << 30 << QStringList() << -1;
    QTest::newRow("WebM at 50 a second") << "moto.webm" << QSize(320, 180) << 50
                                         << QStringList { "--fps", "50", "--size", "320x180" } << -1;
}

void MovieFilesTest::theMotionAsAFile()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, fps);
    QFETCH(QStringList, options);
    QFETCH(int, loop);

    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    if (!options.contains(QStringLiteral("--size")) && size != QSize(960, 540))
        options << QStringLiteral("--size") << sizeText(size);
    const Run made = render(QStringList { "--sample", "--animate", "-o", file } + options);
    QCOMPARE(made.exitCode, 0);

    const int frames = motionFrames(fps, 18);
    const QImage shown = windowAfterEnd(size);
    QImage first, last;
    const QString suffix = QFileInfo(name).suffix();
    if (suffix == u"gif" || suffix == u"webp") {
        const PillowFilm film = readWithPillow(file, folder.path());
        QCOMPARE(film.size, size);
        QCOMPARE(film.loop.isNull() ? -1 : film.loop.toInt(), loop);
        // Frames that show nothing new lengthen the one before: the time is the whole film's.
        const int milliseconds = suffix == u"gif" ? film.milliseconds : webpMilliseconds(file);
        QVERIFY2(std::abs(milliseconds - frames * 1000.0 / fps) <= 10.0, qPrintable(QString::number(milliseconds)));
        first = film.first;
        last = film.last;
        if (suffix == u"webp") {
            QCOMPARE(last, shown);
        } else {
            const std::set<QRgb> palette(film.palette.begin(), film.palette.end());
            bool held = true;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    held = held && palette.count(shown.pixel(x, y));
            QString where;
            if (held)
                QCOMPARE(last, shown);
            else
                QVERIFY2(nearestEverywhere(last, shown, film.palette, where), qPrintable(where));
        }
    } else {
        const Run probe = run(QStringLiteral("ffprobe"),
                              { "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                "stream=codec_name,width,height,pix_fmt,r_frame_rate,nb_read_frames", "-of",
                                "default=noprint_wrappers=1", file });
        const QString codec = suffix == u"mp4" ? QStringLiteral("h264") : QStringLiteral("vp9");
        for (const QString &line :
             { QStringLiteral("codec_name=") + codec, QStringLiteral("width=%1").arg(size.width()),
               QStringLiteral("height=%1").arg(size.height()), QStringLiteral("pix_fmt=yuv420p"),
               QStringLiteral("r_frame_rate=%1/1").arg(fps), QStringLiteral("nb_read_frames=%1").arg(frames) })
            QVERIFY2(probe.output.split(u'\n').contains(line), qPrintable(line + u'\n' + probe.output));
        first = videoFrame(file, folder.filePath(QStringLiteral("first.png")), false);
        last = videoFrame(file, folder.filePath(QStringLiteral("last.png")), true);
        QCOMPARE(last.size(), size);
        QVERIFY2(lumaPsnr(last, shown) >= 35.0, qPrintable(QString::number(lumaPsnr(last, shown))));
    }

    // At α = 0, C stands on the first ellipse's right end and P the second one's further right.
    if (size.width() >= 960) {
        const PlotScale scale = plotScale(sampleParameters, renderIncr);
        const QPoint c = pixelOf(size, scale.XC + sampleParameters.AsseMag1, scale.YC);
        const QPoint p = pixelOf(size, scale.XC + sampleParameters.AsseMag1 + sampleParameters.AsseMag2, scale.YC);
        const int slack = suffix == u"mp4" ? 40 * 40 * 3 : 0;
        QVERIFY2(distance(first.pixel(c), qRgb(0, 0, 0)) <= slack, qPrintable(QString::number(first.pixel(c), 16)));
        QVERIFY2(distance(first.pixel(p), toQRgb(QBColor(ColourCycle::next(0)))) <= slack,
                 qPrintable(QString::number(first.pixel(p), 16)));
    }
}

ORVANTA_TEST_MAIN(MovieFilesTest)

#include "tst_moviefiles.moc"
