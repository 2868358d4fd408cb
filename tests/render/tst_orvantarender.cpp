// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/filewriter.h"
#include "export/picturefile.h"
#include "plot/curvepoints.h"
#include "plot/form4.h"
#include "plotfiles/examples.h"
#include "plotfiles/plotfile.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "tests/support/pixelcount.h"
#include "tests/support/stagedplotwindow.h"
#include "tests/support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <functional>
#include <vector>

#include <csignal>
#include <sys/resource.h>

// Runs the built orvanta-render as a child process and checks its exit status, both output streams
// and the files it leaves. run() starts the program and returns a Run; other helpers turn
// CurveParameters into arguments or build the picture to compare with. Expected pixels come from a
// plot window staged in this process or from windowPicture(). The tests share one temporary
// folder, whose files cleanup() deletes between them. The statuses tested are 0 for success, 1 for
// refused arguments or input, 2 for plots refused with nothing written, 3 for a picture with an
// incomplete plot, 4 for a file that could not be written.
Q_DECLARE_METATYPE(std::vector<CurveParameters>)

namespace {

const CurveParameters sample = sampleParameters;
// Stopped by the second range check, after a part of its curve.
const CurveParameters stopped { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 };

// The text must match the program's own usage lines exactly, since refused() in
// exitStatusesAndMessages_data() appends it to the expected message and the whole of standard
// error is compared.
const QString usage = QStringLiteral(
    "Uso: orvanta-render [--size LxA] [--incr F] [--scale K] --plot MAG1,MIN1,MAG2,MIN2,PR [--plot …] -o FILE\n"
    "     orvanta-render [OPZIONE]... GRAFICI.orvanta -o FILE\n"
    "     orvanta-render [--animate | --sweep NOME=A:B] [OPZIONE]... --plot … -o FILE\n");

// A default Run stands for a program that did not end normally. Both text fields are then empty,
// so a test that prints cli.error on failure has nothing to show for a crash or a timeout.
struct Run
{
    // No test expects -1, so a run that crashed, hung or never started cannot pass for a real exit
    // status.
    int exitCode = -1;
    // Kept as raw bytes because with "-o -" this is a PNG file, which decoding to text would
    // spoil.
    QByteArray output;
    // Decoded as UTF-8 because the messages hold accented letters and the quotes «».
    QString error;
};

// orvanta-render with `arguments`; `prepare` runs in the child before the program starts.
Run run(const QStringList &arguments, const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
        const std::function<void()> &prepare = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // Set before start(), because the modifier is called in the child between fork and exec. Code
    // given here must therefore keep to calls that are allowed at that point, such as signal() and
    // setrlimit().
    if (prepare)
        process.setChildProcessModifier(prepare);
    process.start(QStringLiteral(ORVANTA_RENDER), arguments);
    // The limit is two minutes. A program that cannot be started also ends here, as
    // waitForFinished() then returns false. The QProcess destructor kills a child that is still
    // running, so a timeout leaves none behind.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    // waitForFinished() has been draining both pipes into QProcess's buffers while the child ran,
    // so a large PNG on standard output does not block the child and is complete when read here.
    return { process.exitCode(), process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError()) };
}

// The five numbers as --plot takes them, to the last bit.
QString plotArgument(const CurveParameters &p)
{
    QStringList numbers;
    // The order is that of MAG1,MIN1,MAG2,MIN2,PR in the usage text; a change here would silently
    // give the program another curve.
    for (const double value : { p.AsseMag1, p.AsseMin1, p.AsseMag2, p.AsseMin2, p.PR })
        numbers.append(QString::number(value, 'g', 17));
    // QString::number() writes a point whatever the locale, so the comma is free to separate the
    // numbers. Seventeen significant digits bring a double back unchanged: 1e11 becomes
    // 100000000000 and -1e11 + 1.0 becomes -99999999999.
    return numbers.join(u',');
}

QStringList plotArguments(const std::vector<CurveParameters> &plots)
{
    // Gives two arguments a plot, in the order of the vector. The order matters, as the program
    // picks a plot's colour from its place on the command line.
    QStringList arguments;
    for (const CurveParameters &p : plots)
        arguments << QStringLiteral("--plot") << plotArgument(p);
    return arguments;
}

