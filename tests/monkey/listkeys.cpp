// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// orvanta_monkey_keys: the keys of the program's windows, as the monkey presses them, taken
// from the windows' own actions: every shortcut of every window and the size of its context
// menu (see WindowKeys). The monkey runs it before it starts the program; tst_monkeykeys
// checks it against every key the windows answer. The windows are made, as the program makes
// them, on Qt's offscreen platform, and never shown; its settings are those of a first run.
// A shortcut that has no xdotool name here is said on the error output, and the status is 1.

#include "app/program.h"
#include "forms/application.h"
#include "tests/monkey/windowkeys.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const QTemporaryDir settings;
    const Program program(settings.filePath(QStringLiteral("orvanta.conf")));

    QList<WindowKeys> windows;
    QStringList unnamed;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() != Qt::Window || window->parentWidget() || window->windowTitle().isEmpty())
            continue;
        WindowKeys keys { window->windowTitle(), {}, 0 };
        QList<QAction *> actions = window->actions();
        for (const QWidget *child : window->findChildren<QWidget *>())
            actions += child->actions();
        QSet<QAction *> done;
        for (QAction *action : std::as_const(actions)) {
            if (done.contains(action))
                continue;
            done.insert(action);
            for (const QKeySequence &sequence : action->shortcuts()) {
                QStringList chords;
                for (int i = 0; i < sequence.count(); ++i) {
                    const std::optional<QString> name = xdotoolKeys(sequence[i]);
                    if (!name)
                        unnamed << QStringLiteral("%1: %2").arg(keys.title, sequence.toString());
                    chords << name.value_or(QString());
                }
                if (const QString key = chords.join(u' '); !keys.keys.contains(key))
                    keys.keys << key;
            }
        }
        for (const QMenu *menu : window->findChildren<QMenu *>(QStringLiteral("PictureMenu"))) {
            const QList<QAction *> entries = menu->actions();
            keys.menuEntries += int(std::count_if(entries.begin(), entries.end(),
                                                  [](const QAction *entry) { return !entry->isSeparator(); }));
        }
        windows << keys;
    }
    std::sort(windows.begin(), windows.end(),
              [](const WindowKeys &a, const WindowKeys &b) { return a.title < b.title; });
    if (!unnamed.isEmpty()) {
        std::fprintf(stderr, "orvanta_monkey_keys: shortcuts without an xdotool name in windowkeys.cpp: %s\n",
                     qPrintable(unnamed.join(QStringLiteral(", "))));
        return 1;
    }
    std::fputs(formatWindowKeys(windows).toUtf8().constData(), stdout);
    return 0;
}
