// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plotfiles/plotfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Files of plots: what is written reads back as the same set, the texts follow the locale, and
// every kind of bad file is refused whole with a message that names it and what is wrong.
class PlotFileTest : public QObject
{
    Q_OBJECT

private slots:
    void aSetReadsBackAsItWasWritten();
    void theFileIsTheDocumentedJson();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row, so the two names must change together.
    void textsTakeThisLocalesSeparator_data();
    void textsTakeThisLocalesSeparator();
    void badFilesAreToldAndReadNothing_data();
    void badFilesAreToldAndReadNothing();
    void filesThatCannotBeReadAreTold();
    void whatIsSavedOpensAtTheLimitAndOnePastIsRefusedBothWays_data();
    void whatIsSavedOpensAtTheLimitAndOnePastIsRefusedBothWays();
    void setsComeFromTheRecordsAndGoBack();
    void plotsOfSeveralTurnsMakeTheSecondVersion_data();
    void plotsOfSeveralTurnsMakeTheSecondVersion();
};

namespace {

// Typed with a decimal comma, so a set that holds them must name the comma as its separator. They
// stand for the numbers of sampleParameters: the third, 0,3844E7, is 3.844e6.
const ParameterTexts sampleTexts { QStringLiteral("149,6E6"), QStringLiteral("149,57E6"), QStringLiteral("0,3844E7"),
                                   QStringLiteral("0,3838E7"), QStringLiteral("13,421911") };

// One plot of each ending, in a fixed order that the tests rely on by index: 0 is whole, 1
// refused, 2 stopped after 1234 points. Only the stopped one has a count of points.
PlotSet threePlots()
{
    PlotSet set;
    set.decimalSeparator = QStringLiteral(",");
    set.plots.push_back({ sampleTexts, sampleParameters, 0.55, 12, SavedPlot::Ending::Whole, 0 });
    set.plots.push_back(
        { { "3e9", "1", "1", "1", "5" }, { 3e9, 1, 1, 1, 5 }, 0.55, 13, SavedPlot::Ending::Refused, 0 });
    // The factor 0.5500000000000001 is a different double from 0.55, so the set reads back equal
    // only if numbers are written with all their digits.
    set.plots.push_back({ { "1E11", "1", "-99999999999", "1", "3" },
                          { 1e11, 1.0, -1e11 + 1.0, 1.0, 3.0 },
                          0.5500000000000001,
                          14,
                          SavedPlot::Ending::Stopped,
                          1234 });
    return set;
}

// The file that `set` writes, with one change made to its JSON object.
QByteArray changed(const std::function<void(QJsonObject &)> &change)
{
    // Starting from a file that reads well, the one change is all that can be wrong with it, so
    // the message expected in a row belongs to that change.
    QJsonObject file = QJsonDocument::fromJson(PlotFile::toJson(threePlots())).object();
    change(file);
    return QJsonDocument(file).toJson();
}

// The first plot of `file`, changed by `change`.
std::function<void(QJsonObject &)> inFirstPlot(const std::function<void(QJsonObject &)> &change)
{
    // `change` is captured by value because the returned function outlives this call's argument.
    return [change](QJsonObject &file) {
        // toArray() and toObject() give copies, so the plot must be put back in the array and the
        // array in the file, or the change would be lost.
        QJsonArray plots = file[QStringLiteral("plots")].toArray();
        QJsonObject plot = plots[0].toObject();
        change(plot);
        plots[0] = plot;
        file[QStringLiteral("plots")] = plots;
    };
}

} // namespace

void PlotFileTest::aSetReadsBackAsItWasWritten()
{
    PlotSet set = threePlots();
    // Without the explore window, with it zoomed or panned, and with it at the plot's own scale.
    const std::optional<ExploreState> explored[] { std::nullopt,
                                                   ExploreState { { 5, 4, 3, 2, 1.5 }, QRectF(-10.25, -3, 20.5, 6) },
                                                   ExploreState { { 5, 4, 3, 2, 1.5 }, std::nullopt } };
    for (const std::optional<ExploreState> &explore : explored) {
        set.explore = explore;
        // Bytes in memory are enough here; the name passed along is the one that messages would
        // use.
        const Result<PlotSet> read = PlotFile::fromJson(PlotFile::toJson(set), QStringLiteral("a.orvanta"));
        // Checked before `*read`, which needs a set to be there, and it prints the reader's own
        // reason if not.
        QVERIFY2(read.ok(), qPrintable(read.failure()));
        QVERIFY(*read == set);
    }
}

