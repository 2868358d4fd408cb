// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/monkey/actionlog.h"
#include "tests/monkey/randomtext.h"
#include "tests/monkey/watchedprogram.h"
#include "tests/monkey/windowkeys.h"
#include "tests/monkey/xdisplay.h"

#include <QRandomGenerator>
#include <QHash>
#include <QSet>

#include <functional>

/// What a run of the monkey does.
struct MonkeySettings
{
    quint32 seed = 0;
    int seconds = 60;
    QString executable;
    /// The script that confines the program to a scratch folder (tests/confinement/confine.sh).
    QString confine;
    QString logPath;
    /// Leaves out the actions that may end the program, so that one process lives through
    /// the whole run (for measuring its memory).
    bool keepRunning = false;
    /// Every this many seconds, the program's resident memory is printed; 0 for never.
    int memoryEvery = 0;
    /// The windows' own shortcuts and context menus, as orvanta_monkey_keys lists them.
    QList<WindowKeys> windowKeys;
};

/// A seeded random user of the real program: it clicks the controls of its windows and
/// anywhere in them, presses keys, types and pastes texts, closes, minimises, restores and
/// resizes the windows through the window manager and answers the message boxes, for a
/// bounded time. It starts the program again whenever an action ends it on purpose.
///
/// After each action the program must answer the window manager's ping within two seconds
/// and must not have written anything to its error output. It may end only with status 0,
/// and only on purpose: after an action that may have pressed an exit button ("ESCI",
/// "CHIUDI") and that it has not yet been seen to live through, or within ten seconds of
/// every one of its windows being asked to close. The first action that breaks one of these
/// ends the run with failure(). Then the monkey waits until the program has handled the
/// action's input (it holds input back while it shows a window), so that the next action
/// finds the windows as the program has left them.
///
/// The actions follow from the seed and from the windows the program shows, so a run with the
/// same seed takes the same actions as long as the program answers them the same way.
class Monkey
{
public:
    explicit Monkey(const MonkeySettings &settings);

    /// Runs the monkey; true when the program stood it.
    [[nodiscard]] bool run();

    /// Why the run failed.
    [[nodiscard]] QString failure() const { return m_failure; }
    [[nodiscard]] const ActionLog &log() const { return m_log; }
    /// How often the program was started, and the titles of the windows it showed.
    [[nodiscard]] int starts() const { return m_starts; }
    [[nodiscard]] QStringList windowsSeen() const;

private:
    /// One action, chosen but not yet done: what it is, whether it may press an exit button
    /// or close a window, and how to do it (false when the monkey's own tools failed).
    struct Action
    {
        QString what;
        bool pressesExit = false;
        xcb_window_t closes = XCB_WINDOW_NONE;
        std::function<bool()> perform;
    };
    using Plan = std::function<Action()>;

    [[nodiscard]] bool startProgram();
    [[nodiscard]] bool check(const Action &done);
    [[nodiscard]] bool judgeEnd(const Action &done);
    [[nodiscard]] bool errorOutputIsClean();
    [[nodiscard]] bool settle();
    void refresh();
    void reportMemory(double seconds);

    [[nodiscard]] Action nextAction();
    [[nodiscard]] Action randomAction();
    [[nodiscard]] Action answerMessageBox(const TopLevel &box);
    [[nodiscard]] Action clickControl();
    [[nodiscard]] Action clickAnywhere();
    [[nodiscard]] Action drag();
    [[nodiscard]] Action pressKey();
    [[nodiscard]] Action chooseMenuEntry();
    /// The keys and menu of the window titled so, from the settings; null for one they lack.
    [[nodiscard]] const WindowKeys *keysOf(const QString &title) const;
    [[nodiscard]] Action typeText();
    [[nodiscard]] Action paste();
    [[nodiscard]] Action windowManager();
    [[nodiscard]] Action frameButton(const TopLevel &target);
    [[nodiscard]] Action enterValues();
    [[nodiscard]] Action pause();

    [[nodiscard]] Action clickAt(const QString &aim, QPoint screen, int button = 1, int count = 1);
    [[nodiscard]] Action key(const QString &keys);
    [[nodiscard]] Action type(const QString &text);
    [[nodiscard]] Action closeWindow(const TopLevel &window);
    [[nodiscard]] Plan clickControlPlan(const QString &title, const QString &control);

    [[nodiscard]] const TopLevel *window(xcb_window_t id) const;
    [[nodiscard]] const TopLevel *windowTitled(const QString &title) const;
    [[nodiscard]] const TopLevel *windowAt(QPoint screen) const;
    [[nodiscard]] const TopLevel *targetWindow();
    [[nodiscard]] bool closesSomething(const Action &action) const;
    [[nodiscard]] bool keysMayPressAButton() const;
    [[nodiscard]] QPoint pointIn(const QRect &rect);
    [[nodiscard]] int below(int bound) { return int(m_random.bounded(bound)); }
    [[nodiscard]] bool chance(int percent) { return below(100) < percent; }

    [[nodiscard]] bool xdotool(const QStringList &arguments, const QByteArray &input = {});

    MonkeySettings m_settings;
    QRandomGenerator m_random;
    RandomText m_text { m_random };
    XDisplay m_display;
    WatchedProgram m_program;
    ActionLog m_log;

    QList<TopLevel> m_windows; // the program's windows, bottom of the stack first
    xcb_window_t m_active = XCB_WINDOW_NONE;
    QString m_locale; // the running program's
    QList<Plan> m_plan; // the rest of a sequence of actions under way
    /// An action that may have pressed an exit button, until the program is seen to have
    /// handled it and to live on.
    struct PendingExit
    {
        double seconds;
        QString what;
        bool handled = false;
    };
    QList<PendingExit> m_pendingExits;
    quint32 m_lastProbe = 0; // the stamp of the last probe sent, so that the next differs
    QHash<xcb_window_t, double> m_closeRequests; // when each window was last asked to close
    QList<TopLevel> m_lastWindows; // what the program last showed
    QString m_failure;
    int m_starts = 0;
    QSet<QString> m_seen;
    QHash<xcb_window_t, QString> m_shown; // the windows the last refresh found
    double m_nextMemoryReport = 0;
};
