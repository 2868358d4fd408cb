// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/examples.h"
#include "render/renderarguments.h"

#include <QTest>

#include <vector>

// Runs command lines of orvanta-render through readArguments and checks which half of the returned
// variant comes back: a RenderRequest to draw, or an ArgumentsAnswer holding text and an exit
// status. Most tests are pairs, where a _data slot fills a table with arguments and expected
// values and its partner fetches one row at a time and compares. The whole class runs under an
// Italian default locale, set before the first test and replaced by the C locale after the last,
// so every number with a decimal point also tests independence from the locale. Nothing is drawn
// and no file named in the arguments is opened here.
Q_DECLARE_METATYPE(std::vector<CurveParameters>)
Q_DECLARE_METATYPE(PictureFile::Format)

namespace {

// Puts the program's name in front, since readArguments takes the whole command line with the
// program at index 0. The rows can then list just what a user would type after it.
std::variant<RenderRequest, ArgumentsAnswer> read(QStringList arguments)
{
    arguments.prepend(QStringLiteral("orvanta-render"));
    return readArguments(arguments);
}

// The expected value of several spellings, among them "200.0,100,50,25,5" and the same numbers
// with exponents. The turns, a sixth value, are left at their default; rows that ask for turns
// write out all six.
const CurveParameters small { 200.0, 100.0, 50.0, 25.0, 5.0 };

} // namespace

// The arguments of orvanta-render read into the picture they ask for, whatever the locale of
// the user: a point is the decimal separator, as shells and scripts write numbers.
class RenderArgumentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // Qt Test pairs a slot with the one of the same name plus _data, and runs the test once for
    // each row. Renaming one without the other breaks the pair.
    void readsThePictureAskedFor_data();
    void readsThePictureAskedFor();
    void takesExamplesAndAFileOfPlots();
    void helpAndVersionGoBeforeTheValues_data();
    void helpAndVersionGoBeforeTheValues();
    void readsTheFilmAskedFor_data();
    void readsTheFilmAskedFor();
    void refusesFilmOptionsThatDoNotFit_data();
    void refusesFilmOptionsThatDoNotFit();
    void theHelpNamesTheColoursAsTheUserSeesThem();
};

// A locale whose decimal separator is the comma, as the user's would be.
void RenderArgumentsTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
}

