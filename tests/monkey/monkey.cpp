// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/monkey.h"

#include "tests/monkey/windowlayout.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int pingLimitMs = 2000;
// How long the monkey keeps pinging a program that missed the limit, to tell a slow answer
// from none in its report.
constexpr int latePingLimitMs = 30000;
// A sanitizer build takes its time to start and to write its report.
constexpr int startLimitMs = 30000;
constexpr int endLimitMs = 10000;
constexpr int toolLimitMs = 10000;
// A program that has closed its last window must end within this time.
constexpr int windowlessLimitMs = 5000;
// The program ends some time after the action that ends it: the window manager and the program
// take their time over a close, and while a window is being shown the program holds back user
// input (closes included) for up to three seconds, so that input queues up behind it.
constexpr double endingGraceSeconds = 10.0;
// The program holds user input back for up to three seconds while it waits for a window it
// shows to be exposed and focused.
constexpr int settleLimitMs = 5000;
const QString messageBoxTitle = QStringLiteral("Orvanta");
const QRect screen(0, 0, 1280, 1024); // the X server's screen, as scripts/with-x-server.sh makes it

int pick(QRandomGenerator &random, const QList<int> &weights)
{
    int total = 0;
    for (int weight : weights)
        total += weight;
    int drawn = int(random.bounded(total));
    for (int i = 0; i < weights.size(); ++i) {
        drawn -= weights[i];
        if (drawn < 0)
            return i;
    }
    return int(weights.size()) - 1;
}

QString shown(const QString &text)
{
    constexpr int longest = 80;
    // Not cut between the halves of a surrogate pair.
    QString escaped = text.left(text.size() > longest && text[longest - 1].isHighSurrogate() ? longest - 1 : longest);
    escaped.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(QChar(0), QStringLiteral("\\0"));
    QString result = u'"' + escaped + u'"';
    if (text.size() > longest)
        result += QStringLiteral("... (%1 characters)").arg(text.size());
    return result;
}

QString at(QPoint point)
{
    return QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y());
}

QString named(const TopLevel &window)
{
    return window.title.isEmpty() ? QStringLiteral("window 0x%1").arg(window.id, 0, 16) : window.title;
}

// A sanitizer's report holds one of these.
bool isSanitizerReport(const QStringList &lines)
{
    static const QRegularExpression marks(QStringLiteral("AddressSanitizer|LeakSanitizer|runtime error:|"
                                                         "UndefinedBehaviorSanitizer|ThreadSanitizer"));
    return std::any_of(lines.begin(), lines.end(), [](const QString &line) { return marks.match(line).hasMatch(); });
}

} // namespace

Monkey::Monkey(const MonkeySettings &settings)
    : m_settings(settings), m_random(settings.seed), m_program(settings.confine, settings.executable),
      m_log(settings.logPath)
{
}

QStringList Monkey::windowsSeen() const
{
    QStringList titles(m_seen.begin(), m_seen.end());
    titles.sort();
    return titles;
}

bool Monkey::run()
{
    if (!m_display.isConnected()) {
        m_failure = QStringLiteral("cannot connect to the X display");
        return false;
    }
    if (!m_log.isOpen()) {
        m_failure = QStringLiteral("cannot write the log %1").arg(m_log.path());
        return false;
    }
    m_log.note(QStringLiteral("seed %1, %2 s, program %3")
                   .arg(m_settings.seed)
                   .arg(m_settings.seconds)
                   .arg(m_settings.executable));

    bool survived = startProgram();
    while (survived && m_log.seconds() < m_settings.seconds) {
        if (!m_program.isRunning()) {
            survived = startProgram();
            continue;
        }
        refresh();
        const Action action = nextAction();
        m_log.action(action.what);
        if (action.closes != XCB_WINDOW_NONE)
            m_closeRequests.insert(action.closes, m_log.seconds());
        if (!action.perform()) {
            survived = false;
            break;
        }
        if (action.pressesExit)
            m_pendingExits.append({ m_log.seconds(), action.what });
        survived = check(action);
        if (m_settings.memoryEvery > 0 && m_log.seconds() >= m_nextMemoryReport) {
            reportMemory(m_log.seconds());
            m_nextMemoryReport += m_settings.memoryEvery;
        }
    }
    if (survived && m_program.isRunning())
        survived = errorOutputIsClean();
    m_program.stop();
    if (!survived)
        m_log.note(QStringLiteral("FAILED: ") + m_failure);
    else
        m_log.note(QStringLiteral("passed: %1 actions, %2 starts").arg(m_log.actions()).arg(m_starts));
    return survived;
}

