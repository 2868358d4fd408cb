// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <QProcess>
#include <QTest>

#include <vector>

// The command line, read before any window system starts: the answer to each command line,
// and the real program answering without a display.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void opensTheWindowsForQtsOwnOptions_data();
    void opensTheWindowsForQtsOwnOptions();
    void theProgramAnswersWithoutADisplay_data();
    void theProgramAnswersWithoutADisplay();
    void theProgramPassesQtsOptionsToQt();
};

namespace {

// Calls answerCommandLine as main would, with the program's name in front: `{ "--version" }`
// arrives as two arguments. An empty result means that the command line asks for nothing to be
// said and the windows may open.
std::optional<CommandLineAnswer> answer(const QStringList &arguments)
{
    std::vector<QByteArray> texts { "orvanta" };
    for (const QString &argument : arguments)
        texts.push_back(argument.toUtf8());
    // These pointers borrow the bytes held by `texts`, which therefore has to outlive the call
    // below. The list has no null pointer at its end, as main's has, so the callee must keep to
    // the count it is given.
    std::vector<const char *> argv;
    for (const QByteArray &text : texts)
        argv.push_back(text.constData());
    return answerCommandLine(int(argv.size()), argv.data());
}

// ORVANTA_VERSION has to be a string literal, since the preprocessor's neighbours are joined into
// one text at compile time.
const QString version = QStringLiteral("orvanta " ORVANTA_VERSION "\n");
// Both lines belong to each refusal: `%1` takes the option as the message quotes it, which for odd
// or long options differs from the option as typed.
const QString refusal = QStringLiteral("orvanta: opzione sconosciuta: %1\n"
                                       "Uso: orvanta [-h | --help] [--version] [opzioni di Qt] [GRAFICI.orvanta]\n");

} // namespace

// Rows for the command lines that end the program with a text. `text` is only the beginning of
// what is expected, because answers() compares by prefix.
void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("text");

    // Just the first line of the help, so that the list of options below it can change without
    // touching these rows.
    const QString help = QStringLiteral("Uso: orvanta [OPZIONE]... [GRAFICI.orvanta]\n");
    QTest::newRow("--version") << QStringList { "--version" } << 0 << version;
    QTest::newRow("--help") << QStringList { "--help" } << 0 << help;
    QTest::newRow("-h") << QStringList { "-h" } << 0 << help;
    // `xcb` is taken as the value of `-platform` and `-reverse` stands alone, so the reading goes
    // on to `--version`.
    QTest::newRow("after Qt's options") << QStringList { "-platform", "xcb", "-reverse", "--version" } << 0 << version;
    QTest::newRow("the first that decides") << QStringList { "--version", "--help" } << 0 << version;
    QTest::newRow("unknown long option") << QStringList { "--verbose" } << 1 << refusal.arg("--verbose");
    QTest::newRow("unknown short option") << QStringList { "-x" } << 1 << refusal.arg("-x");
    QTest::newRow("a dash alone") << QStringList { "-" } << 1 << refusal.arg("-");
    QTest::newRow("two dashes alone") << QStringList { "--" } << 1 << refusal.arg("--");
    QTest::newRow("a value given to a flag") << QStringList { "-reverse=yes" } << 1 << refusal.arg("-reverse=yes");
    // Joining a value with `=` is not accepted for Qt options in general: `-platform=xcb` is
    // refused here, while `-style=fusion` passes in the table of Qt's own options.
    QTest::newRow("a value joined to an option that takes it apart")
        << QStringList { "-platform=xcb" } << 1 << refusal.arg("-platform=xcb");
    QTest::newRow("our option in one dash") << QStringList { "-version" } << 1 << refusal.arg("-version");
    // Arguments are judged from left to right, so a wrong option is reported even when a request
    // for help follows it.
    QTest::newRow("refused before help") << QStringList { "--bogus", "--help" } << 1 << refusal.arg("--bogus");
    // `:1` is consumed as the value of `-display`; `-q` is then the first argument judged on its
    // own, and the one refused.
    QTest::newRow("after a Qt option's value") << QStringList { "-display", ":1", "-q" } << 1 << refusal.arg("-q");
    // Quoted as every message quotes: escaped and shortened.
    QTest::newRow("an option that clears the terminal")
        << QStringList { "--\x1b[2J" } << 1 << refusal.arg(QStringLiteral("--\\u001B[2J"));
    // The option is 5,002 characters long with its dashes. The message keeps the first 80 (two
    // dashes and 78 letters), one ellipsis and the last 30, 111 characters in all.
    QTest::newRow("an option of 5,000 characters") << QStringList { "--" + QString(5000, u'v') } << 1
                                                   << refusal.arg("--" + QString(78, u'v') + u'…' + QString(30, u'v'));
    // `-reverse` takes no value, so `b.orvanta` counts as a second file and not as something
    // belonging to the option. The message names the second file, not the first.
    QTest::newRow("two files of plots") << QStringList { "a.orvanta", "-reverse", "b.orvanta" } << 1
                                        << QStringLiteral("orvanta: un solo file di grafici alla volta: b.orvanta\n");
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, text);

    const auto given = answer(arguments);
    // Must come before the reads below: with no answer the test function returns here instead of
    // dereferencing an empty optional.
    QVERIFY(given);
    QCOMPARE(given->exitCode, exitCode);
    QVERIFY2(QString::fromStdString(given->text).startsWith(text), given->text.c_str());
}