QString sizeArgument(QSize size)
{
    // A size of 480 by 360 becomes "480x360", the form that --size takes.
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The pixels alone, whatever the device pixel ratio that the image says.
QImage pixels(const QImage &image)
{
    // QCOMPARE also tells images apart by format, and an image read from a PNG file need not have
    // the format of one painted in memory. Bringing both sides to RGB32 leaves only size and
    // colours to differ.
    QImage plain = image.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    return plain;
}

// Draws SVG bytes to a bitmap, so that two SVG files can be compared by what they show instead of
// by their text.
QImage rendered(const QByteArray &svg, QSize size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Without the fill, places that the SVG leaves unpainted
    // could differ between two renderings of the same file.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The picture that the plot window draws for `plots` in `colours` over the area `size`, at
// the aspect factor that keeps circles round, on the window's background.
PlotPicture windowPicture(QSize size, const std::vector<CurveParameters> &plots, const std::vector<int> &colours)
{
    PlotPicture picture { size, DrawingSurface().surface().backColor(), {} };
    // Height over width, so 400x300 gives 0.75. The tests that compare with this picture leave out
    // --incr, which means that the program's default factor has to come from the size in the same
    // way.
    const double incr = double(size.height()) / size.width();
    // colours is indexed by the place of the plot without a check, so it must have at least as
    // many entries as plots.
    for (std::size_t i = 0; i < plots.size(); ++i)
        picture.records.push_back({ plots[i], incr, colours[i], size, {} });
    return picture;
}

// The names of the files in `folder`.
QStringList filesIn(const QTemporaryDir &folder)
{
    // Hidden and system entries are listed too, so a temporary file left behind by a failed write
    // would show up. Folders are left out, which also means that cleanup() does not touch them.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

// orvanta-render as its users run it: the plot window's picture, to the pixel, in the files it
// writes; its exit statuses and messages; files never left half written; no display needed.
class OrvantaRenderTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name after each test function and after each row of its data,
    // so every row starts with a folder free of files.
    void cleanup();

    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there. Rename the two together, or the test runs without its rows.
    void theImageIsThePlotWindowsPicture_data();
    void theImageIsThePlotWindowsPicture();
    void repeatedPlotsTakeTheColoursOfSuccessivePlots();
    void theProjectorViewAndTheLineWidthAreTheWindows_data();
    void theProjectorViewAndTheLineWidthAreTheWindows();
    void aFileOfPlotsIsThePictureThePlotWindowOpens();
    void examplesArePlotsOfTheirValues();
    void theDirectionFromOIsWrittenAsNumbers();
    void otherFormatsDrawThePictureAgain_data();
    void otherFormatsDrawThePictureAgain();
    void exitStatusesAndMessages_data();
    void exitStatusesAndMessages();
    void theHelpIsTheSameInEveryLanguage_data();
    void theHelpIsTheSameInEveryLanguage();
    void numbersTakeAPointInAnItalianSession();
    void aFileThatWasThereStaysWhenNothingIsWritten_data();
    void aFileThatWasThereStaysWhenNothingIsWritten();
    void writesPngToStandardOutput();
    void runsWithoutADisplayAndLoadsNoPlatform_data();
    void runsWithoutADisplayAndLoadsNoPlatform();
    void withoutItsVectorLibraryOnlyPngIsWritten();

private:
    // Gives an absolute path, so the program, the staged window and the test mean the same file
    // whatever the working folder is.
    [[nodiscard]] QString file(const QString &name) const { return m_folder.filePath(name); }

    // One folder serves the whole test object and is deleted with it, including the subfolder that
    // exitStatusesAndMessages() makes.
    QTemporaryDir m_folder;
};

void OrvantaRenderTest::cleanup()
{
    // QFile::remove() deletes files only, so the folder folder.png made by
    // exitStatusesAndMessages() stays for later tests. Making it again does no harm, as mkpath()
    // succeeds for a folder that exists.
    for (const QString &name : filesIn(m_folder))
        QFile::remove(file(name));
}

void OrvantaRenderTest::theImageIsThePlotWindowsPicture_data()
{
    // The name and type given to addColumn() must match those in QFETCH of the test function; a
    // mismatch shows only when the test runs.
    QTest::addColumn<std::vector<CurveParameters>>("plots");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("the sample") << std::vector<CurveParameters> { sample } << 0;
    QTest::newRow("three plots over one another")
        << std::vector<CurveParameters> { { 200.0, 100.0, 50.0, 25.0, 5.0 }, sample, { 100.0, 30.0, 40.0, 40.0, 0.05 } }
        << 0;
    // Status 3 still comes with a written image: the whole sample and the part of the second curve
    // traced before the check stopped it. The pixels are compared as in the other rows.
    QTest::newRow("a plot stopped by the second range check") << std::vector<CurveParameters> { sample, stopped } << 3;
}

// The plot window, shown as the program shows it, plots the values with its aspect factor,
// the colours of successive plots and its background; orvanta-render, given the same values,
// the window's area and its factor, writes a PNG file of the same pixels.
void OrvantaRenderTest::theImageIsThePlotWindowsPicture()
{
    QFETCH(std::vector<CurveParameters>, plots);
    QFETCH(int, exitCode);

    // The handler does nothing with the text it gets, so a message does not fail this test. The
    // handler in aFileOfPlotsIsThePictureThePlotWindowOpens() does the opposite.
    const MessageBoxInterceptor answer([](const QString &) {});
    FakePlotInputs inputs;
    // The factor is chosen apart from the window's area, so the program cannot be left to work it
    // out from --size: it is handed over with --incr, in 17 digits, to arrive as the very same
    // double.
    inputs.incr = 0.61803398874989479;
    StagedPlotWindow staged(inputs);
    // One colour for each plot of the longest row, which has three. The program is told no
    // colours, so it must reach the same 12, 13, 14 by counting the plots.
    const std::vector<qint16> colours { 12, 13, 14 };
    for (std::size_t i = 0; i < plots.size(); ++i)
        staged.plot(plots[i], colours[i]);
    const Form4 &form4 = staged.form4();
    // The size is read from the window as shown instead of being fixed, because the desktop may
    // decide it; --size then repeats it to the program.
    const QSize area = form4.drawingSurface()->size();
    // A window that came up almost empty would make the pixel comparisons below pass without
    // proving much.
    QVERIFY(area.width() > 100 && area.height() > 100);

    const Run cli = run(QStringList { "--size", sizeArgument(area), "--incr", QString::number(inputs.incr, 'g', 17),
                                      "-o", file("plot.png") }
                        + plotArguments(plots));
    // QVERIFY2 is used in place of QCOMPARE so that a failure prints what the program wrote to
    // standard error.
    QVERIFY2(cli.exitCode == exitCode, qPrintable(cli.error));
    const QImage written(file("plot.png"));
    QCOMPARE(written.size(), area);
    // The first of two comparisons: this one draws the window's picture anew at scale 1, while the
    // one below takes the pixels already on the window's surface. Together they tie the file to
    // the screen as well as to the drawing code.
    QCOMPARE(pixels(written), pixels(form4.picture().image(1)));
    const ImageSurface &surface = form4.drawingSurface()->surface();
    // The copy keeps only the top left part of pixelSize(), so that surplus in the surface's
    // image, if there is some, does not enter the comparison.
    QCOMPARE(pixels(written), pixels(surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()))));
}

// Each --plot is the next "CONTINUA": the colours 12, 13, 14, 15, and 12 again.
void OrvantaRenderTest::repeatedPlotsTakeTheColoursOfSuccessivePlots()
{
    const QSize size(480, 360);
    std::vector<CurveParameters> plots;
    // The sizes differ so that no curve hides another: each colour has to remain visible for the
    // pixel counts at the end.
    for (const double major : { 100.0, 80.0, 60.0, 40.0, 20.0 })
        plots.push_back({ major, major, 10.0, 10.0, 36.0 });
    const Run cli = run(QStringList { "--size", sizeArgument(size), "-o", file("cycle.png") } + plotArguments(plots));
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));

    const QImage written = pixels(QImage(file("cycle.png")));
    // The fifth plot is expected in 12 once more, after 15, so a program that went on to a colour
    // 16 or stayed at 15 would fail here.
    QCOMPARE(written, pixels(windowPicture(size, plots, { 12, 13, 14, 15, 12 }).image(1)));
    // Equal pictures alone would not show that the colours are distinct or even visible, since
    // both sides could share the same mistake. More than 100 pixels of each colour must be there.
    for (const int colour : { 12, 13, 14, 15 })
        QVERIFY2(countPixels(written, toQRgb(QBColor(colour))) > 100, qPrintable(QString::number(colour)));
}

void OrvantaRenderTest::theProjectorViewAndTheLineWidthAreTheWindows_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("projector");
    QTest::addColumn<int>("width");

    // The options not named in a row keep their defaults, so the expected width here is 1, and the
    // projector view is off in the next row. The last row puts the two options in the other order,
    // which must not matter.
    QTest::newRow("the projector view") << QStringList { "--projector" } << true << 1;
    QTest::newRow("wider lines") << QStringList { "--line-width", "3" } << false << 3;
    QTest::newRow("both") << QStringList { "--line-width", "2", "--projector" } << true << 2;
}

