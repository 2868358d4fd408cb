// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "forms/drawingsurface.h"
#include "forms/msgbox.h"
#include "plotfiles/examples.h"
#include "plotfiles/plotfile.h"
#include "runtime/colors.h"
#include "tests/support/activation.h"
#include "tests/support/pixelcount.h"
#include "tests/support/programsteps.h"
#include "tests/support/testmain.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>
#include <QPushButton>
#include <QProgressDialog>

// Plots that outlive the run: saved from the plot window and opened again in another run, a
// file given at start, bad files that change nothing, and the examples of the context menu.
class SavedPlotsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingGivesBackThePictureAndTheCycle_data();
    void openingGivesBackThePictureAndTheCycle();
    void aBadFileChangesNothing_data();
    void aBadFileChangesNothing();
    void aCancelledOpeningChangesNothing();
    void aFileGivenAtStartOpensAfterTheCalibration();
    void aBadFileGivenAtStartLeadsToTheParameters();
    void anExampleIsAContinuaEvenFromThePlotWindow();
    void theDialogsSaveAndOpenFromThePlotWindow();

private:
    [[nodiscard]] Program *newProgram();
    [[nodiscard]] QImage picture() const;
    [[nodiscard]] ParameterTexts fieldTexts() const;
    void plot(const QStringList &texts);
    void plotFourKinds(const QString &decimalSeparator);
    /// Presses `keys` in `window` and, in the file dialog that opens, goes to the folder of the
    /// path `name`, types its file name and Return.
    void answerFileDialog(QWidget &window, QKeyCombination keys, const QString &name);

    QTemporaryDir m_folder;
    Program *m_program = nullptr;
    QStringList m_messages;
    MessageBoxInterceptor *m_answer = nullptr;
};

void SavedPlotsTest::initTestCase()
{
    // A home of the test's own: Qt's file dialogs keep their state under it.
    qputenv("HOME", m_folder.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_folder.filePath(QStringLiteral(".config")).toLocal8Bit());
}

void SavedPlotsTest::init()
{
    m_messages.clear();
    m_answer = new MessageBoxInterceptor([this](const QString &text) { m_messages << text; });
}

void SavedPlotsTest::cleanup()
{
    delete m_program;
    m_program = nullptr;
    delete m_answer;
    QLocale::setDefault(QLocale::c());
}

Program *SavedPlotsTest::newProgram()
{
    delete m_program;
    m_program = new Program(m_folder.filePath(QStringLiteral("orvanta.conf")));
    return m_program;
}

QImage SavedPlotsTest::picture() const
{
    const ImageSurface &surface = m_program->form4().drawingSurface()->surface();
    return surface.image().copy(QRect(QPoint(0, 0), surface.pixelSize()));
}

ParameterTexts SavedPlotsTest::fieldTexts() const
{
    ParameterTexts texts;
    const char *fields[] = { "Text1", "Text2", "Text3", "Text4", "Text6" };
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = m_program->form3().findChild<QLineEdit *>(QLatin1StringView(fields[i]))->text();
    return texts;
}

// From the parameter window: the texts typed, "CONTINUA", and "RIPRENDI" back.
void SavedPlotsTest::plot(const QStringList &texts)
{
    typeParameters(*m_program, texts);
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    pressButton(*m_program, m_program->form4(), "Command1");
}

// Three plots over one another, one refused and one stopped by the second range check among
// them, typed with `decimalSeparator`.
void SavedPlotsTest::plotFourKinds(const QString &decimalSeparator)
{
    const auto typed = [&decimalSeparator](QStringList texts) {
        for (QString &text : texts)
            text.replace(u'.', decimalSeparator);
        return texts;
    };
    plot(typed({ "149.6E6", "149.57E6", "0.3844E7", "0.3838E7", "13.421911" }));
    plot(typed({ "3e9", "1", "1", "1", "5" }));
    plot(typed({ "200", "100", "50", "25", "5" }));
    plot(typed({ "1E11", "1", "-99999999999", "1", "3" }));
    plot(typed({ "100", "30", "40", "40", "0.5" }));
}