// Sets the C locale, not the one in force before initTestCase.
void RenderArgumentsTest::cleanupTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// Column names and types must match the QFETCH calls of the test exactly, as Qt Test looks them up
// by name and checks the type at run time.
void RenderArgumentsTest::readsThePictureAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::vector<CurveParameters>>("plots");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("incr");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("output");
    QTest::addColumn<PictureFile::Format>("format");

    using Plots = std::vector<CurveParameters>;
    const auto png = PictureFile::Format::Png;
    // With no --incr the expected value is height over width, here 1080 / 1920 = 0.5625. The next
    // row has 600 / 800 = 0.75, so the default follows the size asked for.
    QTest::newRow("the defaults") << QStringList { "--sample", "-o", "x.png" } << Plots { sampleParameters }
                                  << QSize(1920, 1080) << 1080.0 / 1920.0 << 1 << "x.png" << png;
    QTest::newRow("circles stay round at any size")
        << QStringList { "--size", "800x600", "--sample", "-o", "x.png" } << Plots { sampleParameters }
        << QSize(800, 600) << 0.75 << 1 << "x.png" << png;
    // Here --incr 0.55 wins over the 480 / 640 = 0.75 that the size alone would give. The capitals
    // in "curva.PDF" still select Pdf, while the output name keeps its spelling.
    QTest::newRow("every option") << QStringList { "--size",   "640x480",  "--incr", "0.55",
                                                   "--scale",  "4",        "--plot", "200.0,100,50,25,5",
                                                   "--output", "curva.PDF" }
                                  << Plots { small } << QSize(640, 480) << 0.55 << 4 << "curva.PDF"
                                  << PictureFile::Format::Pdf;
    // A repeated --plot or --sample adds a plot each time, duplicates included, and the two
    // options share one order.
    QTest::newRow("plots in the order given")
        << QStringList { "--plot", "200,100,50,25,5", "--sample", "--plot", "1,2,3,4,5", "--sample", "-o", "x.svg" }
        << Plots { small, sampleParameters, { 1, 2, 3, 4, 5 }, sampleParameters } << QSize(1920, 1080) << 0.5625 << 1
        << "x.svg" << PictureFile::Format::Svg;
    // The first plot spells out small: 2E2 is 200, 2500e-2 is 25 and .5E1 is 5, with blanks
    // allowed around a number. In the second, 1E-400 is too small for a double and is read as 0
    // instead of being refused.
    QTest::newRow("exponents, signs and blanks")
        << QStringList { "--plot", "2E2, +1e2 ,5.0E+1,2500e-2,.5E1", "--plot", "-1.5,-0.25E-3,1E-400,7.,-.5", "-o",
                         "x.png" }
        << Plots { small, { -1.5, -0.25e-3, 0.0, 7.0, -0.5 } } << QSize(1920, 1080) << 0.5625 << 1 << "x.png" << png;
    // The output "-" has no extension to choose a format by, and the expected format is Png.
    QTest::newRow("a negative first number is a value, not an option")
        << QStringList { "--plot", "-200,100,50,25,5", "-o", "-" } << Plots { { -200, 100, 50, 25, 5 } }
        << QSize(1920, 1080) << 0.5625 << 1 << "-" << png;
    QTest::newRow("values after =, one dash or two")
        << QStringList { "--plot=200,100,50,25,5", "-size=10x20", "-incr", "2", "-o=x.png" } << Plots { small }
        << QSize(10, 20) << 2.0 << 1 << "x.png" << png;
    // The expected 1 / 16384 is a power of two, so a double holds it exactly and the strict
    // comparison in the test can succeed.
    QTest::newRow("a long, thin picture")
        << QStringList { "--size", "16384x1", "--scale", "1", "--sample", "-o", "b.png" } << Plots { sampleParameters }
        << QSize(16384, 1) << 1.0 / 16384.0 << 1 << "b.png" << png;
    // --turns stands before the plots yet reaches both of them, so it can't be applied only to
    // plots read so far or only to the next one. The sample is rebuilt field by field to replace
    // its turns with 3.
    QTest::newRow("the turns of every plot given")
        << QStringList { "--turns", "3", "--plot", "200,100,50,25,5", "--sample", "-o", "x.png" }
        << Plots { { 200, 100, 50, 25, 5, 3 },
                   { sampleParameters.AsseMag1, sampleParameters.AsseMin1, sampleParameters.AsseMag2,
                     sampleParameters.AsseMin2, sampleParameters.PR, 3 } }
        << QSize(1920, 1080) << 0.5625 << 1 << "x.png" << png;
    // The example carries 3 turns of its own, which stay when --turns is absent. The next row
    // replaces them with 100, the highest number accepted.
    QTest::newRow("an example's own turns, unless others are given")
        << QStringList { "--example", "marte-tre-anni", "-o", "x.png" }
        << Plots { { 149.596, 149.575, 227.923, 226.9245, 0.5316836, 3 } } << QSize(1920, 1080) << 0.5625 << 1
        << "x.png" << png;
    QTest::newRow("a hundred turns of it")
        << QStringList { "--example", "marte-tre-anni", "--turns=100", "-o", "x.png" }
        << Plots { { 149.596, 149.575, 227.923, 226.9245, 0.5316836, 100 } } << QSize(1920, 1080) << 0.5625 << 1
        << "x.png" << png;
    // Scale 4 on 16384 pixels a side comes to 65536 a side, and the request is still accepted for
    // Svg.
    QTest::newRow("vectors at any scale")
        << QStringList { "--size", "16384x16384", "--scale", "4", "--sample", "-o", "x.svg" }
        << Plots { sampleParameters } << QSize(16384, 16384) << 1.0 << 4 << "x.svg" << PictureFile::Format::Svg;
}