// --projector and --line-width draw what the plot window draws with "Vista per proiettore" and
// "Spessore": its very pixels.
void OrvantaRenderTest::theProjectorViewAndTheLineWidthAreTheWindows()
{
    QFETCH(QStringList, options);
    QFETCH(bool, projector);
    QFETCH(int, width);

    FakePlotInputs inputs;
    StagedPlotWindow staged(inputs);
    staged.plot(sample, 12);
    staged.plot({ 200.0, 100.0, 50.0, 25.0, 5.0 }, 13);
    Form4 &form4 = staged.form4();
    // The options are set after the two plots, so the window has to draw curves that are already
    // there again in the new view. The program gets the same options before its plots.
    form4.setViewOptions({ projector, width });
    const QSize area = form4.drawingSurface()->size();
    const Run cli = run(QStringList { "--size", sizeArgument(area), "--incr", QString::number(inputs.incr, 'g', 17),
                                      "-o", file("view.png") }
                        + options + plotArguments({ sample, { 200.0, 100.0, 50.0, 25.0, 5.0 } }));
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));
    const ImageSurface &surface = form4.drawingSurface()->surface();
    // The window's surface is compared here and not a picture drawn anew, since the options belong
    // to the view on the screen.
    QCOMPARE(pixels(QImage(file("view.png"))), pixels(surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()))));
    // Checks the background at a corner by its known colour: black for the projector view, the
    // window's colour otherwise. If both sides ignored --projector they would still match each
    // other, but not this.
    QCOMPARE(QImage(file("view.png")).pixel(0, 0), projector ? qRgb(0, 0, 0) : toQRgb(windowColour));
}

// A file of plots, one of them stopped and one refused, drawn as the plot window opens it: in
// the file's colours, at the given factor, with exit status 3; a plot of the options follows
// in the colour after the file's last.
void OrvantaRenderTest::aFileOfPlotsIsThePictureThePlotWindowOpens()
{
    PlotSet set;
    // The colours 14, 15, 12 are not the 12, 13, 14 that counting from the start would give, so
    // the comparison shows that the program takes them from the file.
    set.plots.push_back({ {}, sample, 0.9, 14, SavedPlot::Ending::Whole, 0 });
    set.plots.push_back({ {}, { 3e9, 1, 1, 1, 5 }, 0.9, 15, SavedPlot::Ending::Refused, 0 });
    set.plots.push_back({ {}, stopped, 0.9, 12, SavedPlot::Ending::Stopped, 10 });
    // An empty failure text means that the file was saved; a failed save is thus reported with its
    // reason.
    QCOMPARE(PlotFile::save(file("set.orvanta"), set).failure(), QString());

    // QFAIL returns from this handler and not from the test function, so the failure is recorded
    // while the code that raised the message goes on.
    const MessageBoxInterceptor answer([](const QString &) { QFAIL("no message for a plot of a file"); });
    FakePlotInputs inputs;
    inputs.incr = 0.61803398874989479;
    Forms forms;
    Form4 form4(inputs.session, inputs);
    // The records are made with inputs.incr, the same factor that --incr gives the program below.
    // The session is filled before the window is shown, and the area is read only after that.
    inputs.session.replaceAll(PlotSets::recordsOf(set, inputs.incr, {}));
    showAndWait(forms, form4);
    const QSize area = form4.drawingSurface()->size();
    const QStringList common { "--size", sizeArgument(area), "--incr", QString::number(inputs.incr, 'g', 17) };

    const Run cli = run(common + QStringList { file("set.orvanta"), "-o", file("set.png") });
    // The file holds a refused plot, yet a picture is written and the status is 3. A refused
    // --plot on the command line is stricter: it gives status 2 and no file, as the rows of
    // exitStatusesAndMessages_data() show.
    QVERIFY2(cli.exitCode == 3, qPrintable(cli.error));
    QCOMPARE(pixels(QImage(file("set.png"))), pixels(form4.picture().image(1)));

    const CurveParameters small { 200.0, 100.0, 50.0, 25.0, 5.0 };
    const Run more = run(common
                         + QStringList { file("set.orvanta"), "--plot", plotArgument(small), "-o", file("more.png") });
    QVERIFY2(more.exitCode == 3, qPrintable(more.error));
    PlotPicture expected = form4.picture();
    // The file's last plot has colour 12, so the plot added by the option is expected in 13.
    // Counting the plots instead would have given 15 for the fourth.
    expected.records.push_back({ small, inputs.incr, 13, area, {} });
    QCOMPARE(pixels(QImage(file("more.png"))), pixels(expected.image(1)));

    // Leaves just the first plot, the one that is whole. Status 0 for this file shows that the 3
    // before it came from the other two plots and not from reading a file as such.
    set.plots.erase(set.plots.begin() + 1, set.plots.end());
    QCOMPARE(PlotFile::save(file("whole.orvanta"), set).failure(), QString());
    const Run whole = run(common + QStringList { file("whole.orvanta"), "-o", file("whole.png") });
    QVERIFY2(whole.exitCode == 0, qPrintable(whole.error));

    // A PNG file under the extension of a plots file: the name lets it through as input, and the
    // content is what gets it refused, with status 1 and without the usage text.
    QFile::copy(file("set.png"), file("not-plots.orvanta"));
    const Run bad = run(common + QStringList { file("not-plots.orvanta"), "-o", file("bad.png") });
    QCOMPARE(bad.exitCode, 1);
    QCOMPARE(bad.error,
             QStringLiteral("orvanta-render: «%1» non è un file di grafici di Orvanta: non è un testo JSON.\n")
                 .arg(file("not-plots.orvanta")));
    // Input is refused before the output file is made, so nothing may exist under that name.
    QVERIFY(!QFile::exists(file("bad.png")));

    // What a hostile file holds reaches the terminal escaped, and shortened.
    QFile hostile(file("hostile.orvanta"));
    QVERIFY(hostile.open(QIODevice::WriteOnly));
    // The doubled backslashes put JSON escapes into the file, which its reader turns into real
    // control characters: ESC and BEL, which a terminal would act on. The 500,000 letters after
    // them make the value far too long to print whole.
    hostile.write("{\"format\": \"\\u001b]0;TITLE\\u0007\\u001b[2J" + QByteArray(500'000, 'x') + "\", \"version\": 1}");
    hostile.close();
    const Run told = run(common + QStringList { file("hostile.orvanta"), "-o", file("bad.png") });
    QCOMPARE(told.exitCode, 1);
    // The quoted value keeps 80 characters from its start and 30 from its end. The start is the 14
    // characters from ESC to J and 66 of the letter x. The count is taken before escaping, which
    // turns each control character into six characters.
    QCOMPARE(told.error,
             QStringLiteral("orvanta-render: «%1» non è un file di grafici di Orvanta: è del formato «%2…%3».\n")
                 .arg(file("hostile.orvanta"), QStringLiteral("\\u001B]0;TITLE\\u0007\\u001B[2J") + QString(66, u'x'),
                      QString(30, u'x')));
}

// --example NAME is a --plot of the example's numbers; --list-examples names them all.
void OrvantaRenderTest::examplesArePlotsOfTheirValues()
{
    const QSize size(640, 400);
    const Run list = run({ "--list-examples" });
    QCOMPARE(list.exitCode, 0);
    for (const Examples::Example &example : Examples::all()) {
        // A line of the list is the name, a tab and the title. The name is what --example takes,
        // so it stays free of translation, while the title is text to read.
        QVERIFY(list.output.contains(QByteArray(example.name) + '\t' + Examples::title(example).toUtf8()));
        const Run cli = run({ "--size", sizeArgument(size), "--example", example.name, "-o", file("example.png") });
        QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));
        // One plot alone takes the first colour, 12, and the default factor of a 640x400 picture,
        // 400 / 640 = 0.625, which windowPicture() works out in the same way.
        QCOMPARE(pixels(QImage(file("example.png"))),
                 pixels(windowPicture(size, { Examples::values(example) }, { 12 }).image(1)));
    }
    const Run unknown = run({ "--example", "plutone", "-o", file("example.png") });
    QCOMPARE(unknown.exitCode, 1);
    // Only the beginning is compared, up to the end of the first line, so what follows the message
    // does not matter here.
    QVERIFY(unknown.error.startsWith(
        QStringLiteral("orvanta-render: --example: «plutone» non è un esempio (--list-examples li elenca)\n")));
}