bool Monkey::startProgram()
{
    static const QString locales[] = { QStringLiteral("it_IT.UTF-8"), QStringLiteral("it_IT.UTF-8"),
                                       QStringLiteral("it_IT.UTF-8"), QStringLiteral("en_US.UTF-8") };
    m_locale = locales[below(4)];
    m_plan.clear();
    m_pendingExits.clear();
    m_closeRequests.clear();
    m_lastWindows.clear();
    m_log.note(QStringLiteral("start the program under %1").arg(m_locale));
    if (!m_program.start(m_locale)) {
        m_failure = m_program.why();
        return false;
    }
    ++m_starts;
    m_log.note(QStringLiteral("pid %1").arg(m_program.pid()));

    // Ready once the legend window is active; the program's start shows it.
    for (QDeadlineTimer deadline(startLimitMs); !deadline.hasExpired() && m_program.isRunning();
         (void)m_program.waitForEnd(50)) {
        refresh();
        const TopLevel *active = window(m_active);
        if (active && active->title == QLatin1String("Form1")) {
            Action started;
            started.what = QStringLiteral("start");
            return check(started);
        }
    }
    if (!errorOutputIsClean())
        return false;
    m_failure = m_program.isRunning()
        ? QStringLiteral("the legend window \"Form1\" did not become active within %1 s of the start")
              .arg(startLimitMs / 1000)
        : QStringLiteral("the program ended while starting: %1").arg(m_program.howItEnded());
    return false;
}

void Monkey::refresh()
{
    m_windows = m_display.windowsOf(m_program.pid());
    m_active = m_display.activeWindow();
    QHash<xcb_window_t, QString> shown;
    for (const TopLevel &window : std::as_const(m_windows)) {
        shown.insert(window.id, window.title);
        if (!window.title.isEmpty())
            m_seen.insert(window.title);
        if (!m_shown.contains(window.id))
            m_log.note(QStringLiteral("window 0x%1 \"%2\" appears").arg(window.id, 0, 16).arg(window.title));
    }
    for (auto gone = m_shown.cbegin(); gone != m_shown.cend(); ++gone) {
        if (!shown.contains(gone.key()))
            m_log.note(QStringLiteral("window 0x%1 \"%2\" is gone").arg(gone.key(), 0, 16).arg(gone.value()));
    }
    m_shown = shown;
    if (!m_windows.isEmpty())
        m_lastWindows = m_windows;
}

bool Monkey::errorOutputIsClean()
{
    QStringList lines = m_program.takeErrorLines();
    if (lines.isEmpty())
        return true;
    // A program that has begun a report goes on writing it, and usually ends.
    (void)m_program.waitForEnd(endLimitMs);
    lines += m_program.takeErrorLines();
    for (const QString &line : std::as_const(lines))
        m_log.note(QStringLiteral("error output: ") + line);
    constexpr int shownLines = 200;
    m_failure = QStringLiteral("the program wrote %1 to its error output (%2):\n%3")
                    .arg(isSanitizerReport(lines) ? QStringLiteral("a sanitizer report") : QStringLiteral("a message"),
                         m_program.isRunning() ? QStringLiteral("it is still running") : m_program.howItEnded(),
                         lines.mid(0, shownLines).join(u'\n'));
    return false;
}

bool Monkey::judgeEnd(const Action &done)
{
    (void)m_program.waitForEnd(endLimitMs);
    if (!errorOutputIsClean())
        return false;
    // The program has two ways to end, End behind its exit buttons and the close of its last
    // window, both with status 0; a signal (a sanitizer aborts), another status or an end
    // with neither way taken lately is a fault.
    if (!m_program.endedCleanly()) {
        m_failure = QStringLiteral("the program ended (%1) after: %2").arg(m_program.howItEnded(), done.what);
        return false;
    }
    const double now = m_log.seconds();
    const bool exitPressed = std::any_of(m_pendingExits.begin(), m_pendingExits.end(), [now](const PendingExit &exit) {
        return now - exit.seconds <= endingGraceSeconds;
    });
    const bool allClosed = !m_lastWindows.isEmpty()
        && std::all_of(m_lastWindows.begin(), m_lastWindows.end(), [this, now](const TopLevel &window) {
               return window.title == messageBoxTitle
                   || (m_closeRequests.contains(window.id) && now - m_closeRequests[window.id] <= endingGraceSeconds);
           });
    if (!exitPressed && !allClosed) {
        m_failure = QStringLiteral("the program ended by itself (status 0): no action of the last %1 s can have "
                                   "pressed an exit button, nor were all its windows closed; the last action: %2")
                        .arg(endingGraceSeconds)
                        .arg(done.what);
        return false;
    }
    m_log.note(QStringLiteral("the program ended on purpose"));
    return true;
}