void SavedPlotsTest::answerFileDialog(QWidget &window, QKeyCombination keys, const QString &name)
{
    bool answered = false;
    // The dialog runs its own event loop inside the key press: it is answered from there.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || answered)
            return;
        answered = true;
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The folder chosen, then the name alone, as the completer leaves a path typed whole.
        dialog->setDirectory(QFileInfo(name).absolutePath());
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QFileInfo(name).fileName());
        QTest::keyClick(field, Qt::Key_Return);
    });
    poll.start(10);
    // Offscreen, no window manager hands the focus back once a dialog has closed.
    if (!window.isActiveWindow())
        window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, keys.key(), keys.keyboardModifiers());
    QVERIFY2(answered, "no file dialog opened");
    QTRY_VERIFY(!QApplication::activeModalWidget());
    waitForActivation(m_program->forms());
}

void SavedPlotsTest::openingGivesBackThePictureAndTheCycle_data()
{
    QTest::addColumn<QLocale>("savedIn");
    QTest::addColumn<QLocale>("openedIn");

    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QTest::newRow("it_IT") << italian << italian;
    QTest::newRow("C") << QLocale::c() << QLocale::c();
    QTest::newRow("it_IT to C") << italian << QLocale::c();
}

void SavedPlotsTest::openingGivesBackThePictureAndTheCycle()
{
    QFETCH(QLocale, savedIn);
    QFETCH(QLocale, openedIn);

    QLocale::setDefault(savedIn);
    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    plotFourKinds(savedIn.decimalPoint());
    QCOMPARE(m_messages.size(), 2); // the refused plot and the stopped one
    const QImage saved = picture();
    const qint16 colour = m_program->form3().MioColor();
    const QString file = m_folder.filePath(QStringLiteral("four.orvanta"));
    QVERIFY(m_program->savePlots(file));

    // Another run, on the same screen, calibrated the same.
    m_messages.clear();
    QLocale::setDefault(openedIn);
    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    QVERIFY(m_program->openPlots(file));
    waitForActivation(m_program->forms());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QCOMPARE(m_messages, QStringList());
    QCOMPARE(picture(), saved);
    QCOMPARE(m_program->form3().MioColor(), colour);
    QCOMPARE(m_program->form4().records().size(), std::size_t(5));
    const ParameterTexts last { "100", "30", "40", "40", QStringLiteral("0") + openedIn.decimalPoint() + u'5' };
    QVERIFY(fieldTexts() == last);
    QVERIFY(m_program->form4().records().back().texts == last);

    // Saved again, the set holds the same plots.
    const QString again = m_folder.filePath(QStringLiteral("again.orvanta"));
    QVERIFY(m_program->savePlots(again));
    PlotSet first = PlotFile::load(file).value();
    PlotSet second = PlotFile::load(again).value();
    QCOMPARE(second.plots.size(), first.plots.size());
    for (std::size_t i = 0; i < first.plots.size(); ++i) {
        QVERIFY(first.plots[i].values == second.plots[i].values);
        QCOMPARE(first.plots[i].ending, second.plots[i].ending);
        QCOMPARE(first.plots[i].points, second.plots[i].points);
        QCOMPARE(first.plots[i].colourIndex, second.plots[i].colourIndex);
        QVERIFY(PlotSets::localTexts(first, first.plots[i]) == PlotSets::localTexts(second, second.plots[i]));
    }

    // A "CONTINUA" goes on from there: the last plot's values, in the next colour.
    pressButton(*m_program, m_program->form4(), "Command1");
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->form3().MioColor(), qint16(colour == 15 ? 12 : colour + 1));
    QCOMPARE(m_program->form4().records().size(), std::size_t(6));
    QVERIFY(m_program->form4().records().back().parameters == m_program->form4().records()[4].parameters);
}