// --view direction writes a row for each point of the plot, its α and the direction atan2(YP, XP)
// of P without a jump at 360, and tells the backward stretches: Mars over three years has one.
void OrvantaRenderTest::theDirectionFromOIsWrittenAsNumbers()
{
    const Run cli = run({ "--example", "marte-tre-anni", "--view", "direction", "-o", file("marte.csv") });
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));
    QCOMPARE(cli.output.count("Moto retrogrado"), 1);
    // One backward stretch has two stationary points, one where the motion turns back and one
    // where it turns forward again.
    QCOMPARE(cli.output.count("Punto stazionario"), 2);
    QVERIFY(cli.output.startsWith("Periodo sinodico: 2.13531 giri, 779.93 giorni"));

    QFile csv(file("marte.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    QCOMPARE(rows.front(), QByteArray("alpha,lambda,elongation"));
    // The result of named() is used without a check, so the example must keep this name; the
    // command above asks for it by the same one.
    const CurveParameters p = Examples::values(*Examples::named(QStringLiteral("marte-tre-anni")));
    // Works out the same points in this process to compare with the rows. The scale uses 1080 /
    // 1920 = 0.5625, the factor of the default picture size, because the command gives no --size.
    std::vector<CurvePoint> points;
    (void)compoundCurvePoints(p, plotScale(p, 1080.0 / 1920.0),
                              [&](const CurvePoint &point) { points.push_back(point); });
    // Two rows more than points: the header, and the empty piece that split() gives after the last
    // line feed. For 100 points there are 102 pieces.
    QCOMPARE(rows.size(), qsizetype(points.size()) + 2);
    QVERIFY(rows.back().isEmpty());
    double previous = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The index is one ahead of the point's because row 0 is the header.
        const QList<QByteArray> cells = rows[qsizetype(i) + 1].split(',');
        QCOMPARE(cells.size(), 3);
        QVERIFY(std::abs(cells[0].toDouble() - points[i].A1) < 1e-9);
        const double lambda = cells[1].toDouble();
        // remainder() brings the difference to the nearest multiple of a full turn, so the number
        // of turns in lambda does not count: 370 degrees against an atan2 of 10 degrees leaves 0.
        // What is left must be rounding error only.
        const double apart = std::remainder(lambda * M_PI / 180.0 - std::atan2(points[i].YP, points[i].XP), 2 * M_PI);
        QVERIFY2(std::abs(apart) < 1e-9, qPrintable(QString::number(i)));
        // The check before this one accepts whole turns, so this is the one that catches a jump
        // from 360 to 0: neighbouring rows must lie less than 5 degrees apart. The first row has
        // no neighbour.
        QVERIFY(i == 0 || std::abs(lambda - previous) < 5.0);
        previous = lambda;
        QVERIFY(cells[2].toDouble() >= 0.0 && cells[2].toDouble() <= 180.0);
    }

    const Run picture = run({ "--sample", "--view", "direction", "-o", file("x.png") });
    // The directions are numbers, so an extension of a picture is refused as a wrong argument,
    // with status 1.
    QCOMPARE(picture.exitCode, 1);
    QVERIFY(picture.error.contains("con --view direction il file è un .csv"));
}

void OrvantaRenderTest::otherFormatsDrawThePictureAgain_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("scale");

    // The scale changes the number of pixels and so is tried on PNG files only; the vector formats
    // run at 1.
    QTest::newRow("PNG at 2×") << "plot.png" << 2;
    QTest::newRow("PNG at 4×") << "plot.png" << 4;
    QTest::newRow("SVG") << "plot.svg" << 1;
    QTest::newRow("PDF") << "plot.pdf" << 1;
}

// The larger PNG files and the vector files are the picture's own, drawn again at the scale
// or as the polylines of the vector devices.
void OrvantaRenderTest::otherFormatsDrawThePictureAgain()
{
    QFETCH(QString, name);
    QFETCH(int, scale);

    const QSize size(400, 300);
    const std::vector<CurveParameters> plots { sample, { 100.0, 30.0, 40.0, 40.0, 5.0 } };
    const QStringList arguments { "--size", sizeArgument(size), "--scale", QString::number(scale), "-o", file(name) };
    const Run cli = run(arguments + plotArguments(plots));
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));
    QFile written(file(name));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();

    const PlotPicture picture = windowPicture(size, plots, { 12, 13 });
    // The picture is captured by reference and outlives the calls below. The vector writers take a
    // painting function because they supply the painter for their own device.
    const auto paint = [&picture](QPainter &painter) { picture.paint(painter); };
    // formatOf() is dereferenced unchecked, so a new row needs a name with an extension that it
    // knows.
    switch (*PictureFile::formatOf(name)) {
    case PictureFile::Format::Png: {
        const QImage image = QImage::fromData(bytes);
        // The picture's size times the scale: 400x300 at 2 gives 800x600. The next line compares
        // with the picture drawn at that scale, so an enlarged copy of the small image would not
        // pass.
        QCOMPARE(image.size(), size * scale);
        QCOMPARE(pixels(image), pixels(picture.image(scale)));
        break;
    }
    case PictureFile::Format::Svg:
        // Both files go through the same renderer, so differences in the text of the SVG that do
        // not show in the drawing are accepted.
        QCOMPARE(rendered(bytes, size), rendered(PictureFile::svg(size, QStringLiteral("Orvanta"), paint), size));
        break;
    case PictureFile::Format::Pdf: {
        // The same file, but for the moment it was made.
        static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
        // The program and the test make their files at different moments, so the date is cut out
        // of both. Latin-1 gives one character for each byte, so the rest is still compared byte
        // by byte, binary parts included.
        const auto undated = [](const QByteArray &pdf) { return QString::fromLatin1(pdf).remove(date); };
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(undated(bytes), undated(PictureFile::pdf(size, QStringLiteral("Orvanta"), paint)));
        break;
    }
    }
}