void RenderArgumentsTest::readsThePictureAskedFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(std::vector<CurveParameters>, plots);
    QFETCH(QSize, size);
    QFETCH(double, incr);
    QFETCH(int, scale);
    QFETCH(QString, output);
    QFETCH(PictureFile::Format, format);

    // A refusal is reported with its own text before std::get is reached, which would throw if the
    // variant held an answer.
    const auto given = read(arguments);
    if (const auto *answer = std::get_if<ArgumentsAnswer>(&given))
        QFAIL(qPrintable(answer->text));
    const RenderRequest &request = std::get<RenderRequest>(given);
    // The counts are compared first because a failed QCOMPARE leaves the function, so the loop
    // below can't index past the end of request.plots.
    QCOMPARE(request.plots.size(), plots.size());
    for (std::size_t i = 0; i < plots.size(); ++i)
        QVERIFY2(request.plots[i] == plots[i], qPrintable(QStringLiteral("plot %1").arg(i + 1)));
    QCOMPARE(request.size, size);
    // Compared with == because QCOMPARE allows a small tolerance between doubles. The 17 digits in
    // the message are enough to tell any two different doubles apart.
    QVERIFY2(request.incr == incr, qPrintable(QString::number(request.incr, 'g', 17)));
    QCOMPARE(request.scale, scale);
    QCOMPARE(request.output, output);
    QCOMPARE(request.format, format);
}

// Examples among the plots, in the order given, and a file of plots, drawn before them.
void RenderArgumentsTest::takesExamplesAndAFileOfPlots()
{
    // The bare argument lands in plotFile, blank included, and adds nothing to plots: four sources
    // are given but three plots are expected. It may also stand between options.
    const auto given = read({ "--example", "venere", "--sample", "--example=saturno", "le mie.orvanta", "-o",
                              "x.png" });
    if (const auto *answer = std::get_if<ArgumentsAnswer>(&given))
        QFAIL(qPrintable(answer->text));
    const RenderRequest &request = std::get<RenderRequest>(given);
    QCOMPARE(request.plotFile, QStringLiteral("le mie.orvanta"));
    QCOMPARE(request.plots.size(), std::size_t(3));
    QVERIFY(request.plots[0] == Examples::values(*Examples::named(QStringLiteral("venere"))));
    QVERIFY(request.plots[1] == sampleParameters);
    QVERIFY(request.plots[2] == Examples::values(*Examples::named(QStringLiteral("saturno"))));

    // A file of plots is enough by itself, with no --plot, --sample or --example, and plots then
    // stays empty.
    const auto alone = read({ "le mie.orvanta", "-o", "x.png" });
    QVERIFY(std::holds_alternative<RenderRequest>(alone));
    QVERIFY(std::get<RenderRequest>(alone).plots.empty());

    // The list of examples is an answer, before any value is checked.
    const auto list = read({ "--size", "0x0", "--list-examples" });
    QVERIFY(std::holds_alternative<ArgumentsAnswer>(list));
    QCOMPARE(std::get<ArgumentsAnswer>(list).exitStatus, 0);
    QVERIFY(std::get<ArgumentsAnswer>(list).text.startsWith(QStringLiteral("terra-luna\t")));
}

void RenderArgumentsTest::helpAndVersionGoBeforeTheValues_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");

    const QString help = QStringLiteral("Uso: orvanta-render [OPZIONE]...");
    // The version macro has to be a string literal, as it is joined to its neighbours at compile
    // time. The closing newline makes the match cover the full first line, so a longer version
    // string would fail.
    const QString version = QStringLiteral("orvanta-render " ORVANTA_VERSION "\n");
    QTest::newRow("--help") << QStringList { "--help" } << help;
    // The size and the plot are both unusable, and -h comes after them. Help must still win, which
    // means values can't be refused while the options are being collected.
    QTest::newRow("-h among wrong values") << QStringList { "--size", "0x0", "--plot", "x", "-h" } << help;
    QTest::newRow("help before the version") << QStringList { "--version", "--help" } << help;
    QTest::newRow("--version") << QStringList { "--version" } << version;
    // No -o is given, so the check for an output must come after the one for --version.
    QTest::newRow("the version with no file") << QStringList { "--sample", "--version" } << version;
}

void RenderArgumentsTest::helpAndVersionGoBeforeTheValues()
{

    QFETCH(QStringList, arguments);
    QFETCH(QString, text);

    const auto given = read(arguments);
    const auto *answer = std::get_if<ArgumentsAnswer>(&given);
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, 0);
    // Compares just the beginning, so the rest of the help can change without touching this table.
    QVERIFY2(answer->text.startsWith(text), qPrintable(answer->text));
}