void SavedPlotsTest::aBadFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    QTest::newRow("not JSON") << QByteArray("plots")
                              << QStringLiteral("«%1» non è un file di grafici di Orvanta: non è un testo JSON.");
    QTest::newRow("a newer version")
        << QByteArray(R"({"format": "orvanta-plots", "version": 7, "plots": []})")
        << QStringLiteral("«%1» è un file di grafici della versione 7, più recente della 2 che questo programma sa "
                          "leggere: serve un Orvanta più nuovo.");
    QTest::newRow("a value that does not read")
        << QByteArray(R"({"format": "orvanta-plots", "version": 1, "decimalSeparator": ".", "plots": [{}]})")
        << QStringLiteral("In «%1» un valore non si legge: plots[0].values.");
}

void SavedPlotsTest::aBadFileChangesNothing()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);

    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    plot({ "200", "100", "50", "25", "5" });
    const QImage before = picture();
    const ParameterTexts fields = fieldTexts();
    const QString file = m_folder.filePath(QStringLiteral("bad.orvanta"));
    QFile bad(file);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(contents);
    bad.close();

    QVERIFY(!m_program->openPlots(file));
    QCOMPARE(m_messages, QStringList { message.arg(file) });
    QCOMPARE(m_program->forms().activeForm(), &m_program->form3());
    QCOMPARE(picture(), before);
    QCOMPARE(m_program->form4().records().size(), std::size_t(1));
    QCOMPARE(m_program->form3().MioColor(), qint16(12));
    QVERIFY(fieldTexts() == fields);
}

// A file too long to draw at once, its drawing cancelled with "Annulla": the picture, the plots,
// the fields and the colour are as before, and no explore window opens.
void SavedPlotsTest::aCancelledOpeningChangesNothing()
{
    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    plot({ "200", "100", "50", "25", "5" });
    const QImage before = picture();
    const ParameterTexts fields = fieldTexts();
    PlotSet set;
    for (int i = 0; i < 40; ++i)
        set.plots.push_back({ { "300", "300", "20", "20", "199999,95" },
                              { 300, 300, 20, 20, 199'999.95 },
                              0.55,
                              12 + i % 4,
                              SavedPlot::Ending::Whole,
                              0 });
    set.explore = ExploreState { { 300, 300, 20, 20, 5 }, std::nullopt };
    const QString file = m_folder.filePath(QStringLiteral("lungo.orvanta"));
    QCOMPARE(PlotFile::save(file, set).failure(), QString());

    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, poll, [poll] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QProgressDialog *>(window); dialog && dialog->isVisible()) {
                QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
                poll->deleteLater();
                return;
            }
    });
    poll->start(20);
    QSignalSpy cancelled(&m_program->form4(), &Form4::openingCancelled);
    QVERIFY(m_program->openPlots(file));
    QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 60000);
    QCOMPARE(picture(), before);
    QCOMPARE(m_program->form4().records().size(), std::size_t(1));
    QCOMPARE(m_program->form3().MioColor(), qint16(12));
    QVERIFY(fieldTexts() == fields);
    QVERIFY(!m_program->exploreWindow().isVisible());
}

void SavedPlotsTest::aFileGivenAtStartOpensAfterTheCalibration()
{
    PlotSet set;
    set.plots.push_back({ { "200", "100", "50", "25", "5" }, { 200, 100, 50, 25, 5 }, 0.9, 14, {}, 0 });
    const QString file = m_folder.filePath(QStringLiteral("start.orvanta"));
    QCOMPARE(PlotFile::save(file, set).failure(), QString());

    newProgram()->start(file);
    waitForActivation(m_program->forms());
    QCOMPARE(m_program->forms().activeForm(), &m_program->form1());
    pressButton(*m_program, m_program->form1(), "Command1");
    m_program->form2().findChild<QScrollBar *>(QStringLiteral("HScroll1"))->setValue(2);
    pressButton(*m_program, m_program->form2(), "Command1"); // "OK - continua"
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QVERIFY(!m_program->form3().isVisible());
    QCOMPARE(m_messages, QStringList());
    QVERIFY(countPixels(picture(), toQRgb(QBColor(14))) > 1000);
    // This screen's calibration, not the file's.
    QCOMPARE(m_program->form4().records().front().incr, 0.55);
    QCOMPARE(m_program->form3().MioColor(), qint16(14));

    // The legend stays a click away: "RIPRENDI", then "LEGENDA".
    pressButton(*m_program, m_program->form4(), "Command1");
    pressButton(*m_program, m_program->form3(), "Command3");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form1());
}

