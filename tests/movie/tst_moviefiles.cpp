// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "animation/animationwindow.h"
#include "params/colourcycle.h"
#include "plot/curvepoints.h"
#include "runtime/colors.h"
#include "tests/support/plotrecords.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <set>

// The films orvanta-render writes, read back by programs that owe nothing to it: Pillow for GIF
// and WebP, webpmux for WebP's timing, ffprobe and ffmpeg for MP4 and WebM.
namespace {

// orvanta-render's aspect factor and background when none is given.
constexpr double renderIncr = 1080.0 / 1920.0;

struct Run
{
    int exitCode = -1;
    QString output;
    QString error;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

Run render(const QStringList &arguments)
{
    return run(QStringLiteral(ORVANTA_RENDER), arguments);
}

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

struct PillowFilm
{
    QSize size;
    int frames = 0;
    int milliseconds = 0;
    QJsonValue loop;
    std::vector<QRgb> palette;
    QImage first, last;
};

PillowFilm readWithPillow(const QString &file, const QString &folder, bool every = false)
{
    QStringList arguments { QStringLiteral(FILM_FRAMES), file, folder };
    if (every)
        arguments << QStringLiteral("all");
    const Run read = run(QStringLiteral(SYSTEM_PYTHON), arguments);
    const QJsonObject info = QJsonDocument::fromJson(read.output.toUtf8()).object();
    PillowFilm film;
    film.size = QSize(info[u"width"].toInt(), info[u"height"].toInt());
    film.frames = info[u"frames"].toInt();
    for (const QJsonValue duration : info[u"durations"].toArray())
        film.milliseconds += duration.toInt();
    film.loop = info[u"loop"];
    for (const QJsonValue colour : info[u"palette"].toArray())
        film.palette.push_back(QRgb(colour.toInt()) | 0xFF000000u);
    film.first = QImage(folder + QStringLiteral("/first.png")).convertToFormat(QImage::Format_RGB32);
    film.last = QImage(folder + QStringLiteral("/last.png")).convertToFormat(QImage::Format_RGB32);
    return film;
}

// The durations webpmux lists, in milliseconds, added up.
int webpMilliseconds(const QString &file)
{
    const Run info = run(QStringLiteral("webpmux"), { QStringLiteral("-info"), file });
    int total = 0;
    static const QRegularExpression frame(QStringLiteral(R"(^\s*\d+:\s+\d+\s+\d+\s+\w+\s+-?\d+\s+-?\d+\s+(\d+))"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : frame.globalMatch(info.output))
        total += match.captured(1).toInt();
    return total;
}

QImage videoFrame(const QString &file, const QString &png, bool last)
{
    QStringList arguments { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file };
    arguments << (last ? QStringList { QStringLiteral("-update"), QStringLiteral("1") }
                       : QStringList { QStringLiteral("-frames:v"), QStringLiteral("1") });
    arguments << QStringLiteral("-y") << png;
    run(QStringLiteral("ffmpeg"), arguments);
    return QImage(png).convertToFormat(QImage::Format_RGB32);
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
    void eachFrameOfASweepIsTheRenderersPictureOfItsValue_data();
    void eachFrameOfASweepIsTheRenderersPictureOfItsValue();
    void aSweepSaysWhichValuesItLeftOut_data();
    void aSweepSaysWhichValuesItLeftOut();
    void aFilmsExitStatusTellsHowItEnded_data();
    void aFilmsExitStatusTellsHowItEnded();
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
        for (const QString &line : { QStringLiteral("codec_name=") + codec,
                                     QStringLiteral("width=%1").arg(size.width()),
                                     QStringLiteral("height=%1").arg(size.height()),
                                     QStringLiteral("pix_fmt=yuv420p"), QStringLiteral("r_frame_rate=%1/1").arg(fps),
                                     QStringLiteral("nb_read_frames=%1").arg(frames) })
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

void MovieFilesTest::eachFrameOfASweepIsTheRenderersPictureOfItsValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("numbered PNG frames") << "pr-%02d.png";
    QTest::newRow("lossless WebP") << "pr.webp";
}

void MovieFilesTest::eachFrameOfASweepIsTheRenderersPictureOfItsValue()
{
    QFETCH(QString, name);
    QTemporaryDir folder;
    const QString file = folder.filePath(name);
    const QStringList size { QStringLiteral("--size"), QStringLiteral("320x180") };
    const Run made = render(QStringList { "--sample", "--sweep", "PR=1:20", "--frames", "5", "-o", file } + size);
    QCOMPARE(made.exitCode, 0);

    std::vector<QImage> frames;
    if (name.endsWith(u".png")) {
        for (int k = 0; k < 5; ++k)
            frames.push_back(QImage(folder.filePath(QStringLiteral("pr-%1.png").arg(k, 2, 10, QChar(u'0')))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pr-05.png"))));
    } else {
        QCOMPARE(readWithPillow(file, folder.path(), true).frames, 5);
        for (int k = 0; k < 5; ++k)
            frames.push_back(QImage(folder.filePath(QStringLiteral("frame-%1.png").arg(k))));
    }
    // PR changes neither axis: every value's plot has the same scale, the renderer's own.
    for (int k = 0; k < 5; ++k) {
        const double pr = 1.0 + 19.0 * k / 4.0;
        CurveParameters p = sampleParameters;
        p.PR = pr;
        const QString still = folder.filePath(QStringLiteral("still-%1.png").arg(k));
        const QString plot = QStringLiteral("%1,%2,%3,%4,%5")
                                 .arg(p.AsseMag1, 0, 'g', 17)
                                 .arg(p.AsseMin1, 0, 'g', 17)
                                 .arg(p.AsseMag2, 0, 'g', 17)
                                 .arg(p.AsseMin2, 0, 'g', 17)
                                 .arg(p.PR, 0, 'g', 17);
        QCOMPARE(render(QStringList { "--plot", plot, "-o", still } + size).exitCode, 0);
        QCOMPARE(frames[std::size_t(k)].convertToFormat(QImage::Format_RGB32),
                 QImage(still).convertToFormat(QImage::Format_RGB32));
    }
}

void MovieFilesTest::aSweepSaysWhichValuesItLeftOut_data()
{
    QTest::addColumn<QString>("sweep");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    QTest::newRow("some periods not positive") << "PR=-1:3" << 5 << 3
                                               << "orvanta-render: valori rifiutati: -1 (%1), 0 (%1)\n" << true;
    QTest::newRow("none positive") << "PR=-2:0" << 3 << 2 << "orvanta-render: valori rifiutati: -2 (%1), -1 (%1), 0 (%1)\n"
                                   << false;
}

void MovieFilesTest::aSweepSaysWhichValuesItLeftOut()
{
    QFETCH(QString, sweep);
    QFETCH(int, values);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("pr.gif"));
    const Run made = render(
        { "--sample", "--sweep", sweep, "--frames", QString::number(values), "--size", "160x90", "-o", file });
    QCOMPARE(made.exitCode, exitCode);
    QVERIFY2(made.error.startsWith(message.arg(messageFor(PlotOutcome::PeriodNotPositive))), qPrintable(made.error));
    QCOMPARE(QFile::exists(file), written);
    if (written)
        QCOMPARE(readWithPillow(file, folder.path()).frames, 3);
}

void MovieFilesTest::aFilmsExitStatusTellsHowItEnded_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    const QString range1 = QStringLiteral("orvanta-render: grafico 1: Valori fuori CAMPO1-Diminuire gli ASSI Maggiori\n"
                                          "orvanta-render: nessun file scritto\n");
    QTest::newRow("the motion of a refused plot")
        << QStringList { "--plot", "3e9,1,1,1,5", "--animate" } << "m.gif" << 2 << range1 << false;
    QTest::newRow("the motion of a plot that the second check stops")
        << QStringList { "--plot", "1e11,1,-99999999999,1,3", "--animate", "--size", "64x36" } << "m.webp" << 3
        << "orvanta-render: grafico 1: Valori fuori CAMPO2-Diminuire gli ASSI Maggiori\n" << true;
    QTest::newRow("a film into a folder that is not there")
        << QStringList { "--sample", "--sweep", "PR=1:2", "--frames", "2" } << "no/such/m.mp4" << 4
        << "orvanta-render: Impossibile salvare «FILE»: No such file or directory\n" << false;
    QTest::newRow("frames into a folder that is not there")
        << QStringList { "--sample", "--sweep", "PR=1:2", "--frames", "2" } << "no/such/f-%d.png" << 4
        << "orvanta-render: Impossibile salvare «FILE»: No such file or directory\n" << false;
}

void MovieFilesTest::aFilmsExitStatusTellsHowItEnded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(bool, written);
    QTemporaryDir folder;
    const QString name = folder.filePath(file);
    const Run made = render(arguments + QStringList { "-o", name });
    QCOMPARE(made.exitCode, exitCode);
    // The first frame's name, for numbered frames.
    const QString first = QString(name).replace(QStringLiteral("%d"), QStringLiteral("0"));
    QVERIFY2(made.error.endsWith(QString(message).replace(QStringLiteral("FILE"), first)), qPrintable(made.error));
    QCOMPARE(QFile::exists(first), written);
}

ORVANTA_TEST_MAIN(MovieFilesTest)

#include "tst_moviefiles.moc"