bool Monkey::check(const Action &done)
{
    if (!errorOutputIsClean())
        return false;
    if (!m_program.isRunning())
        return judgeEnd(done);

    QElapsedTimer sinceAction;
    sinceAction.start();
    refresh();
    // Between the close of its last window and its end the program has none; it must not stay so.
    while (m_windows.isEmpty()) {
        if (m_program.waitForEnd(50))
            return judgeEnd(done);
        if (sinceAction.elapsed() > windowlessLimitMs) {
            m_failure = QStringLiteral("the program has had no window for %1 s and still runs, after: %2")
                            .arg(windowlessLimitMs / 1000)
                            .arg(done.what);
            return false;
        }
        refresh();
    }

    QList<xcb_window_t> silent;
    for (const TopLevel &window : std::as_const(m_windows))
        silent << window.id;
    silent = m_display.unansweredPings(silent, pingLimitMs);
    // Slow answers within the limit are noted, to show how close a run came to it.
    if (constexpr int slowMs = 500; silent.isEmpty() && sinceAction.elapsed() > slowMs)
        m_log.note(QStringLiteral("the program answered the ping after %1 ms").arg(sinceAction.elapsed()));
    // A program that is ending, or a window that has gone meanwhile, does not answer; a busy
    // program answers late, and how late goes into the report.
    qint64 answeredAfter = -1;
    while (!silent.isEmpty() && answeredAfter < 0 && sinceAction.elapsed() < latePingLimitMs) {
        if (!m_program.isRunning())
            return judgeEnd(done);
        refresh();
        silent.removeIf([this](xcb_window_t id) { return window(id) == nullptr; });
        if (!silent.isEmpty() && m_display.unansweredPings(silent, 250).isEmpty())
            answeredAfter = sinceAction.elapsed();
    }
    if (!silent.isEmpty()) {
        QStringList titles;
        for (xcb_window_t id : std::as_const(silent))
            titles << (window(id) ? named(*window(id)) : QStringLiteral("a window"));
        m_failure = QStringLiteral(
                        "the program did not answer the window manager's ping within %1 s (%2; %3), after: %4")
                        .arg(pingLimitMs / 1000)
                        .arg(titles.join(QStringLiteral(", ")),
                             answeredAfter >= 0 ? QStringLiteral("it answered %1 s after the action")
                                                      .arg(answeredAfter / 1000.0, 0, 'f', 1)
                                                : QStringLiteral("no answer in %1 s").arg(latePingLimitMs / 1000),
                             done.what);
        return false;
    }
    if (!errorOutputIsClean())
        return false;
    if (!m_program.isRunning())
        return judgeEnd(done);

    const bool settled = settle();
    if (!errorOutputIsClean())
        return false;
    if (!m_program.isRunning())
        return judgeEnd(done);
    // Once settled, the program has handled every press so far. Those it had handled at the
    // settle before this one it has lived through since: they pressed no exit button. (It
    // may still have been ending at that settle, End lets the events at hand through.)
    if (settled) {
        m_pendingExits.removeIf([](const PendingExit &exit) { return exit.handled; });
        for (PendingExit &exit : m_pendingExits)
            exit.handled = true;
    }
    const double now = m_log.seconds();
    m_pendingExits.removeIf([now](const PendingExit &exit) { return now - exit.seconds > endingGraceSeconds; });
    return true;
}

bool Monkey::settle()
{
    // Held-back input would act after the monkey's next actions and on windows it no longer
    // shows as the monkey saw them; the monkey waits until the program has caught up, which it
    // sees when the program has handled a probe sent after everything else. The program drops
    // a probe sent to a window that a message box has just come to block, and input sent while
    // it shows again a window that is minimised, so a new focus, and every second, gets a new
    // probe.
    QList<quint32> stamps;
    xcb_window_t probed = XCB_WINDOW_NONE;
    QElapsedTimer waited, sinceProbe;
    waited.start();
    sinceProbe.start();
    while (m_program.isRunning() && waited.elapsed() < settleLimitMs) {
        refresh();
        const xcb_window_t focus = m_display.inputFocus();
        if ((focus != probed || sinceProbe.elapsed() > 1000) && window(focus)) {
            sinceProbe.start();
            quint32 stamp = m_display.serverTime();
            while (stamp == m_lastProbe) {
                (void)m_program.waitForEnd(1);
                stamp = m_display.serverTime();
            }
            m_lastProbe = stamp;
            m_display.sendProbe(focus, stamp);
            stamps << stamp;
            probed = focus;
        }
        if (stamps.isEmpty())
            return false; // the keyboard is with none of the program's windows
        // A menu the program shows takes the keys, and the stamp, while it is open.
        const QList<quint32> handled = m_display.userTimesOf(m_program.pid());
        if (std::any_of(stamps.begin(), stamps.end(), [&handled](quint32 stamp) { return handled.contains(stamp); })) {
            if (constexpr int heldMs = 500; waited.elapsed() > heldMs)
                m_log.note(QStringLiteral("the program held its input back for %1 ms").arg(waited.elapsed()));
            return true;
        }
        (void)m_program.waitForEnd(10);
    }
    if (m_program.isRunning())
        m_log.note(QStringLiteral("the program did not take the monkey's input within %1 s").arg(settleLimitMs / 1000));
    return false;
}