void SavedPlotsTest::aBadFileGivenAtStartLeadsToTheParameters()
{
    const QString file = m_folder.filePath(QStringLiteral("missing.orvanta"));
    newProgram()->start(file);
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.front().contains(file));
    QCOMPARE(m_program->form3().MioColor(), qint16(0));
}

void SavedPlotsTest::anExampleIsAContinuaEvenFromThePlotWindow()
{
    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    typeParameters(*m_program, { "200", "100", "50", "25", "5" });
    pressButton(*m_program, m_program->form3(), "Command1");
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());

    auto *menu = m_program->form4().findChild<QMenu *>(QStringLiteral("examples"));
    QVERIFY(menu);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), qsizetype(Examples::all().size()));
    qint16 colour = 12;
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Examples::Example &example = Examples::all()[std::size_t(i)];
        QCOMPARE(actions[i]->text(), Examples::title(example));
        actions[i]->trigger();
        waitForActivation(m_program->forms());
        colour = colour == 15 ? 12 : qint16(colour + 1);
        QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
        QCOMPARE(m_program->form3().MioColor(), colour);
        QCOMPARE(m_program->form4().records().size(), std::size_t(i + 2));
        QVERIFY(m_program->form4().records().back().parameters == Examples::values(example));
        QVERIFY(fieldTexts() == Examples::texts(example));
    }
    QCOMPARE(m_messages, QStringList());
}

// Through the dialogs, as a user does it: "Salva i grafici…" adds the extension to a name typed
// without one, "Apri grafici…" gives back the saved picture, the next run's dialog opens in the
// same folder, and the file is among the recent ones; Qt's dialogs keep no file of their own.
void SavedPlotsTest::theDialogsSaveAndOpenFromThePlotWindow()
{
    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    plot({ "200", "100", "50", "25", "5" });
    typeParameters(*m_program, { "100", "100", "10", "10", "36" });
    pressButton(*m_program, m_program->form3(), "Command1");
    const QImage saved = picture();

    const QString file = m_folder.filePath(QStringLiteral("dialogo.orvanta"));
    answerFileDialog(m_program->form4(), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
                     m_folder.filePath(QStringLiteral("dialogo")));
    QVERIFY(QFile::exists(file));
    QCOMPARE(m_program->form4().records().size(), std::size_t(2));

    pressButton(*m_program, m_program->form4(), "Command1");
    plot({ "300", "10", "50", "50", "3" });
    QVERIFY(picture() != saved);
    answerFileDialog(m_program->form3(), Qt::CTRL | Qt::Key_O, file);
    QCOMPARE(m_program->forms().activeForm(), &m_program->form4());
    QCOMPARE(m_program->form4().records().size(), std::size_t(2));
    QCOMPARE(picture(), saved);
    QCOMPARE(m_messages, QStringList());
    const auto *recent = m_program->form4().findChild<QMenu *>(QStringLiteral("recentPlots"));
    QCOMPARE(recent->actions().front()->text(), file); // the newest first

    // The next run's dialog opens in the folder of the last.
    newProgram()->start();
    waitForActivation(m_program->forms());
    goToParameters(*m_program);
    QString folder;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&folder] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); dialog && folder.isEmpty()) {
            folder = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    poll.start(10);
    QTest::keyClick(&m_program->form3(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(folder, QDir(m_folder.path()).absolutePath());

    // What the program remembers is in its own file: Qt's dialogs kept no state of theirs.
    QVERIFY(QFile::exists(m_folder.filePath(QStringLiteral("orvanta.conf"))));
    QVERIFY(!QFile::exists(m_folder.filePath(QStringLiteral(".config/QtProject.conf"))));
}

ORVANTA_TEST_MAIN(SavedPlotsTest)
#include "tst_savedplots.moc"