void OrvantaRenderTest::exitStatusesAndMessages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("written");

    // OUT stands for the file to write, DIR for its folder.
    const auto refused = [](const QString &why) { return QStringLiteral("orvanta-render: ") + why + u'\n' + usage; };
    // Closes the messages of the rows with status 2, after the lines about the refused plots.
    const QString nothingWritten = QStringLiteral("orvanta-render: nessun file scritto\n");
    // The index is the plot's place on the command line counted from 1, and plots that are
    // accepted count too.
    const auto plot = [](int index, const char *message) {
        return QStringLiteral("orvanta-render: grafico %1: %2\n").arg(index).arg(QString::fromUtf8(message));
    };

    QTest::newRow("a picture") << QStringList { "--sample", "-o", "OUT" } << 0 << QString() << true;
    // Covers the ways to write a number that must be taken: a capital or small E, a plus sign in
    // the exponent, and no digit before the point.
    QTest::newRow("numbers with a point and exponents")
        << QStringList { "--plot", "1.496E8,1.4957e+8,3844000.0,.3838E7,13.421911", "-o", "OUT" } << 0 << QString()
        << true;
    // 16384 is the last side allowed, and 16385 is refused further down. The other side is only 4,
    // which keeps the image small in memory.
    QTest::newRow("the largest picture a side")
        << QStringList { "--size", "16384x4", "--sample", "-o", "OUT" } << 0 << QString() << true;

    QTest::newRow("not a number") << QStringList { "--plot", "1,2,x,4,5", "-o", "OUT" } << 1
                                  << refused("--plot: «x» non è un numero") << false;
    // A decimal comma splits a number in two, so these five numbers arrive as six pieces: 149, 6E6
    // and four more. Too many pieces bring the hint about the decimal point; too few, as in the
    // row with four numbers, do not.
    QTest::newRow("a decimal comma") << QStringList { "--plot", "149,6E6,149.57E6,3.844E6,3.838E6,13.421911", "-o",
                                                      "OUT" }
                                     << 1
                                     << refused("--plot vuole cinque numeri separati da virgole, con il punto "
                                                "come separatore decimale (7.2, non 7,2): "
                                                "«149,6E6,149.57E6,3.844E6,3.838E6,13.421911»")
                                     << false;
    QTest::newRow("a decimal comma in the period")
        << QStringList { "--plot", "200,100,50,25,7,2", "-o", "OUT" } << 1
        << refused("--plot vuole cinque numeri separati da virgole, con il punto come separatore decimale (7.2, "
                   "non 7,2): «200,100,50,25,7,2»")
        << false;
    QTest::newRow("four numbers") << QStringList { "--plot", "1,2,3,4", "-o", "OUT" } << 1
                                  << refused("--plot vuole cinque numeri separati da virgole: «1,2,3,4»") << false;
    // A value of thousands of characters is quoted by its beginning and its end.
    QTest::newRow("a long value quoted in part")
        << QStringList { "--plot", "1,2," + QString(5000, u'7') + "x,4,5", "-o", "OUT" } << 1
        << refused("--plot: «" + QString(80, u'7') + u'…' + QString(29, u'7') + "x» non è un numero") << false;
    // The largest double is about 1.8e308, so 1E400 overflows and is reported as no number instead
    // of being taken as infinity.
    QTest::newRow("too large for a double") << QStringList { "--plot", "1E400,1,1,1,1", "-o", "OUT" } << 1
                                            << refused("--plot: «1E400» non è un numero") << false;
    QTest::newRow("an aspect factor that is no number") << QStringList { "--incr", "0,5", "--sample", "-o", "OUT" } << 1
                                                        << refused("--incr: «0,5» non è un numero") << false;
    QTest::newRow("a missing value") << QStringList { "--sample", "-o" } << 1 << refused("manca il valore di -o")
                                     << false;
    QTest::newRow("an unknown option") << QStringList { "--sample", "--colour", "12", "-o", "OUT" } << 1
                                       << refused("opzione sconosciuta: --colour") << false;
    QTest::newRow("a value for a flag") << QStringList { "--sample=yes", "-o", "OUT" } << 1
                                        << refused("--sample non vuole un valore") << false;
    // The arguments are read in order, and the first that is wrong ends the run: --help after it
    // is not obeyed.
    QTest::newRow("an unknown option before the help")
        << QStringList { "--bogus", "--help" } << 1 << refused("opzione sconosciuta: --bogus") << false;
    // The first argument that is no option is taken as the file of plots, so only the second is
    // out of place. The message is about it alone, although plots.orvanta has not been made
    // either.
    QTest::newRow("a stray argument after a file of plots")
        << QStringList { "--sample", "-o", "OUT", "plots.orvanta", "earth" } << 1
        << refused("argomento inatteso: earth") << false;
    const QString badSize = QStringLiteral("--size vuole LARGHEZZAxALTEZZA, da 1 a 16384 pixel per lato: «%1»");
    // The sizes stand for different errors: a side of 0, one past the limit, a number too large
    // for an int, a negative side, a missing side, letters, and an exponent, which is good for
    // --plot but not here.
    for (const char *size : { "0x1080", "1920x0", "16385x100", "100x99999999999", "-5x5", "1920", "axb", "1e3x5" })
        QTest::addRow("a size of %s", size) << QStringList { "--size", size, "--sample", "-o", "OUT" } << 1
                                            << refused(badSize.arg(QLatin1StringView(size))) << false;
    QTest::newRow("a scale of 3") << QStringList { "--scale", "3", "--sample", "-o", "OUT" } << 1
                                  << refused("--scale vuole 1, 2 o 4: «3»") << false;
    QTest::newRow("a line width of 4") << QStringList { "--line-width", "4", "--sample", "-o", "OUT" } << 1
                                       << refused("--line-width vuole un numero intero da 1 a 3: «4»") << false;
    // Each option is valid alone, but 8193 times 2 is 16386, just past 16384. The limit holds for
    // the pixels written and not only for the size asked for.
    QTest::newRow("a scaled picture too large")
        << QStringList { "--size", "8193x10", "--scale", "2", "--sample", "-o", "OUT" } << 1
        << refused("--size per --scale supera 16384 pixel per lato") << false;
    QTest::newRow("no plot")
        << QStringList { "-o", "OUT" } << 1
        << refused("manca il grafico: --plot MAG1,MIN1,MAG2,MIN2,PR, --sample, --example NOME o un file di grafici")
        << false;
    QTest::newRow("no file") << QStringList { "--sample" } << 1 << refused("manca il file da scrivere: -o FILE")
                             << false;
    QTest::newRow("an unknown extension") << QStringList { "--sample", "-o", "curva.jpg" } << 1
                                          << refused("-o: «curva.jpg» non finisce in .png, .svg o .pdf") << false;

    // From here on the arguments are well formed, and it is the values of the plot that are
    // refused: status 2, the plot's place, and no usage text.
    QTest::newRow("the first range check")
        << QStringList { "--plot", "3e9,1,1,1,5", "-o", "OUT" } << 2
        << plot(1, "Valori fuori CAMPO1-Diminuire gli ASSI Maggiori") + nothingWritten << false;
    // The major semi-axes are the first and third numbers, 5 and -5, with the sum 0 that leaves
    // the plot without a scale.
    QTest::newRow("major semi-axes that add up to 0")
        << QStringList { "--plot", "5,1,-5,1,5", "-o", "OUT" } << 2
        << plot(1, "La somma degli ASSI Maggiori è zero: il grafico non ha una scala") + nothingWritten << false;
    for (const char *incr : { "0", "-1", "-0" })
        QTest::addRow("an aspect factor of %s", incr)
            << QStringList { "--incr", incr, "--sample", "-o", "OUT" } << 1
            << refused(QStringLiteral("--incr vuole un numero maggiore di 0: «%1»").arg(QLatin1StringView(incr)))
            << false;
    // The factors are greater than 0 and so pass the check of the rows above, but they make a
    // height that cannot be drawn. That counts as a wrong --incr, with status 1, and the message
    // names the first plot affected.
    for (const char *incr : { "1e-300", "1e300" })
        QTest::addRow("an aspect factor of %s", incr)
            << QStringList { "--sample", "--plot", "200,100,50,25,5", "--incr", incr, "-o", "OUT" } << 1
            << refused(QStringLiteral("--incr: con il fattore d'aspetto %1 il grafico 1 ha un'altezza che non si "
                                      "può disegnare")
                           .arg(QLatin1StringView(incr)))
            << false;
    // No --incr is given, so the factor comes from the size: 1 / 16384 = 6.10352e-05. The message
    // names that number although the user never typed it.
    QTest::newRow("a long, thin picture of a tiny plot")
        << QStringList { "--size", "16384x1", "--plot", "1e-38,1,1e-38,1,5", "-o", "OUT" } << 1
        << refused(QStringLiteral("--incr: con il fattore d'aspetto 6.10352e-05 il grafico 1 ha un'altezza che non "
                                  "si può disegnare"))
        << false;
    // -o is the short form of --output, and the message uses the long name whichever form was
    // typed.
    QTest::newRow("a file named twice") << QStringList { "--sample", "-o", "OUT", "-o", "OUT" } << 1
                                        << refused("--output si dà una volta sola") << false;
    QTest::newRow("a size given twice") << QStringList { "--size", "10x10", "--sample", "--size", "20x20", "-o", "OUT" }
                                        << 1 << refused("--size si dà una volta sola") << false;
    // The help says so of every option but the plots', a film's as well.
    QTest::newRow("a film's number given twice")
        << QStringList { "--sample", "--sweep", "PR=1:5", "--frames", "10", "--frames", "20", "-o", "OUT" } << 1
        << refused("--frames si dà una volta sola") << false;
    QTest::newRow("a period of 0") << QStringList { "--plot", "200,100,50,25,0", "-o", "OUT" } << 2
                                   << plot(1, "Il Periodo di Rivoluzione deve essere maggiore di zero") + nothingWritten
                                   << false;
    QTest::newRow("too many points") << QStringList { "--plot", "200,100,50,25,1e-9", "-o", "OUT" } << 2
                                     << plot(1, "Periodo di Rivoluzione fuori CAMPO: troppi punti da tracciare")
            + nothingWritten << false;
    // The plots are all checked before anything is drawn: both bad ones are reported, as 1 and 3,
    // and the good one between them does not get a picture written.
    QTest::newRow("every refused plot, by its place")
        << QStringList { "--plot", "3e9,1,1,1,5", "--sample", "--plot", "200,100,50,25,-1", "-o", "OUT" } << 2
        << plot(1, "Valori fuori CAMPO1-Diminuire gli ASSI Maggiori")
            + plot(3, "Il Periodo di Rivoluzione deve essere maggiore di zero") + nothingWritten
        << false;

    // A curve stopped on the way differs from a refused one: the picture is written, the status is
    // 3, and a second line says that the curve goes only as far as it was traced.
    QTest::newRow("the second range check")
        << QStringList { "--sample", "--plot", plotArgument(stopped), "-o", "OUT" } << 3
        << plot(2, "Valori fuori CAMPO2-Diminuire gli ASSI Maggiori")
            + QStringLiteral("orvanta-render: l'immagine è scritta in «OUT» con la curva fin dove è stata tracciata\n")
        << true;
    // A folder is said to be one, whatever its name ends in, and whether a picture or a film
    // was asked for.
    const QString aFolder = QStringLiteral("orvanta-render: Impossibile salvare «DIR»: è una cartella, non un file\n");
    QTest::newRow("a folder without an extension") << QStringList { "--sample", "-o", "DIR" } << 4 << aFolder << false;
    QTest::newRow("a film into a folder")
        << QStringList { "--sample", "--animate", "-o", "DIR" } << 4 << aFolder << false;
    // The name ends in .png and so passes the check of the extension; that it is a folder is found
    // afterwards. The test function makes this folder before the run.
    QTest::newRow("a folder named as a picture")
        << QStringList { "--sample", "-o", "DIR/folder.png" } << 4
        << QStringLiteral("orvanta-render: Impossibile salvare «DIR/folder.png»: è una cartella, non un file\n")
        << false;
    QTest::newRow("a folder that is not there")
        << QStringList { "--sample", "-o", "DIR/no/such/folder/x.png" } << 4
        << QStringLiteral("orvanta-render: Impossibile salvare «DIR/no/such/folder/x.png»: "
                          "la cartella non esiste\n")
        << false;
}