void RenderArgumentsTest::readsTheFilmAskedFor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("sweep");
    QTest::addColumn<QSize>("size");
    // Frames a second, degrees a second, plays, frames of a sweep.
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<int>("number");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");

    // A film starts from 960x540, not the 1920x1080 of a still picture. The columns number, from
    // and to are fillers in rows without a sweep, since the test skips them there.
    QTest::newRow("the motion with its defaults")
        << QStringList { "--sample", "--animate", "-o", "m.gif" } << false << QSize(960, 540)
        << QList<int> { 30, 18, 0, 100 } << 4 << 0.0 << 0.0;
    QTest::newRow("the motion as asked")
        << QStringList { "--sample", "--animate", "--fps",  "60",    "--speed", "180",
                         "--loop",   "2",         "--size", "64x48", "-o",      "M.MP4" }
        << false << QSize(64, 48) << QList<int> { 60, 180, 2, 100 } << 4 << 0.0 << 0.0;
    // PR is expected as number 4, the last of five counted from 0 in the order MAG1, MIN1, MAG2,
    // MIN2, PR. The name f-%04d.png makes a film of numbered frames although it ends in .png.
    QTest::newRow("a sweep of PR into numbered frames")
        << QStringList { "--sample", "--sweep", "PR=1:20", "--frames", "200", "-o", "f-%04d.png" } << true
        << QSize(960, 540) << QList<int> { 30, 18, 0, 200 } << 4 << 1.0 << 20.0;
    // The longer name assemin2, in small letters, gives number 3, the same place as MIN2. The
    // range may run downwards: 2.5E1 to -1e1 is 25 to -10.
    QTest::newRow("a sweep down, by the plot's own name, with exponents")
        << QStringList { "--plot", "200,100,50,25,5", "--sweep", "assemin2=2.5E1:-1e1", "-o", "s.webm" } << true
        << QSize(960, 540) << QList<int> { 30, 18, 0, 100 } << 3 << 25.0 << -10.0;
}

void RenderArgumentsTest::readsTheFilmAskedFor()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, sweep);
    QFETCH(QSize, size);
    QFETCH(QList<int>, counts);
    QFETCH(int, number);
    QFETCH(double, from);
    QFETCH(double, to);

    const auto given = read(arguments);
    if (const auto *answer = std::get_if<ArgumentsAnswer>(&given))
        QFAIL(qPrintable(answer->text));
    const RenderRequest &request = std::get<RenderRequest>(given);
    // Must precede the dereference below, because a request for a still picture has no film to
    // look into.
    QVERIFY(request.film);
    const FilmRequest &film = *request.film;
    QCOMPARE(film.kind == FilmRequest::Kind::Sweep, sweep);
    QCOMPARE(request.size, size);
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments. The order of the four numbers is that of the counts column.
    QCOMPARE((QList<int> { film.framesPerSecond, film.speed, film.plays, film.frames }), counts);
    if (sweep) {
        QCOMPARE(film.number, number);
        QCOMPARE(film.from, from);
        QCOMPARE(film.to, to);
    }
}

