// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "forms/application.h"
#include "forms/picturemenu.h"
#include "translations/translators.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

// The guide against the windows' live actions, in the language the test runs under: every action
// with a key is in it, with its key.
class GuideTest : public QObject
{
    Q_OBJECT

private slots:
    void everyActionIsInTheGuideWithItsKeys();
    void f1InEveryWindowOpensTheGuide();
};

// Gathers the actions from the live windows rather than from a list, so an action added with a key
// and left out of the guide fails here with its name and keys in the message.
void GuideTest::everyActionIsInTheGuideWithItsKeys()
{
    // Declared before the program, so the folder with its settings file is removed only after the
    // program is gone.
    QTemporaryDir folder;
    Program program(folder.filePath(QStringLiteral("orvanta.conf")));
    const QList<QWidget *> windows { &program.form1(),      &program.form2(),           &program.form3(),
                                     &program.form4(),      &program.animationWindow(), &program.exploreWindow(),
                                     &program.sightWindow() };
    program.guideWindow().showGuide();
    QCOMPARE(program.guideWindow().windowTitle(), QCoreApplication::translate("GuideWindow", "Orvanta - guida"));
    // The guide's tables as text, a cell a line: the action, its keys, where it is.
    const QStringList rows = program.guideWindow().findChild<QTextBrowser *>()->toPlainText().split(u'\n');
    int checked = 0;
    for (QWidget *window : windows) {
        // An action can sit both on the window and in one of its menus; it is then looked up
        // twice, which does no harm.
        QList<QAction *> actions = window->actions();
        for (const QMenu *menu : window->findChildren<QMenu *>())
            actions << menu->actions();
        for (const QAction *action : actions) {
            // Leaves out what has no key to document, separators and submenu titles without one
            // included.
            if (action->shortcuts().isEmpty())
                continue;
            QString text = action->text();
            // The ampersand marks the mnemonic letter and is not in the guide's text: `&Stampa`
            // has to be looked for as `Stampa`.
            text.remove(u'&');
            QVERIFY2(!text.isEmpty(), qPrintable(action->shortcut().toString()));
            QStringList keys;
            for (const QKeySequence &key : action->shortcuts())
                keys << key.toString(QKeySequence::NativeText);
            bool found = false;
            // The keys must stand on the line right after the action's name, several of them
            // joined by a comma and a space, as in `F1, Ctrl+H`. Stopping one line early keeps
            // `rows[i + 1]` in range.
            for (qsizetype i = 0; i + 1 < rows.size() && !found; ++i)
                found = rows[i] == text && rows[i + 1] == keys.join(QStringLiteral(", "));
            QVERIFY2(found, qPrintable(text + u' ' + keys.join(u' ')));
            ++checked;
        }
    }
    // Without a minimum, the loops would pass having compared nothing if the windows stopped
    // exposing their actions.
    QVERIFY(checked > 30);
    // The program told about, in the same language.
    const QString guide = program.guideWindow().findChild<QTextBrowser *>()->toPlainText();
    QVERIFY(guide.contains(QCoreApplication::translate("GuideWindow", "Informazioni su Orvanta")));
    QVERIFY(guide.contains(QStringLiteral("orvanta-render")));
    QVERIFY(guide.contains(QStringLiteral("GNU General Public License")));
}

void GuideTest::f1InEveryWindowOpensTheGuide()
{
    QTemporaryDir folder;
    Program program(folder.filePath(QStringLiteral("orvanta.conf")));
    for (QWidget *window : QList<QWidget *> { &program.form3(), &program.form4(), &program.exploreWindow(),
                                              &program.animationWindow(), &program.sightWindow() }) {
        // Closed at each turn, so that a guide left open by the window before cannot pass for this
        // one's.
        program.guideWindow().close();
        window->show();
        window->activateWindow();
        // A shortcut fires only in the active window, so the key must wait for the activation.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
        QTRY_VERIFY(program.guideWindow().isVisible());
        window->hide();
    }
    // In the plot window's context menu too.
    const QList<QAction *> menu = program.form4().pictureMenu().menu()->actions();
    QVERIFY(std::any_of(menu.cbegin(), menu.cend(),
                        [](const QAction *action) { return action->shortcut() == QKeySequence(Qt::Key_F1); }));
}

// Written out because the translators have to be installed before a test builds a Program: texts
// are translated when they are looked up, and windows built earlier would keep the source
// language. `test` is destroyed before `app`.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    installTranslators(app);
    GuideTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_guide.moc"