void OrvantaRenderTest::exitStatusesAndMessages()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QFETCH(bool, written);

    const QString out = file("plot.png");
    // Puts the real paths in place of OUT and DIR, in the arguments and in the expected message
    // alike. It replaces these letters wherever they stand, so a new row must not use them in
    // capitals for something else.
    const auto placed = [&](QString text) {
        return text.replace(QStringLiteral("OUT"), out).replace(QStringLiteral("DIR"), m_folder.path());
    };
    for (QString &argument : arguments)
        argument = placed(argument);
    // A folder with a picture's name, for the arguments that name it.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("folder.png")));
    const Run cli = run(arguments);
    // The messages are compared before the status, because a wrong message tells more about what
    // went wrong than a wrong number.
    QCOMPARE(cli.error, placed(error));
    QCOMPARE(cli.exitCode, exitCode);
    QVERIFY(cli.output.isEmpty());
    // Checked in both directions: a file must be there when the row says so, and must not be there
    // after a refusal.
    QCOMPARE(QFile::exists(out), written);
    if (written)
        QVERIFY(!QImage(out).isNull());
}

// A user whose locale writes "200,5" still writes "200.5" on the command line, as scripts do.
void OrvantaRenderTest::numbersTakeAPointInAnItalianSession()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks the other two, but setting all three leaves no value of the tester's own
    // session in play.
    for (const char *variable : { "LC_ALL", "LC_NUMERIC", "LANG" })
        environment.insert(QLatin1StringView(variable), QStringLiteral("it_IT.UTF-8"));
    const Run cli = run({ "--plot", "200.5,100.25,5E1,2.5e1,5.5", "--incr", "0.5", "-o", file("plot.png") },
                        environment);
    QVERIFY2(cli.exitCode == 0, qPrintable(cli.error));
    QVERIFY(!QImage(file("plot.png")).isNull());
}