// Reads the output with Qt's JSON classes and not with PlotFile::fromJson(), so that a key renamed
// in both writer and reader, which would still read back, fails here.
void PlotFileTest::theFileIsTheDocumentedJson()
{
    const QJsonObject file = QJsonDocument::fromJson(PlotFile::toJson(threePlots())).object();
    QCOMPARE(file[QStringLiteral("format")].toString(), QStringLiteral("orvanta-plots"));
    // Plots of one turn each make version 1; plotsOfSeveralTurnsMakeTheSecondVersion() has the
    // other case.
    QCOMPARE(file[QStringLiteral("version")].toInt(), 1);
    QCOMPARE(file[QStringLiteral("decimalSeparator")].toString(), QStringLiteral(","));
    const QJsonArray plots = file[QStringLiteral("plots")].toArray();
    QCOMPARE(plots.size(), 3);
    const QJsonObject first = plots[0].toObject();
    QCOMPARE(first[QStringLiteral("texts")].toObject()[QStringLiteral("AsseMag2")].toString(),
             QStringLiteral("0,3844E7"));
    // Each number is kept twice: the text as typed, with its comma, and the value as a JSON number
    // that depends on no locale.
    QCOMPARE(first[QStringLiteral("values")].toObject()[QStringLiteral("AsseMag2")].toDouble(), 3.844e6);
    QCOMPARE(first[QStringLiteral("MioColor")].toInt(), 12);
    QCOMPARE(first[QStringLiteral("ending")].toString(), QStringLiteral("whole"));
    // The count is written for a plot that was stopped, as the third is, and left out for a whole
    // one.
    QVERIFY(!first.contains(QStringLiteral("points")));
    QCOMPARE(plots[1].toObject()[QStringLiteral("ending")].toString(), QStringLiteral("refused"));
    const QJsonObject last = plots[2].toObject();
    QCOMPARE(last[QStringLiteral("ending")].toString(), QStringLiteral("stopped"));
    QCOMPARE(last[QStringLiteral("points")].toInt(), 1234);
    // A set without an explore state leaves the key out altogether.
    QVERIFY(!file.contains(QStringLiteral("explore")));
}

void PlotFileTest::textsTakeThisLocalesSeparator_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");

    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QTest::newRow("comma to point") << QStringLiteral(",") << QLocale::c() << QStringLiteral("149.6E6");
    QTest::newRow("comma kept") << QStringLiteral(",") << italian << QStringLiteral("149,6E6");
    QTest::newRow("point to comma") << QStringLiteral(".") << italian << QStringLiteral("149,6E6");
}

// The separator changes from the one the set was saved with to that of the given locale: 149,6E6
// saved with a comma becomes 149.6E6 in the C locale.
void PlotFileTest::textsTakeThisLocalesSeparator()
{
    QFETCH(QString, saved);
    QFETCH(QLocale, locale);
    QFETCH(QString, field);

    PlotSet set;
    set.decimalSeparator = saved;
    SavedPlot plot;
    plot.texts = { QStringLiteral("149") + saved + QStringLiteral("6E6"), QStringLiteral("7"), {}, {}, {} };
    QCOMPARE(PlotSets::localTexts(set, plot, locale)[0], field);
    // A text with no separator in it must come through as it was.
    QCOMPARE(PlotSets::localTexts(set, plot, locale)[1], QStringLiteral("7"));
}

