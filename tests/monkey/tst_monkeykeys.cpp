// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "tests/monkey/windowkeys.h"
#include "tests/support/testmain.h"

#include <QAction>
#include <QProcess>
#include <QShortcut>
#include <QTemporaryDir>

// The monkey's keys come from orvanta_monkey_keys, which reads them from the windows' actions:
// every key a window answers, however it is made, must be among those of its window there.
class MonkeyKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyKeyOfEveryWindowIsListed();
    void theWindowsOfferTheirShortcuts_data();
    void theWindowsOfferTheirShortcuts();
    void keysHaveXdotoolsNames_data();
    void keysHaveXdotoolsNames();
    void aListingReadsBackAsWritten();

private:
    // Declared before m_program, so that the folder outlives the program: members are destroyed in
    // the reverse order of their declaration.
    QTemporaryDir m_settings;
    std::unique_ptr<Program> m_program;
    // What the separate lister process printed, parsed once in initTestCase() and read by the
    // window tests.
    QList<WindowKeys> m_listed;
};

// Gets the listing from a process of its own and then builds a Program in this one, so that the
// tests compare two independent readings of the windows. When a check fails here, Qt Test runs
// none of the test functions, so they may count on m_listed and m_program being set.
void MonkeyKeysTest::initTestCase()
{
    QProcess lister;
    lister.start(QStringLiteral(ORVANTA_MONKEY_KEYS), {});
    QVERIFY(lister.waitForFinished(60000));
    // The exit code means something only after a normal exit, so both are checked; the lister's
    // error output becomes the failure's message.
    QVERIFY2(lister.exitStatus() == QProcess::NormalExit && lister.exitCode() == 0, lister.readAllStandardError());
    // A malformed listing parses to nothing, which must be ruled out before the value is taken.
    const auto listed = parseWindowKeys(QString::fromUtf8(lister.readAllStandardOutput()));
    QVERIFY(listed);
    m_listed = *listed;
    m_program = std::make_unique<Program>(m_settings.filePath(QStringLiteral("orvanta.conf")));
}

// Each action and each QShortcut that belongs to a window, whether or not it was added to one
// of its widgets, by the key xdotool sends for it.
void MonkeyKeysTest::everyKeyOfEveryWindowIsListed()
{
    QStringList lacking;
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Leaves out dialogs, menus and tool windows, whose type is another than Qt::Window, and
        // windows without a title, since the title is what joins a window to its entry in the
        // listing.
        if (window->windowType() != Qt::Window || window->parentWidget() || window->windowTitle().isEmpty())
            continue;
        ++windows;
        const auto listed = std::find_if(m_listed.begin(), m_listed.end(), [window](const WindowKeys &keys) {
            return keys.title == window->windowTitle();
        });
        // Gathers key sequences from three places, because none of them covers the others. A
        // sequence found twice does no harm: it is looked up twice.
        QList<QKeySequence> answered;
        for (const QAction *action : window->findChildren<QAction *>())
            answered += action->shortcuts();
        // findChildren() leaves out the window itself, so it is added. A widget's actions() may
        // also hold actions owned by objects outside the window, which the search above would
        // miss.
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets << window;
        for (const QWidget *widget : std::as_const(widgets))
            for (const QAction *action : widget->actions())
                answered += action->shortcuts();
        for (const QShortcut *shortcut : window->findChildren<QShortcut *>())
            answered += shortcut->keys();
        for (const QKeySequence &sequence : std::as_const(answered)) {
            // xdotoolKeys() names a single combination. A sequence of two, such as Ctrl+K followed
            // by Ctrl+S, has no name and so counts as lacking rather than being passed over.
            const std::optional<QString> key = sequence.count() == 1 ? xdotoolKeys(sequence[0]) : std::nullopt;
            // The end of the list is tested first, since the iterator must not be followed there.
            // A window that is missing from the listing is reported once for each of its
            // sequences.
            if (listed == m_listed.end() || !key || !listed->keys.contains(*key))
                lacking << QStringLiteral("%1: %2").arg(window->windowTitle(), sequence.toString());
        }
    }
    // Without a least number of windows, a program that showed none would pass with nothing
    // lacking.
    QVERIFY(windows >= 6);
    QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QStringLiteral(", "))));
}