// Each message is the user's Italian text, without the program's name, which the test adds. Where
// a value is refused, it is quoted between « » just as it was typed.
void RenderArgumentsTest::refusesFilmOptionsThatDoNotFit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("both films") << QStringList { "--sample", "--animate", "--sweep", "PR=1:2", "-o", "x.gif" }
                                << "--animate e --sweep non vanno insieme";
    QTest::newRow("a film's option for a picture")
        << QStringList { "--sample", "--fps", "30", "-o", "x.png" } << "--fps vale solo con --animate o --sweep";
    QTest::newRow("frames of a motion") << QStringList { "--sample", "--animate", "--frames", "3", "-o", "x.gif" }
                                        << "--frames vale solo con --sweep";
    // One below the lowest rate, 1. The next row takes 181, one above the highest speed, 180, so a
    // limit moved by one shows up here.
    QTest::newRow("a rate of 0") << QStringList { "--sample", "--animate", "--fps", "0", "-o", "x.gif" }
                                 << "--fps vuole un numero intero da 1 a 120: «0»";
    QTest::newRow("a speed beyond the window's")
        << QStringList { "--sample", "--animate", "--speed", "181", "-o", "x.gif" }
        << "--speed vuole un numero intero da 1 a 180: «181»";
    // The -1 must be taken as the value of --loop and then refused for its range. Were it read as
    // an option, the message would be a different one. Zero is allowed, and is the default.
    QTest::newRow("a loop count with a sign") << QStringList { "--sample", "--animate", "--loop", "-1", "-o", "x.gif" }
                                              << "--loop vuole un numero intero da 0 a 65535: «-1»";
    QTest::newRow("a sweep of no known number")
        << QStringList { "--sample", "--sweep", "PX=1:2", "-o", "x.gif" }
        << "--sweep vuole NOME=A:B, NOME tra MAG1, MIN1, MAG2, MIN2 e PR: «PX=1:2»";
    // In the Italian locale of these tests 1,5 is a proper number, so this row fails if the sweep
    // is ever read with the user's locale.
    QTest::newRow("a sweep with a decimal comma")
        << QStringList { "--sample", "--sweep", "PR=1,5:2", "-o", "x.gif" }
        << "--sweep vuole NOME=A:B, NOME tra MAG1, MIN1, MAG2, MIN2 e PR: «PR=1,5:2»";
    QTest::newRow("a film into a picture's file") << QStringList { "--sample", "--animate", "-o", "x.svg" }
                                                  << "-o: «x.svg» non finisce in .gif, .webp, .mp4 o .webm e non è un "
                                                     "nome di fotogrammi come fotogramma-%04d.png";
    QTest::newRow("no turn") << QStringList { "--sample", "--turns", "0", "-o", "x.png" }
                             << QStringLiteral("--turns vuole un numero intero da 1 a 100: «0»");
    QTest::newRow("turns that are no whole number")
        << QStringList { "--sample", "--turns", "2.5", "-o", "x.png" }
        << QStringLiteral("--turns vuole un numero intero da 1 a 100: «2.5»");
    QTest::newRow("a view of no known name") << QStringList { "--sample", "--view", "sky", "-o", "x.csv" }
                                             << QStringLiteral("--view vuole direction: «sky»");
    QTest::newRow("the direction as a film")
        << QStringList { "--sample", "--animate", "--view", "direction", "-o", "x.csv" }
        << QStringLiteral("--view direction non va con --animate e --sweep");
    QTest::newRow("the direction of a file's plots")
        << QStringList { "le mie.orvanta", "--view", "direction", "-o", "x.csv" }
        << QStringLiteral("--view direction vuole un grafico da --plot, --sample o --example");
    // Unlike --plot and --sample, which add up, a second --turns is refused instead of replacing
    // the first.
    QTest::newRow("turns given twice") << QStringList { "--sample", "--turns", "2", "--turns", "3", "-o", "x.png" }
                                       << QStringLiteral("--turns si dà una volta sola");
    // The reverse of the film sent to x.svg: the extension alone doesn't turn a request into a
    // film, so .webm without --animate or --sweep is an error.
    QTest::newRow("a picture into a film's file")
        << QStringList { "--sample", "-o", "x.webm" } << "-o: «x.webm» è un filmato: serve --animate o --sweep";
}

void RenderArgumentsTest::refusesFilmOptionsThatDoNotFit()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const auto given = read(arguments);
    const auto *answer = std::get_if<ArgumentsAnswer>(&given);
    QVERIFY(answer);
    QCOMPARE(answer->exitStatus, 1);
    // The newline after the message pins down its end, while text may still follow it. For a rate
    // of 0 the answer has to start with "orvanta-render: --fps vuole" and run to «0» and a line
    // break.
    QVERIFY2(answer->text.startsWith(QStringLiteral("orvanta-render: ") + message + u'\n'), qPrintable(answer->text));
}

// The colours are named as the user sees them on the picture, not by their palette numbers.
void RenderArgumentsTest::theHelpNamesTheColoursAsTheUserSeesThem()
{
    const auto help = read({ "--help" });
    // Runs of blanks and line breaks become single spaces, so the phrase below is found wherever
    // the help happens to wrap its lines.
    const QString helpText = std::get<ArgumentsAnswer>(help).text.simplified();
    QVERIFY2(helpText.contains(u"rosso chiaro, magenta chiaro, giallo, bianco, poi di nuovo rosso chiaro"),
             qPrintable(helpText));
    // A film's ranges have numbers of their own; the palette's run is what must not show.
    QVERIFY2(!helpText.contains(u"12, 13"), qPrintable(helpText));
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc file included after
// it holds the meta-object code of the class, needed here because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(RenderArgumentsTest)
#include "tst_renderarguments.moc"