void OrvantaRenderTest::aFileThatWasThereStaysWhenNothingIsWritten_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("fileSizeLimit"); // 0: none
    QTest::addColumn<int>("exitCode");

    // The three rows fail at different stages: a plot out of range, arguments that are wrong, and
    // a write that the system breaks off.
    QTest::newRow("a refused plot") << QStringList { "--plot", "3e9,1,1,1,5" } << 0 << 2;
    QTest::newRow("wrong arguments") << QStringList { "--sample", "--scale", "3" } << 0 << 1;
    // The system refuses to write past 1000 bytes: the write fails halfway through the file.
    QTest::newRow("a write that fails") << QStringList { "--sample" } << 1000 << 4;
}

// The file to be written holds a picture from before: a run that writes nothing, or fails
// to write, leaves it as it was, and leaves nothing else behind.
void OrvantaRenderTest::aFileThatWasThereStaysWhenNothingIsWritten()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, fileSizeLimit);
    QFETCH(int, exitCode);

    const QString out = file("plot.png");
    // The old file differs from what the runs would write, being 20x10 pixels, so a replaced file
    // would be noticed.
    const QByteArray before = PictureFile::png(windowPicture(QSize(20, 10), { sample }, { 12 }).image(1));
    QVERIFY(before.size() < 1000);
    QVERIFY(FileWriter::write(out, before).ok());

    // The limit is captured by value. The function runs in the child only, so the test process can
    // still write files of any length.
    const auto limitFileSize = [fileSizeLimit] {
        // Ignored, the signal that the limit raises lets the write fail instead of ending the program.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sets the soft and the hard limit alike, so the program cannot raise it again. The limit
        // and the ignored signal both stay in force when the child becomes orvanta-render.
        const rlimit limit { rlim_t(fileSizeLimit), rlim_t(fileSizeLimit) };
        setrlimit(RLIMIT_FSIZE, &limit);
    };
    // An empty function makes run() set no modifier at all, so the rows with 0 run without a limit
    // instead of with a limit of 0 bytes.
    const Run cli = run(arguments << QStringLiteral("-o") << out, QProcessEnvironment::systemEnvironment(),
                        fileSizeLimit > 0 ? std::function<void()>(limitFileSize) : std::function<void()>());
    QVERIFY2(cli.exitCode == exitCode, qPrintable(cli.error));
    QFile kept(out);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), before);
    // The old content alone is not enough: a temporary file, even a hidden one, would appear in
    // this list.
    QCOMPARE(filesIn(m_folder), QStringList { "plot.png" });
}

// "-o -" writes the PNG file to standard output, the same as to a file, and only that; a
// standard output that takes no more is said so.
void OrvantaRenderTest::writesPngToStandardOutput()
{
    // Kept constant and copied for each run, because << would add the output option of one run to
    // the next.
    const QStringList arguments { "--size", "640x360", "--plot", "200,100,50,25,5", "--sample" };
    const Run toFile = run(QStringList(arguments) << "-o" << file("plot.png"));
    QCOMPARE(toFile.exitCode, 0);
    const Run toOutput = run(QStringList(arguments) << "-o"
                                                    << "-");
    QCOMPARE(toOutput.exitCode, 0);
    // Nothing but the PNG is told on either stream, so the output can be piped into another
    // program as it is.
    QCOMPARE(toOutput.error, QString());
    QFile written(file("plot.png"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray png = written.readAll();
    // Byte for byte the same file, so the two ways of writing share more than the picture: the
    // compression and the other parts of the PNG agree as well.
    QCOMPARE(toOutput.output, png);
    // /dev/stdout is standard output, whatever that is: a pipe here, never a file put in its place.
    const Run toDevice = run(QStringList(arguments) << "-o"
                                                    << "/dev/stdout");
    QCOMPARE(toDevice.exitCode, 0);
    // A program that replaced the target by renaming a new file over it would leave this pipe
    // empty.
    QCOMPARE(toDevice.output, png);
    QCOMPARE(filesIn(m_folder), QStringList { "plot.png" });

    // run() collects standard output through a pipe, so this case sets up its own process. Writing
    // to /dev/full fails with "no space left on device", as on a full disk.
    QProcess full;
    full.setStandardOutputFile(QStringLiteral("/dev/full"));
    full.start(QStringLiteral(ORVANTA_RENDER),
               QStringList(arguments) << "-o"
                                      << "-");
    QVERIFY(full.waitForFinished(60000));
    QCOMPARE(full.exitCode(), 4);
    QCOMPARE(
        QString::fromUtf8(full.readAllStandardError()),
        QStringLiteral("orvanta-render: impossibile scrivere sullo standard output: non c'è più spazio sul disco\n"));
}

void OrvantaRenderTest::runsWithoutADisplayAndLoadsNoPlatform_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("options");
    // Of the libraries that a still PNG file does without, those this file loads.
    QTest::addColumn<QStringList>("loads");
    const QStringList vectors { "libQt6Gui", "libQt6Svg", "orvanta-render-vectors" };
    QTest::newRow("PNG") << "plot.png" << QStringList {} << QStringList {};
    QTest::newRow("SVG") << "plot.svg" << QStringList {} << vectors;
    QTest::newRow("PDF") << "plot.pdf" << QStringList {} << vectors;
    // The small size and the low frame rate keep the encoding short; which libraries are loaded
    // does not depend on them.
    QTest::newRow("a film") << "moto.gif" << QStringList { "--animate", "--size", "64x36", "--fps", "5" }
                            << QStringList {
                                   "libQt6Gui", "orvanta-render-films", "orvanta-movie-encoders", "libgif", "libwebp",
                                   "libavcodec"
                               };
}

// No display, no platform named: orvanta-render writes its file all the same. For a still
// picture, the loader's own account of what it loads names no plugin of Qt's, a platform least
// of all, and QtGui and QtSvg are loaded for a vector file only: a PNG file is made with QtCore.
// A film loads the films' module and the encoders, which nothing else loads.
void OrvantaRenderTest::runsWithoutADisplayAndLoadsNoPlatform()
{
    QFETCH(QString, name);
    QFETCH(QStringList, options);
    QFETCH(QStringList, loads);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *variable : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1StringView(variable));
    // Makes the dynamic loader of glibc report on standard error the files it opens. The trace
    // lands in cli.error with the program's own messages, so that text cannot be expected to be
    // empty here.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const Run cli = run(QStringList { "--sample" } + options + QStringList { "-o", file(name) }, environment);
    QCOMPARE(cli.exitCode, 0);
    // Guards the checks below. With no trace at all, each "is not loaded" check would pass without
    // having looked at anything.
    QVERIFY2(cli.error.contains(QStringLiteral("libQt6Core")), "the loader said nothing");
    for (const char *library : { "libQt6Gui", "libQt6Svg", "orvanta-render-vectors", "orvanta-render-films",
                                 "orvanta-movie-encoders", "libgif", "libwebp", "libavcodec" }) {
        const QString named = QLatin1StringView(library);
        // For a film libQt6Svg is not checked either way. For the others the test is an equality,
        // so it fails both when a listed library is missing and when an unlisted one is loaded.
        if (named != u"libQt6Svg" || !options.contains(u"--animate"))
            QVERIFY2(cli.error.contains(named) == loads.contains(named), library);
    }
    QFile written(file(name));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // Of the three rows only the film has options, so this tells it apart. The check for plugins
    // below is for still pictures only.
    if (!options.isEmpty()) {
        QVERIFY(bytes.startsWith("GIF89a"));
        return;
    }
    QVERIFY2(!cli.error.contains(QStringLiteral("/plugins/")), qPrintable(cli.error));
    if (name.endsWith(u".png"))
        QCOMPARE(QImage::fromData(bytes).size(), QSize(1920, 1080));
    else
        QVERIFY(bytes.size() > 10000);
}