void Monkey::reportMemory(double seconds)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_program.pid()));
    if (!status.open(QIODevice::ReadOnly))
        return;
    const QRegularExpression resident(QStringLiteral("VmRSS:\\s*(\\d+) kB"));
    const QString kilobytes = resident.match(QString::fromLatin1(status.readAll())).captured(1);
    const QString line = QStringLiteral("memory %1 s pid %2 VmRSS %3 kB")
                             .arg(qRound(seconds))
                             .arg(m_program.pid())
                             .arg(kilobytes);
    m_log.note(line);
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// ---- choosing an action ----------------------------------------------------------------

Monkey::Action Monkey::nextAction()
{
    for (int tries = 0; tries < 50; ++tries) {
        Action action = m_plan.isEmpty() ? randomAction() : m_plan.takeFirst()();
        if (!action.perform)
            continue; // a planned step whose window has gone
        if (m_settings.keepRunning && closesSomething(action)) {
            m_plan.clear();
            continue;
        }
        return action;
    }
    return pause();
}

Monkey::Action Monkey::randomAction()
{
    if (m_windows.isEmpty())
        return pause();
    const TopLevel *box = nullptr;
    for (const TopLevel &window : std::as_const(m_windows)) {
        if (window.title == messageBoxTitle && !window.minimised)
            box = &window;
    }
    if (box) {
        switch (pick(m_random, { 45, 12, 10, 8, 5, 3, 12, 5 })) {
        case 0:
            return answerMessageBox(*box);
        case 1:
            return pressKey();
        case 2:
            return clickControl();
        case 3:
            return clickAnywhere();
        case 4:
            return typeText();
        case 5:
            return paste();
        case 6:
            return windowManager();
        default:
            return pause();
        }
    }
    // In the parameter window, filling the fields leads on to the plot more often.
    const TopLevel *active = window(m_active);
    const int fill = active && active->title == QLatin1String("Form3") ? 14 : 6;
    switch (pick(m_random, { 34, 8, 4, 18, 10, 6, fill, 12, 2, 4 })) {
    case 0:
        return clickControl();
    case 1:
        return clickAnywhere();
    case 2:
        return drag();
    case 3:
        return pressKey();
    case 4:
        return typeText();
    case 5:
        return paste();
    case 6:
        return enterValues();
    case 7:
        return windowManager();
    case 8:
        return pause();
    default:
        return chooseMenuEntry();
    }
}

const TopLevel *Monkey::window(xcb_window_t id) const
{
    for (const TopLevel &window : m_windows) {
        if (window.id == id)
            return &window;
    }
    return nullptr;
}

const TopLevel *Monkey::windowTitled(const QString &title) const
{
    for (const TopLevel &window : m_windows) {
        if (window.title == title && !window.minimised)
            return &window;
    }
    return nullptr;
}

const TopLevel *Monkey::windowAt(QPoint point) const
{
    for (auto window = m_windows.crbegin(); window != m_windows.crend(); ++window) {
        if (!window->minimised && window->frame.contains(point))
            return &*window;
    }
    return nullptr;
}

const TopLevel *Monkey::targetWindow()
{
    QList<const TopLevel *> shown;
    for (const TopLevel &window : std::as_const(m_windows)) {
        if (!window.minimised)
            shown << &window;
    }
    if (shown.isEmpty())
        return nullptr;
    const TopLevel *active = window(m_active);
    if (active && !active->minimised && chance(60))
        return active;
    return shown[below(int(shown.size()))];
}

bool Monkey::closesSomething(const Action &action) const
{
    const TopLevel *closed = window(action.closes);
    return action.pressesExit || (closed && closed->title != messageBoxTitle);
}

bool Monkey::keysMayPressAButton() const
{
    // Space (and, to be safe, Return) presses the button that has the focus; any window but
    // the legend and the message box may have an exit button.
    const TopLevel *active = window(m_active);
    return active && active->title != QLatin1String("Form1") && active->title != messageBoxTitle;
}