// Each row is a file's contents and the whole message expected for it, so rewording a message in
// the reader means changing its rows here.
void PlotFileTest::badFilesAreToldAndReadNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    // For a value that is absent, of the wrong type or out of range the message is one, and
    // `where` is the path to the value from the top of the file, with plots counted from 0.
    const auto unreadable = [](const char *where) {
        return QStringLiteral("In «bad.orvanta» un valore non si legge: %1.").arg(QLatin1StringView(where));
    };
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"orvanta-plots\",")
                              << QStringLiteral(
                                     "«bad.orvanta» non è un file di grafici di Orvanta: non è un testo JSON.");
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n", 8)
                               << QStringLiteral(
                                      "«bad.orvanta» non è un file di grafici di Orvanta: non è un testo JSON.");
    // Well-formed JSON is not enough: the top must be an object, and an array gets the same
    // message as text that does not parse.
    QTest::newRow("JSON but no object") << QByteArray(
        "[1, 2]") << QStringLiteral("«bad.orvanta» non è un file di grafici di Orvanta: non è un testo JSON.");
    // This file lacks its plots as well, yet the message is about the format, which is therefore
    // checked before them.
    QTest::newRow("no format") << QByteArray("{\"version\": 1}")
                               << QStringLiteral(
                                      "«bad.orvanta» non è un file di grafici di Orvanta: non dice il suo formato.");
    QTest::newRow("another format") << changed([](QJsonObject &f) {
        f[QStringLiteral("format")] = QStringLiteral("geogebra");
    }) << QStringLiteral("«bad.orvanta» non è un file di grafici di Orvanta: è del formato «geogebra».");
    // Told on a terminal, a format's text can neither retitle it nor clear it, nor fill it.
    QTest::newRow("a format of terminal sequences")
        << changed([](QJsonObject &f) { f[QStringLiteral("format")] = QStringLiteral("\x1b]0;TITLE\x07\x1b[2J"); })
        << QStringLiteral("«bad.orvanta» non è un file di grafici di Orvanta: è del formato "
                          "«\\u001B]0;TITLE\\u0007\\u001B[2J».");
    QTest::newRow("a format of 500 KB")
        << changed([](QJsonObject &f) { f[QStringLiteral("format")] = QString(500'000, u'x'); })
        << QStringLiteral("«bad.orvanta» non è un file di grafici di Orvanta: è del formato «%1…%2».")
               .arg(QString(80, u'x'), QString(30, u'x'));
    // Two is the highest version read. The rest of this file is as version 1 has it, so the number
    // alone is enough to refuse it.
    QTest::newRow("a newer version") << changed([](QJsonObject &f) { f[QStringLiteral("version")] = 3; })
                                     << QStringLiteral(
                                            "«bad.orvanta» è un file di grafici della versione 3, più recente "
                                            "della 2 che questo programma sa leggere: serve un Orvanta più nuovo.");
    // The text "1" is not converted to a number.
    QTest::newRow("a version that is no number")
        << changed([](QJsonObject &f) { f[QStringLiteral("version")] = QStringLiteral("1"); })
        << QStringLiteral("In «bad.orvanta» la versione del formato non si legge.");
    // Nor is a fraction cut down to 1.
    QTest::newRow("a version 1.5") << changed([](QJsonObject &f) { f[QStringLiteral("version")] = 1.5; })
                                   << QStringLiteral("In «bad.orvanta» la versione del formato non si legge.");
    // A plot costs its base ellipses at the least, 72,002 points: 2,778 of them are more than
    // the 200,000,000 points of a set.
    QTest::newRow("too many points")
        << changed([](QJsonObject &f) {
               QJsonObject plot = f[QStringLiteral("plots")].toArray()[0].toObject();
               QJsonObject values = plot[QStringLiteral("values")].toObject();
               // A period of -1 leaves the plot without a curve, so it costs just its 72,002
               // points. 2,777 of them make 199,949,554, still within the limit; one more makes
               // 200,021,556.
               values[QStringLiteral("PR")] = -1;
               plot[QStringLiteral("values")] = values;
               QJsonArray plots;
               for (int i = 0; i < 2778; ++i)
                   plots.append(plot);
               f[QStringLiteral("plots")] = plots;
           })
        << QStringLiteral("«bad.orvanta» ha 2778 grafici di 200021556 punti in tutto: se ne aprono fino a 200000000 "
                          "punti.");
    QTest::newRow("no plots") << changed([](QJsonObject &f) { f.remove(QStringLiteral("plots")); })
                              << unreadable("plots");
    // The text would be a good number with a comma, but it stands among the values, where only
    // JSON numbers are taken.
    QTest::newRow("a number as a text") << changed(inFirstPlot([](QJsonObject &p) {
        QJsonObject values = p[QStringLiteral("values")].toObject();
        values[QStringLiteral("PR")] = QStringLiteral("13,421911");
        p[QStringLiteral("values")] = values;
    })) << unreadable("plots[0].values.PR");
    // The third plot is the stopped one, for which the count matters.
    QTest::newRow("a count of points below zero") << changed([](QJsonObject &f) {
        QJsonArray plots = f[QStringLiteral("plots")].toArray();
        QJsonObject plot = plots[2].toObject();
        plot[QStringLiteral("points")] = -1;
        plots[2] = plot;
        f[QStringLiteral("plots")] = plots;
    }) << unreadable("plots[2].points");
    QTest::newRow("a missing text") << changed(inFirstPlot([](QJsonObject &p) {
        QJsonObject texts = p[QStringLiteral("texts")].toObject();
        texts.remove(QStringLiteral("AsseMin2"));
        p[QStringLiteral("texts")] = texts;
    })) << unreadable("plots[0].texts.AsseMin2");
    // The sets in these tests take their colours from 12 to 15.
    QTest::newRow("a colour off the cycle")
        << changed(inFirstPlot([](QJsonObject &p) { p[QStringLiteral("MioColor")] = 4; }))
        << unreadable("plots[0].MioColor");
    QTest::newRow("an unknown ending") << changed(inFirstPlot([](QJsonObject &p) {
        p[QStringLiteral("ending")] = QStringLiteral("half");
    })) << unreadable("plots[0].ending");
    // A whole plot may lack the count, as threePlots() writes it, but a stopped one may not: how
    // far its curve went would be lost.
    QTest::newRow("a stopped plot without its points") << changed([](QJsonObject &f) {
        QJsonArray plots = f[QStringLiteral("plots")].toArray();
        QJsonObject plot = plots[2].toObject();
        plot.remove(QStringLiteral("points"));
        plots[2] = plot;
        f[QStringLiteral("plots")] = plots;
    }) << unreadable("plots[2].points");
    // With no object to look into, the path ends at the plot itself.
    QTest::newRow("a plot that is no object") << changed([](QJsonObject &f) {
        QJsonArray plots = f[QStringLiteral("plots")].toArray();
        plots[1] = 7;
        f[QStringLiteral("plots")] = plots;
    }) << unreadable("plots[1]");
    // localTexts() replaces the separator in the texts, so a digit in its place would have it
    // change the numbers themselves.
    QTest::newRow("a separator that is a digit")
        << changed([](QJsonObject &f) { f[QStringLiteral("decimalSeparator")] = QStringLiteral("1"); })
        << unreadable("decimalSeparator");
    // The key is added to a file of version 1, which is written without it, and is checked there
    // all the same.
    QTest::newRow("no turn") << changed(inFirstPlot([](QJsonObject &p) { p[QStringLiteral("turns")] = 0; }))
                             << unreadable("plots[0].turns");
    // One past the most: a hundred turns are accepted, as the last row of
    // plotsOfSeveralTurnsMakeTheSecondVersion_data() shows.
    QTest::newRow("too many turns") << changed(inFirstPlot([](QJsonObject &p) { p[QStringLiteral("turns")] = 101; }))
                                    << unreadable("plots[0].turns");
    QTest::newRow("turns that are no whole number")
        << changed(inFirstPlot([](QJsonObject &p) { p[QStringLiteral("turns")] = 2.5; }))
        << unreadable("plots[0].turns");
    // The values are borrowed from the first plot, so they are good and only the missing height
    // can be refused.
    QTest::newRow("an explore view without its size") << changed([](QJsonObject &f) {
        f[QStringLiteral("explore")] = QJsonObject {
            { QStringLiteral("values"), f[QStringLiteral("plots")].toArray()[0].toObject()[QStringLiteral("values")] },
            { QStringLiteral("view"),
              QJsonObject { { QStringLiteral("x"), 0 }, { QStringLiteral("y"), 0 }, { QStringLiteral("width"), 1 } } }
        };
    }) << unreadable("explore.view.height");
    // All four numbers are there this time; it is the zero that is refused, and the path names the
    // width.
    QTest::newRow("an explore view of no width") << changed([](QJsonObject &f) {
        f[QStringLiteral("explore")] = QJsonObject {
            { QStringLiteral("values"), f[QStringLiteral("plots")].toArray()[0].toObject()[QStringLiteral("values")] },
            { QStringLiteral("view"),
              QJsonObject { { QStringLiteral("x"), 0 },
                            { QStringLiteral("y"), 0 },
                            { QStringLiteral("width"), 0 },
                            { QStringLiteral("height"), 1 } } }
        };
    }) << unreadable("explore.view.width");
}

// The whole text is compared, so each row also proves that the reader stopped at the fault meant
// for it and not at another.
void PlotFileTest::badFilesAreToldAndReadNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    const auto read = PlotFile::fromJson(contents, QStringLiteral("bad.orvanta"));
    QVERIFY(read.failed());
    QCOMPARE(read.failure(), message);
}

void PlotFileTest::filesThatCannotBeReadAreTold()
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("missing.orvanta"));
    // Only the start is compared; what follows the colon is left open.
    QVERIFY(PlotFile::load(missing).failure().startsWith(QStringLiteral("Impossibile aprire «%1»: ").arg(missing)));
    // A folder exists but is no file, and has a message of its own instead of the one for a
    // failure to open.
    QCOMPARE(PlotFile::load(folder.path()).failure(),
             QStringLiteral("«%1» non è un file di grafici di Orvanta: non è un file.").arg(folder.path()));

    const QString large = folder.filePath(QStringLiteral("large.orvanta"));
    QFile file(large);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte past the limit. The contents are blanks, which are no JSON either, so the message
    // about the size shows that the size is checked before the text is parsed.
    file.write(QByteArray(PlotFile::maximumBytes + 1, ' '));
    // Closed before the load, so that the last buffered bytes are on disk and the size is the full
    // one.
    file.close();
    QCOMPARE(PlotFile::load(large).failure(),
             QStringLiteral("«%1» è troppo grande per un file di grafici: se ne aprono fino a %2 byte.")
                 .arg(large)
                 .arg(PlotFile::maximumBytes));

    const QString good = folder.filePath(QStringLiteral("good.orvanta"));
    // An empty failure text means that the save succeeded.
    QCOMPARE(PlotFile::save(good, threePlots()).failure(), QString());
    QVERIFY(PlotFile::load(good).value() == threePlots());
    // save() does not make the folders missing from a path; it fails.
    QVERIFY(PlotFile::save(folder.filePath(QStringLiteral("no/such/folder.orvanta")), threePlots()).failed());
}