// A copy of the program alone, laid out as installed (bin/ beside an empty libexec/orvanta/),
// without the library it opens for vector files: PNG files as ever, and for SVG and PDF a
// message that names what is missing there, with nothing written. That library lying in the
// working folder, and the environment naming that folder as the one for modules, change
// nothing: the program loads code only from its own module folder.
void OrvantaRenderTest::withoutItsVectorLibraryOnlyPngIsWritten()
{
    // A folder of its own, apart from m_folder, because the program is copied into it and looks
    // for its modules relative to where it lies.
    QTemporaryDir alone;
    QVERIFY(QDir(alone.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(alone.path()).mkpath(QStringLiteral("libexec/orvanta")));
    QVERIFY(QDir(alone.path()).mkpath(QStringLiteral("working")));
    const QString program = alone.filePath(QStringLiteral("bin/orvanta-render"));
    QVERIFY(QFile::copy(QStringLiteral(ORVANTA_RENDER), program));
    const QString module = QStringLiteral("orvanta-render-vectors.so");
    // The module is found from the built program by the same layout as when installed: bin/ beside
    // libexec/orvanta/.
    const QString built = QFileInfo(QStringLiteral(ORVANTA_RENDER)).absolutePath()
        + QStringLiteral("/../libexec/orvanta/");
    QVERIFY(QFile::copy(built + module, alone.filePath(QStringLiteral("working/")) + module));
    // run() has no way to choose the working folder or another program, so this case starts its
    // own process. The copy of the module lies in that working folder, where "." in the variable
    // points.
    const auto runAlone = [&program, &alone](const QString &output) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVANTA_MODULE_DIR"), QStringLiteral("."));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(alone.filePath(QStringLiteral("working")));
        process.start(program, { QStringLiteral("--sample"), QStringLiteral("-o"), output });
        process.waitForFinished(60000);
        return Run { process.exitCode(), {}, QString::fromUtf8(process.readAllStandardError()) };
    };

    const Run png = runAlone(file(QStringLiteral("plot.png")));
    // The PNG file comes first: it shows that the copied program runs in this layout, so the
    // failures below are due to the module and not to the copy.
    QCOMPARE(png.exitCode, 0);
    QCOMPARE(QImage(file(QStringLiteral("plot.png"))).size(), QSize(1920, 1080));
    for (const char *name : { "plot.svg", "plot.pdf" }) {
        const Run vectors = runAlone(file(QLatin1StringView(name)));
        QCOMPARE(vectors.exitCode, 4);
        QVERIFY2(vectors.error.startsWith(
                     QStringLiteral("orvanta-render: impossibile caricare la libreria dei file vettoriali: ")),
                 qPrintable(vectors.error));
        // The path in the message must be the one under libexec/orvanta/. Had the program tried
        // the working folder, another path would stand there, or the file would have been written.
        QVERIFY2(vectors.error.contains(alone.filePath(QStringLiteral("libexec/orvanta/")) + module),
                 qPrintable(vectors.error));
        QVERIFY(vectors.error.endsWith(u'\n'));
        QVERIFY(!QFile::exists(file(QLatin1StringView(name))));
    }
}

void OrvantaRenderTest::theHelpIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // An empty LANGUAGE asks for no translation and gives Italian, the language the messages are
    // written in.
    QTest::newRow("italian") << QString() << QStringLiteral("it.txt");
    QTest::newRow("english") << QStringLiteral("en") << QStringLiteral("en.txt");
}

// --help, made from the table of options, byte for byte the text it was when it was written
// out by hand.
void OrvantaRenderTest::theHelpIsTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // This local variable hides the method file() inside the function. It is opened without text
    // mode, so the comparison at the end is of the exact bytes.
    QFile file(QStringLiteral(ORVANTA_HELP_TEXTS "/") + expected);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set in both rows, so a LANGUAGE from the tester's session has no effect; LC_ALL fixes the
    // rest of the locale and keeps the output in UTF-8.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Run help = run({ "--help" }, environment);
    QCOMPARE(help.exitCode, 0);
    QCOMPARE(help.error, QString());
    QCOMPARE(help.output, file.readAll());
}

// Supplies main() for the test program. The class with Q_OBJECT is defined in a .cpp file, so the
// code that moc makes for it has to be included after it, as the next line does.
ORVANTA_TEST_MAIN(OrvantaRenderTest)
#include "tst_orvantarender.moc"