// The rows name some of a window's keys, not all of them, so a new shortcut does not break them;
// "menu" says whether the context menu has entries at all.
void MonkeyKeysTest::theWindowsOfferTheirShortcuts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<bool>("menu");

    QTest::newRow("the plot window") << "Form4" << QStringList { "ctrl+c", "ctrl+s",       "ctrl+p", "F5",
                                                                 "F6",     "ctrl+shift+s", "ctrl+o", "F11" }
                                     << true;
    QTest::newRow("the parameters window") << "Form3" << QStringList { "ctrl+o", "F6" } << false;
    QTest::newRow("the explore window") << "Orvanta - esplora"
                                        << QStringList { "ctrl+Return", "F5", "ctrl+shift+v", "F11" } << true;
    QTest::newRow("the animation window") << "Orvanta - moto composto" << QStringList { "ctrl+s" } << false;
}

// The shortcuts the windows show in their menus and the manual names, as xdotool names them.
void MonkeyKeysTest::theWindowsOfferTheirShortcuts()
{
    QFETCH(QString, window);
    QFETCH(QStringList, keys);
    QFETCH(bool, menu);

    const auto listed = std::find_if(m_listed.begin(), m_listed.end(),
                                     [&window](const WindowKeys &each) { return each.title == window; });
    // The whole listing is the message, so that a changed title can be spotted in it.
    QVERIFY2(listed != m_listed.end(), qPrintable(formatWindowKeys(m_listed)));
    for (const QString &key : std::as_const(keys))
        QVERIFY2(listed->keys.contains(key), qPrintable(key + u'\n' + listed->keys.join(u' ')));
    QCOMPARE(listed->menuEntries > 0, menu);
}

void MonkeyKeysTest::keysHaveXdotoolsNames_data()
{
    QTest::addColumn<QKeyCombination>("combination");
    QTest::addColumn<QString>("name");

    QTest::newRow("a letter with Ctrl and Shift") << (Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "ctrl+shift+s";
    QTest::newRow("a function key") << QKeyCombination(Qt::Key_F11) << "F11";
    QTest::newRow("Return with Ctrl") << (Qt::CTRL | Qt::Key_Return) << "ctrl+Return";
    QTest::newRow("the keypad's Enter") << QKeyCombination(Qt::Key_Enter) << "KP_Enter";
    QTest::newRow("plus") << QKeyCombination(Qt::Key_Plus) << "plus";
    QTest::newRow("a digit with Alt") << (Qt::ALT | Qt::Key_1) << "alt+1";
    QTest::newRow("page up") << QKeyCombination(Qt::Key_PageUp) << "Prior";
    QTest::newRow("a key without a name here") << QKeyCombination(Qt::Key_MediaPlay) << "";
}

void MonkeyKeysTest::keysHaveXdotoolsNames()
{
    QFETCH(QKeyCombination, combination);
    QFETCH(QString, name);
    // A key without a name gives nullopt, which is compared here as an empty string.
    QCOMPARE(xdotoolKeys(combination).value_or(QString()), name);
}

// Writes and parses back a window whose title has spaces and one with neither keys nor menu
// entries, then tries two texts that must be refused.
void MonkeyKeysTest::aListingReadsBackAsWritten()
{
    const QList<WindowKeys> windows { { QStringLiteral("Orvanta - esplora"), { "F5", "ctrl+Return" }, 7 },
                                      { QStringLiteral("Form1"), {}, 0 } };
    QCOMPARE(parseWindowKeys(formatWindowKeys(windows)), std::optional(windows));
    // A key line before any window line has no window to belong to.
    QCOMPARE(parseWindowKeys(QStringLiteral("key F5\n")), std::nullopt);
    // The count must be a number, so "many" spoils the whole listing, not just its line.
    QCOMPARE(parseWindowKeys(QStringLiteral("window Form4\nmenu many\n")), std::nullopt);
}

ORVANTA_TEST_MAIN(MonkeyKeysTest)

#include "tst_monkeykeys.moc"