QPoint Monkey::pointIn(const QRect &rect)
{
    // A window moved partly off the screen is clicked where it shows.
    const QRect visible = rect & screen;
    if (visible.isEmpty())
        return QPoint(std::clamp(rect.x(), 0, screen.right()), std::clamp(rect.y(), 0, screen.bottom()));
    return visible.topLeft() + QPoint(below(visible.width()), below(visible.height()));
}

// ---- the actions -----------------------------------------------------------------------

// xdotool's input reaches the X server in order, so a click follows the pointer's move
// without `mousemove --sync`, which waits for ever when a grab keeps the pointer where it is.
bool Monkey::xdotool(const QStringList &arguments, const QByteArray &input)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.write(input);
    tool.closeWriteChannel();
    if (tool.waitForFinished(toolLimitMs) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0)
        return true;
    tool.kill();
    tool.waitForFinished();
    m_failure = QStringLiteral("the monkey's own xdotool %1 failed: %2")
                    .arg(arguments.join(u' '), QString::fromLocal8Bit(tool.readAllStandardError()));
    return false;
}

Monkey::Action Monkey::clickAt(const QString &aim, QPoint point, int button, int count)
{
    // A window partly off the screen puts some of its points at negative coordinates, which
    // xdotool would read as options: the pointer stops at the screen's edge all the same.
    point = QPoint(std::max(point.x(), 0), std::max(point.y(), 0));
    Action action;
    const TopLevel *landing = windowAt(point);
    QString where = QStringLiteral("the desktop");
    if (landing && landing->client.contains(point)) {
        const QPoint local = point - landing->client.topLeft();
        where = named(*landing) + u' ' + at(local);
        // The stack may change before the click lands: an exit button of any window under the
        // point may take it.
        action.pressesExit = button == 1
            && std::any_of(m_windows.begin(), m_windows.end(), [point](const TopLevel &under) {
                                 return under.client.contains(point)
                                     && isOnExitButton(under.title, point - under.client.topLeft());
                             });
    } else if (landing) {
        // The frame holds the close button.
        where = named(*landing) + QStringLiteral("'s frame");
        if (button == 1)
            action.closes = landing->id;
    }
    static const char *const buttons[] = { "", "left", "middle", "right" };
    action.what = QStringLiteral("%1%2 click on %3 at %4, landing on %5")
                      .arg(count > 1 ? QStringLiteral("double ") : QString(), QLatin1StringView(buttons[button]), aim,
                           at(point), where);
    action.perform = [this, point, button, count] {
        return xdotool({ QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                         QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                         QStringLiteral("--delay"), QStringLiteral("80"), QString::number(button) });
    };
    return action;
}

Monkey::Action Monkey::key(const QString &keys)
{
    Action action;
    const TopLevel *active = window(m_active);
    action.what = QStringLiteral("key %1 (active: %2)").arg(keys, active ? named(*active) : QStringLiteral("none"));
    const bool pressing = keys == QLatin1String("space") || keys == QLatin1String("Return")
        || keys == QLatin1String("KP_Enter");
    action.pressesExit = pressing && keysMayPressAButton();
    // Escape closes the windows beyond the four (the guide, the animation, the explore window,
    // a dialog): with the others closed before it, the program ends by a close of its last window.
    if ((keys == QLatin1String("alt+F4") || keys == QLatin1String("Escape")) && active)
        action.closes = active->id;
    action.perform = [this, keys] { return xdotool({ QStringLiteral("key"), keys }); };
    return action;
}

Monkey::Action Monkey::type(const QString &text)
{
    Action action;
    const TopLevel *active = window(m_active);
    action.what = QStringLiteral("type %1 (active: %2)")
                      .arg(shown(text), active ? named(*active) : QStringLiteral("none"));
    action.pressesExit = (text.contains(u' ') || text.contains(u'\n')) && keysMayPressAButton();
    // From standard input, so that no text is taken for one of xdotool's options.
    action.perform = [this, text] {
        return xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("2"),
                         QStringLiteral("--file"), QStringLiteral("-") },
                       text.toUtf8());
    };
    return action;
}

Monkey::Action Monkey::closeWindow(const TopLevel &closed)
{
    Action action;
    action.what = QStringLiteral("close %1 through the window manager").arg(named(closed));
    action.closes = closed.id;
    const xcb_window_t id = closed.id;
    action.perform = [this, id] {
        m_display.close(id);
        return true;
    };
    return action;
}