void PlotFileTest::whatIsSavedOpensAtTheLimitAndOnePastIsRefusedBothWays_data()
{
    QTest::addColumn<double>("lastPeriod");
    QTest::addColumn<qint64>("points");
    // 2,750 refused plots of their base ellipses alone, 72,002 points each, and one whose
    // curve fills the rest: a period above 360 is one chunk of floor(PR / 0.1) + 1 points.
    const qint64 atTheLimit = 2751 * qint64(72'002) + 1'922'498;
    // floor(192,249.75 / 0.1) + 1 is 1,922,498 points, which with 2,751 × 72,002 = 198,077,502
    // makes exactly 200,000,000.
    QTest::newRow("at the limit") << 192'249.75 << atTheLimit;
    // A tenth more in the period adds one point. Both periods lie midway between multiples of 0.1,
    // so rounding in the division cannot move the count.
    QTest::newRow("one point past it") << 192'249.85 << atTheLimit + 1;
}

// What the window saves, it opens: the limit is one, on the points, for both ways; the file of
// the most plots, with the longest texts, is within the size the reader takes.
void PlotFileTest::whatIsSavedOpensAtTheLimitAndOnePastIsRefusedBothWays()
{
    QFETCH(double, lastPeriod);
    QFETCH(qint64, points);
    // Ties each row's name to its number: if the arithmetic in the rows slips, this fails before
    // the limit is tested.
    QCOMPARE(points <= 200'000'000, QTest::currentDataTag() == QByteArray("at the limit"));

    // Every text at its longest, each character one that the file escapes.
    const QString longest(256, QChar(0x1f));
    PlotSet set;
    // Each text is 256 control characters, and JSON writes such a character as six bytes: 7,680
    // bytes of texts a plot, about 21 million in all. The period of -1 keeps a plot at its base
    // ellipses, so that as many plots as possible fit under the limit.
    for (int i = 0; i < 2750; ++i)
        set.plots.push_back({ { longest, longest, longest, longest, longest },
                              { 3e9, 1, 1, 1, -1 },
                              0.55,
                              12 + i % 4,
                              SavedPlot::Ending::Refused,
                              0 });
    set.plots.push_back({ sampleTexts, { 200, 100, 50, 25, lastPeriod }, 0.55, 13, SavedPlot::Ending::Whole, 0 });
    // Checks the count worked out by hand against the program's own, on which the outcomes below
    // depend.
    QCOMPARE(PlotFile::pointsOf(set), points);

    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("saved.orvanta"));
    const QString why = PlotFile::save(saved, set).failure();
    // toJson() writes the set even past the limit, unlike save(), which gives the reader a file
    // that this program would not have saved.
    const Result<PlotSet> opened = PlotFile::fromJson(PlotFile::toJson(set), QStringLiteral("set.orvanta"));
    if (points <= 200'000'000) {
        QCOMPARE(why, QString());
        // The two limits must agree: a set allowed by its points must not give a file that load()
        // refuses for its bytes.
        QVERIFY(QFileInfo(saved).size() <= PlotFile::maximumBytes);
        const Result<PlotSet> loaded = PlotFile::load(saved);
        QVERIFY2(loaded.ok(), qPrintable(loaded.failure()));
        QVERIFY(*loaded == set);
        QVERIFY(opened.ok());
    } else {
        // Told at the save, before anything is written.
        QCOMPARE(why,
                 QStringLiteral("Impossibile salvare «%1»: i 2751 grafici hanno %2 punti in tutto, e un file di "
                                "grafici ne tiene fino a 200000000")
                     .arg(saved)
                     .arg(points));
        // Hidden and system entries are listed too, so a temporary file left by the refused save
        // would be found.
        QVERIFY(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        // And at the open, of a file that another program wrote.
        QCOMPARE(opened.failure(),
                 QStringLiteral("«set.orvanta» ha 2751 grafici di %1 punti in tutto: se ne aprono fino a 200000000 "
                                "punti.")
                     .arg(points));
    }
}

// Takes three records, one for each ending, to a set and back again, with a factor and an area
// other than those they were drawn with.
void PlotFileTest::setsComeFromTheRecordsAndGoBack()
{
    std::vector<PlotRecord> records { { sampleParameters, 0.55, 12, QSize(800, 600), {}, sampleTexts },
                                      { { 3e9, 1, 1, 1, 5 }, 0.55, 13, QSize(800, 600), {}, {} } };
    records[1].report.outcome = PlotOutcome::AxesTooLarge;
    // A copy of the first record, then given another colour and a report of its own, so the third
    // differs from it in nothing else that is saved.
    records.push_back(records[0]);
    records[2].colourIndex = 14;
    // The 99 is the number that becomes the saved plot's count of points.
    records[2].report = { PlotOutcome::CurveTooFarRight, 0, 99 };

    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const PlotSet set = PlotSets::setOf(records, italian);
    // The separator comes from the locale passed in; the second record has no texts to take one
    // from.
    QCOMPARE(set.decimalSeparator, QStringLiteral(","));
    QCOMPARE(set.plots.size(), std::size_t(3));
    QCOMPARE(set.plots[0].ending, SavedPlot::Ending::Whole);
    // Axes too large mean that nothing was drawn, hence refused; a curve too far right was cut
    // short, hence stopped; a report left at its default counts as whole.
    QCOMPARE(set.plots[1].ending, SavedPlot::Ending::Refused);
    QCOMPARE(set.plots[2].ending, SavedPlot::Ending::Stopped);
    QCOMPARE(set.plots[2].points, qint64(99));
    QVERIFY(set.plots[0].texts == sampleTexts);

    // Drawn again at this screen's factor and area, in the locale it was saved in; in another,
    // its texts take that one's separator.
    const std::vector<PlotRecord> again = PlotSets::recordsOf(set, 0.61, QSize(300, 200), italian);
    // The set's commas become points here, while `again`, made in the Italian locale, must keep
    // the texts unchanged.
    QCOMPARE(PlotSets::recordsOf(set, 0.61, QSize(300, 200), QLocale::c())[0].texts[0], QStringLiteral("149.6E6"));
    QCOMPARE(again.size(), records.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        QVERIFY(again[i].parameters == records[i].parameters);
        QCOMPARE(again[i].colourIndex, records[i].colourIndex);
        // The factor and the area come from the caller, 0.61 and 300 × 200, and not from the 0.55
        // and 800 × 600 of the records saved.
        QCOMPARE(again[i].incr, 0.61);
        QCOMPARE(again[i].area, QSize(300, 200));
        QVERIFY(again[i].texts == records[i].texts);
    }
}

void PlotFileTest::plotsOfSeveralTurnsMakeTheSecondVersion_data()
{
    QTest::addColumn<int>("plotTurns");
    QTest::addColumn<int>("exploredTurns");
    QTest::addColumn<int>("version");

    QTest::newRow("one turn everywhere: the first version") << 1 << 1 << 1;
    // Either place is enough to need version 2: here a plot, in the next row the explore state
    // alone.
    QTest::newRow("a plot of three turns") << 3 << 1 << 2;
    QTest::newRow("a hundred turns explored") << 1 << 100 << 2;
}

// A plot of more than one turn needs the second version, which older programs refuse rather than
// draw one turn of it; a file of one-turn plots stays the first, which any program reads.
void PlotFileTest::plotsOfSeveralTurnsMakeTheSecondVersion()
{
    QFETCH(int, plotTurns);
    QFETCH(int, exploredTurns);
    QFETCH(int, version);

    PlotSet set = threePlots();
    // The plot changed is the second, the same one read back as `second` below.
    set.plots[1].values.turns = plotTurns;
    // The sixth value is the turns; the states and plots elsewhere in these tests leave it out and
    // count as one turn.
    set.explore = ExploreState { { 5, 4, 3, 2, 1.5, exploredTurns }, std::nullopt };
    const QByteArray json = PlotFile::toJson(set);
    const QJsonObject file = QJsonDocument::fromJson(json).object();
    QCOMPARE(file[QStringLiteral("version")].toInt(), version);
    const QJsonObject second = file[QStringLiteral("plots")].toArray()[1].toObject();
    // The key appears only when it says something other than 1, so a file of one-turn plots holds
    // nothing that the first version does not have.
    QCOMPARE(second.contains(QStringLiteral("turns")), plotTurns != 1);
    if (plotTurns != 1)
        QCOMPARE(second[QStringLiteral("turns")].toInt(), plotTurns);
    // The explore state follows the same rule, apart from the plots.
    QCOMPARE(file[QStringLiteral("explore")].toObject().contains(QStringLiteral("turns")), exploredTurns != 1);

    const Result<PlotSet> read = PlotFile::fromJson(json, QStringLiteral("turns.orvanta"));
    QVERIFY2(read.ok(), qPrintable(read.failure()));
    // Reading must also turn a missing key back into one turn, or the sets would differ in the
    // plots left at one.
    QCOMPARE(*read, set);
}

// Runs on a core application, without a display: these tests need files, JSON and locales, but no
// window.
QTEST_GUILESS_MAIN(PlotFileTest)
#include "tst_plotfile.moc"