// The opposite table: command lines that must get no answer at all, so that the program goes on to
// Qt and its windows.
void CommandLineTest::opensTheWindowsForQtsOwnOptions_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("none") << QStringList {};
    QTest::newRow("platform, one dash") << QStringList { "-platform", "offscreen" };
    QTest::newRow("platform, two dashes") << QStringList { "--platform", "offscreen" };
    // An option that takes a value takes the next argument whatever it looks like. Here `--help`
    // is a window title, and answering it would keep the windows from opening.
    QTest::newRow("values that look like options")
        << QStringList { "-display", "-x", "-geometry", "--100x100", "-title", "--help" };
    QTest::newRow("X11 options") << QStringList { "-name", "a", "-visual", "0x21", "-nograb", "-dograb" };
    QTest::newRow("window options") << QStringList { "-qwindowgeometry", "640x480", "-qwindowtitle", "t",
                                                     "-qwindowicon",     "i.png",   "-icon",         "i.png",
                                                     "-session",         "s" };
    // Both spellings are accepted for these two options, the value joined by `=` or given as the
    // next argument.
    QTest::newRow("styles") << QStringList { "-style",      "fusion", "-style=fusion", "-stylesheet=a.qss",
                                             "-stylesheet", "a.qss" };
    QTest::newRow("plug-ins") << QStringList { "-platformpluginpath", "p", "-platformtheme", "t", "-plugin", "p" };
    QTest::newRow("flags") << QStringList { "-reverse", "--widgetcount", "-testability", "-qmljsdebugger=port:1" };
    // With its value missing, the option is left for Qt to deal with, and the reader must not step
    // past the end of the arguments to look for it.
    QTest::newRow("a value-taking option last") << QStringList { "-display" };
    // The empty argument does not count as a second file; if it did, this row would be refused
    // like the two files in answers_data().
    QTest::newRow("arguments that are no options") << QStringList { "file", "" };
    QTest::newRow("a file of plots after Qt's options") << QStringList { "-display", ":1", "plots.orvanta" };
}

void CommandLineTest::opensTheWindowsForQtsOwnOptions()
{
    QFETCH(QStringList, arguments);

    const auto given = answer(arguments);
    // The message looks into `given` only when it holds an answer, so building it is harmless when
    // the test passes.
    QVERIFY2(!given, given ? given->text.c_str() : "");
}