Monkey::Plan Monkey::clickControlPlan(const QString &title, const QString &control)
{
    return [this, title, control] {
        const TopLevel *form = windowTitled(title);
        if (!form)
            return Action {};
        for (const Control &candidate : controlsOf(title)) {
            if (candidate.name == control) {
                const QRect area = pixelsFromTwips(candidate.twips).translated(form->client.topLeft()) & form->client;
                return clickAt(title + u' ' + control, pointIn(area.adjusted(1, 1, -1, -1)));
            }
        }
        return Action {};
    };
}

Monkey::Action Monkey::clickControl()
{
    const TopLevel *target = targetWindow();
    if (!target)
        return windowManager();
    const QList<Control> &controls = controlsOf(target->title);
    if (controls.isEmpty())
        return clickAt(named(*target), pointIn(target->client));

    QList<int> weights;
    for (const Control &control : controls)
        weights << control.weight;
    const Control &control = controls[pick(m_random, weights)];
    const QRect area = pixelsFromTwips(control.twips).translated(target->client.topLeft()) & target->client;
    const QPoint point = area.isEmpty() ? pointIn(target->client) : pointIn(area.adjusted(1, 1, -1, -1));
    const int kind = below(100);
    const int button = kind < 90 ? 1 : kind < 97 ? 3 : 2;
    const int count = kind >= 85 && kind < 90 ? 2 : 1;
    return clickAt(named(*target) + u' ' + control.name, point, button, count);
}

Monkey::Action Monkey::clickAnywhere()
{
    const TopLevel *target = targetWindow();
    if (!target || chance(5))
        return clickAt(QStringLiteral("the screen"), pointIn(screen));
    if (chance(20)) {
        const QRect titleBar(target->frame.left(), target->frame.top(), target->frame.width(),
                             target->client.top() - target->frame.top());
        return clickAt(named(*target) + QStringLiteral("'s title bar"), pointIn(titleBar), 1, chance(30) ? 2 : 1);
    }
    return clickAt(named(*target), pointIn(target->client), chance(85) ? 1 : 3);
}

Monkey::Action Monkey::drag()
{
    const TopLevel *target = targetWindow();
    if (!target)
        return windowManager();
    QPoint from = pointIn(target->client), to = pointIn(target->client);
    QString aim = named(*target);
    if (chance(15)) {
        // By the title bar, which moves the window.
        from = pointIn(QRect(target->frame.left(), target->frame.top(), target->frame.width(),
                             target->client.top() - target->frame.top()));
        to = pointIn(QRect(from - QPoint(200, 150), QSize(401, 301)));
        aim += QStringLiteral("'s title bar");
    } else if (const QList<Control> &controls = controlsOf(target->title); !controls.isEmpty() && chance(60)) {
        QList<int> weights;
        for (const Control &control : controls)
            weights << control.weight;
        const Control &control = controls[pick(m_random, weights)];
        const QRect area = pixelsFromTwips(control.twips).translated(target->client.topLeft()) & target->client;
        if (!area.isEmpty()) {
            from = pointIn(area);
            to = pointIn(QRect(from.x() - 100, from.y(), 201, 1));
            aim += u' ' + control.name;
        }
    }
    // Off the screen's top or left edge a point would be read by xdotool as an option.
    const auto onScreen = [](QPoint point) { return QPoint(std::max(point.x(), 0), std::max(point.y(), 0)); };
    from = onScreen(from);
    to = onScreen(to);
    Action action = clickAt(aim, from);
    const Action release = clickAt(aim, to);
    action.what = QStringLiteral("drag on %1 from %2 to %3").arg(aim, at(from), at(to));
    action.pressesExit = action.pressesExit || release.pressesExit;
    if (action.closes == XCB_WINDOW_NONE)
        action.closes = release.closes;
    action.perform = [this, from, to] {
        return xdotool({ QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                         QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("mousemove"),
                         QString::number(to.x()), QString::number(to.y()), QStringLiteral("mouseup"),
                         QStringLiteral("1") });
    };
    return action;
}