void CommandLineTest::theProgramAnswersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("standardOutput");
    QTest::addColumn<QString>("standardError");
    // An empty language leaves LANGUAGE as the test's own environment has it; otherwise the child
    // process gets this value.
    QTest::addColumn<QString>("language");

    QTest::newRow("--version") << QStringList { "--version" } << 0 << version << QString() << QString();
    QTest::newRow("--help") << QStringList { "--help" } << 0
                            << QStringLiteral("Uso: orvanta [OPZIONE]... [GRAFICI.orvanta]\n") << QString()
                            << QString();
    QTest::newRow("an unknown option") << QStringList { "--verbose" } << 1 << QString() << refusal.arg("--verbose")
                                       << QString();
    // With no arguments the command line itself has no objection. Exit code 1 comes from the later
    // step, where no display can be reached.
    QTest::newRow("the windows") << QStringList {} << 1 << QString()
                                 << QStringLiteral("orvanta: serve una sessione grafica, e nessuno schermo è "
                                                   "raggiungibile; per le immagini della curva senza schermo "
                                                   "c'è orvanta-render\n")
                                 << QString();
    // Said before any application has connected, and in the user's language all the same.
    QTest::newRow("the windows, in English") << QStringList {} << 1 << QString()
                                             << QStringLiteral("orvanta: it needs a graphical session, and no screen "
                                                               "can be reached; for pictures of the curve without a "
                                                               "screen there is orvanta-render\n")
                                             << QStringLiteral("en");
}

// No display and no platform chosen: the windows cannot open, and the program says so and
// ends, without the abort that Qt's platform would end it with.
void CommandLineTest::theProgramAnswersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);
    QFETCH(QString, language);

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three have to go: the first two would let the child reach the display of whoever runs
    // the test, and the third would choose a platform that may need none.
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1StringView(name));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVANTA_EXECUTABLE), arguments);
    // Also catches a program that opened its windows after all, as it would still be running after
    // ten seconds.
    QVERIFY(program.waitForFinished(10000));

    // Reading empties the process's buffer, so the text is kept for the checks below, which use it
    // both as a value and as their failure message.
    const QString error = QString::fromUtf8(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash or an abort.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(error));
    QVERIFY(QString::fromUtf8(program.readAllStandardOutput()).startsWith(standardOutput));
    // Unlike standard output, errors must match as a whole: a row that expects none fails on a
    // single stray warning.
    QVERIFY2(standardError.isEmpty() ? error.isEmpty() : error == standardError, qPrintable(error));
}

// A platform that does not exist cannot start: the option reached Qt, and the program names
// the platform as it ends. One that can start opens the windows with no display, whether the
// command line or the environment chooses it.
void CommandLineTest::theProgramPassesQtsOptionsToQt()
{
    QProcess refused;
    refused.start(QStringLiteral(ORVANTA_EXECUTABLE), { "-platform", "nosuchplatform" });
    QVERIFY(refused.waitForFinished(10000));
    QCOMPARE(refused.exitStatus(), QProcess::NormalExit);
    QCOMPARE(refused.exitCode(), 1);
    // The comparison is exact, so a message of Qt's own beside the program's would fail it too.
    QCOMPARE(QString::fromUtf8(refused.readAllStandardError()),
             QStringLiteral("orvanta: la piattaforma grafica «nosuchplatform» non si avvia; per le immagini della "
                            "curva senza schermo c'è orvanta-render\n"));

    // First pass: `-platform offscreen` on the command line and nothing in the environment. Second
    // pass: QT_QPA_PLATFORM set and no arguments. Each way is thus shown to be enough by itself.
    for (const bool inTheEnvironment : { false, true }) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QLatin1StringView(name));
        if (inTheEnvironment)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ORVANTA_EXECUTABLE),
                      inTheEnvironment ? QStringList {} : QStringList { "-platform", "offscreen" });
        // waitForFinished() also returns false for a process that never started, which the next
        // check would take for one still running.
        QVERIFY(program.waitForStarted());
        // Still running: its windows are open, and only the user ends it.
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        // The wait lets the killed process end before its QProcess is destroyed, which would
        // otherwise warn about a process still running.
        program.kill();
        program.waitForFinished();
    }
}

// No GUI application is made for the test itself, so it too runs where there is no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