Monkey::Action Monkey::pressKey()
{
    static const QList<std::pair<const char *, int>> keys = {
        { "Tab", 10 },      { "shift+Tab", 4 },    { "Return", 8 },  { "KP_Enter", 2 }, { "space", 8 },
        { "Left", 4 },      { "Right", 4 },        { "Up", 3 },      { "Down", 3 },     { "Home", 2 },
        { "End", 2 },       { "Prior", 1 },        { "Next", 1 },    { "Escape", 6 },   { "BackSpace", 4 },
        { "Delete", 3 },    { "alt+F4", 3 },       { "ctrl+a", 3 },  { "ctrl+c", 2 },   { "ctrl+x", 2 },
        { "ctrl+z", 2 },    { "ctrl+shift+z", 1 }, { "alt+Tab", 2 }, { "F1", 1 },       { "Menu", 1 },
        { "shift+F10", 1 },
    };
    // A third of the time one of the windows' own shortcuts, as they list them: the active
    // window's where it has any, else any window's, which must then do nothing.
    if (chance(33)) {
        const TopLevel *active = window(m_active);
        const WindowKeys *own = active ? keysOf(active->title) : nullptr;
        QStringList shortcuts = own ? own->keys : QStringList();
        if (shortcuts.isEmpty() || chance(10))
            for (const WindowKeys &any : m_settings.windowKeys)
                shortcuts += any.keys;
        if (!shortcuts.isEmpty())
            return key(shortcuts[below(int(shortcuts.size()))]);
    }
    QList<int> weights;
    for (const auto &entry : keys)
        weights << entry.second;
    return key(QLatin1StringView(keys[pick(m_random, weights)].first));
}

// An entry of the active window's context menu, by the keys a user would take: the right
// button on the window opens it where it has one, Down moves along the entries and Return
// takes one; a submenu that opens takes the next Down and Return.
Monkey::Action Monkey::chooseMenuEntry()
{
    const TopLevel *active = window(m_active);
    const WindowKeys *own = active ? keysOf(active->title) : nullptr;
    if (!own || own->menuEntries == 0 || active->minimised)
        return pressKey();
    const QPoint point = pointIn(active->client);
    Action action = clickAt(named(*active), point, 3);
    const int downs = 1 + below(own->menuEntries), further = below(4);
    QStringList keys { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("80") };
    for (int i = 0; i < downs; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    for (int i = 0; i < further; ++i)
        keys << QStringLiteral("Down");
    keys << QStringLiteral("Return");
    action.what = QStringLiteral("menu entry %1 (then %2) of %3, opened at %4")
                      .arg(downs)
                      .arg(further)
                      .arg(named(*active), at(point));
    // The last Return lands wherever the entry led, on an exit button as well.
    action.pressesExit = action.pressesExit || keysMayPressAButton();
    action.perform = [this, click = action.perform, keys] {
        // The menu shows once the program has handled the click.
        return click() && xdotool({ QStringLiteral("sleep"), QStringLiteral("0.3") }) && xdotool(keys);
    };
    return action;
}

const WindowKeys *Monkey::keysOf(const QString &title) const
{
    for (const WindowKeys &keys : m_settings.windowKeys)
        if (keys.title == title)
            return &keys;
    return nullptr;
}

Monkey::Action Monkey::typeText()
{
    return type(m_text.typed());
}

Monkey::Action Monkey::paste()
{
    const QString text = m_text.pasted();
    const int way = below(10);
    const QClipboard::Mode mode = way == 9 ? QClipboard::Selection : QClipboard::Clipboard;
    Action action;
    if (way == 9) {
        // The middle button pastes the selection where it clicks.
        const TopLevel *target = targetWindow();
        if (!target)
            return windowManager();
        action = clickAt(named(*target), pointIn(target->client), 2);
    } else {
        action = key(way < 7 ? QStringLiteral("ctrl+v") : QStringLiteral("shift+Insert"));
    }
    action.what = QStringLiteral("paste %1 by %2").arg(shown(text), action.what);
    action.perform = [text, mode, send = action.perform] {
        QGuiApplication::clipboard()->setText(text, mode);
        return send();
    };
    return action;
}

Monkey::Action Monkey::windowManager()
{
    QList<const TopLevel *> shown, minimised;
    for (const TopLevel &window : std::as_const(m_windows))
        (window.minimised ? minimised : shown) << &window;
    if (m_windows.isEmpty())
        return pause();
    const auto any = [this](const QList<const TopLevel *> &windows) { return windows[below(int(windows.size()))]; };
    const auto request = [this](const QString &what, xcb_window_t id, auto &&send) {
        Action action;
        action.what = what;
        action.perform = [id, send] {
            send(id);
            return true;
        };
        return action;
    };

    const int kind = shown.isEmpty() ? 2 : pick(m_random, { 18, 18, 14, 24, 10, 10, 6, 12 });
    switch (kind) {
    case 0:
        return closeWindow(*any(shown));
    case 1: {
        const TopLevel *window = any(shown);
        return request(QStringLiteral("minimise %1").arg(named(*window)), window->id,
                       [this](xcb_window_t id) { m_display.minimise(id); });
    }
    case 2:
    case 3: {
        // A taskbar click: brings the window to the front, restoring it if it is minimised.
        const TopLevel *window = kind == 2 && !minimised.isEmpty() ? any(minimised)
                                                                   : &m_windows[below(int(m_windows.size()))];
        return request(QStringLiteral("%1 %2 from the taskbar")
                           .arg(QLatin1StringView(window->minimised ? "restore" : "activate"), named(*window)),
                       window->id, [this](xcb_window_t id) { m_display.activate(id); });
    }
    case 4: {
        const TopLevel *window = any(shown);
        return request(QStringLiteral("%1 %2").arg(QLatin1StringView(window->maximised ? "unmaximise" : "maximise"),
                                                   named(*window)),
                       window->id, [this](xcb_window_t id) { m_display.toggleMaximised(id); });
    }
    case 5: {
        const TopLevel *window = any(shown);
        const QRect place(below(600), below(500), 1 + below(chance(20) ? 60 : 1800), 1 + below(chance(20) ? 60 : 1400));
        return request(QStringLiteral("resize %1 to %2x%3 at %4")
                           .arg(named(*window))
                           .arg(place.width())
                           .arg(place.height())
                           .arg(at(place.topLeft())),
                       window->id, [this, place](xcb_window_t id) { m_display.moveResize(id, place); });
    }
    case 6:
        return key(QStringLiteral("alt+Tab"));
    default:
        return frameButton(*any(shown));
    }
}

Monkey::Action Monkey::frameButton(const TopLevel &target)
{
    // openbox's default theme puts minimise, maximise and close at the right end of the title
    // bar, 16 pixels apart, the close button's centre 11 pixels in from the frame's edge.
    static const char *const buttons[] = { "close", "maximise", "minimise" };
    const int button = below(3);
    const QPoint centre(target.frame.right() - 11 - 16 * button, (target.frame.top() + target.client.top()) / 2);
    return clickAt(named(target) + QStringLiteral("'s %1 button").arg(QLatin1StringView(buttons[button])),
                   centre + QPoint(below(7) - 3, below(7) - 3));
}

Monkey::Action Monkey::answerMessageBox(const TopLevel &box)
{
    switch (pick(m_random, { 30, 20, 15, 15, 10, 5, 5 })) {
    case 0:
        return key(QStringLiteral("Return"));
    case 1:
        return key(QStringLiteral("space"));
    case 2:
        return key(QStringLiteral("Escape"));
    case 3: {
        // Its one button, "OK", sits at the bottom right, 12 pixels in from either edge.
        const QRect button(box.client.right() - 86, box.client.bottom() - 32, 72, 18);
        return clickAt(named(box) + QStringLiteral(" OK"), pointIn(button));
    }
    case 4:
        return closeWindow(box);
    case 5:
        return key(QStringLiteral("alt+F4"));
    default:
        return clickAt(named(box), pointIn(box.client));
    }
}

Monkey::Action Monkey::enterValues()
{
    if (!windowTitled(QStringLiteral("Form3")))
        return clickControl();
    if (chance(25)) {
        m_plan << clickControlPlan(QStringLiteral("Form3"), QStringLiteral("Command1 CONTINUA"));
        return clickControlPlan(QStringLiteral("Form3"), QStringLiteral("Command4 Terra-Luna"))();
    }
    // Some runs of values a plot can take, others anything at all.
    const bool plausible = chance(40);
    const QChar separator = m_locale.startsWith(QLatin1String("it")) ? u',' : u'.';
    const auto plausibleValue = [this, separator](bool period) {
        const double magnitude = period ? std::pow(10.0, below(600) / 100.0 - 2.0) : 1.0 + below(1000000);
        QString text = QString::number(magnitude * (chance(10) ? -1 : 1), 'f', below(4));
        return text.replace(u'.', separator);
    };
    static const char *const fields[] = { "Text1", "Text2", "Text3", "Text4", "Text6" };
    for (const char *field : fields) {
        if (!chance(85))
            continue;
        const QString value = plausible ? plausibleValue(qstrcmp(field, "Text6") == 0) : m_text.number();
        m_plan << clickControlPlan(QStringLiteral("Form3"), QLatin1StringView(field))
               << [this] { return key(QStringLiteral("ctrl+a")); } << [this, value] { return type(value); };
    }
    if (chance(80))
        m_plan << clickControlPlan(QStringLiteral("Form3"), QStringLiteral("Command1 CONTINUA"));
    else
        m_plan << [this] { return key(QStringLiteral("Return")); };
    return m_plan.takeFirst()();
}

Monkey::Action Monkey::pause()
{
    const int milliseconds = 100 + below(1400);
    Action action;
    action.what = QStringLiteral("wait %1 ms").arg(milliseconds);
    action.perform = [this, milliseconds] {
        (void)m_program.waitForEnd(milliseconds);
        return true;
    };
    return action;
}
