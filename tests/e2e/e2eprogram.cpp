// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/e2e/e2eprogram.h"

#include "tests/e2e/controls.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QThread>

namespace {

// Bounds each single tool call as well as each polling loop. The loops look at their deadline only
// between polls, so a tool that hangs in the last poll can stretch a wait to about twice this.
constexpr int waitLimitMs = 10000;
// 1440 twips to the inch over 96 pixels to the inch.
constexpr qreal twipsPerPixel = 15.0; // the X server runs at 96 DPI

// xdotool takes a regular expression for a name and matches it anywhere in a title: without the
// anchors "Form1" would also find a window titled "Form10", and without the escaping a dot would
// match any character.
QString exactTitle(const QString &title)
{
    return u'^' + QRegularExpression::escape(title) + u'$';
}

} // namespace

// A failed QVERIFY returns from the test function at once, so this is what ends the program then.
// Waiting after the kill keeps it from still being on screen when the next test looks for a window
// of the same title.
E2eProgram::~E2eProgram()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished(waitLimitMs);
    }
}

// Succeeds only once Form1 is the active window: that the process has started says nothing yet of
// its windows.
bool E2eProgram::start(const QString &locale)
{
    const QString executable = qEnvironmentVariable("ORVANTA_EXECUTABLE");
    if (executable.isEmpty())
        return failed(QStringLiteral("ORVANTA_EXECUTABLE is not set"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The order decides who wins: the test's own variables replace inherited ones, and the locale,
    // put in last, replaces both. LC_ALL overrides the other LC_ variables and LANG.
    environment.insert(m_environment);
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    // The launcher's first word is the command and the rest are its arguments, followed by the
    // executable and its own: { confine, folder } runs "confine folder executable arguments".
    // m_program is then the launcher's process, and that is what kill() and isRunning() act on.
    if (m_launcher.isEmpty())
        m_program.start(executable, m_arguments);
    else
        m_program.start(m_launcher.constFirst(), QStringList(m_launcher.mid(1)) << executable << m_arguments);
    if (!m_program.waitForStarted(waitLimitMs))
        return failed(QStringLiteral("orvanta did not start: ") + m_program.errorString());
    return waitForActive(QStringLiteral("Form1"));
}

// The first step that fails ends the chain, so the reason kept is that step's. The click on the
// arrow can't be left out: Form2's Command1 refuses the starting factor and would open a message
// box instead of Form3.
bool E2eProgram::reachParameters(const QString &locale)
{
    return start(locale) && click(QStringLiteral("Form1"), Form1Controls::Command1)
        && waitForActive(QStringLiteral("Form2")) && clickTwips(QStringLiteral("Form2"), Form2Controls::rightArrow)
        && click(QStringLiteral("Form2"), Form2Controls::Command1) && waitForActive(QStringLiteral("Form3"));
}

// The program gets no chance to close its windows or save anything. Once the wait has seen it end,
// start() can be used again on the same object.
void E2eProgram::kill()
{
    m_program.kill();
    m_program.waitForFinished(waitLimitMs);
}

// Returns false so that a caller can record the reason and fail in one statement. Nothing in these
// methods clears the reason after a success, so it has a meaning only right after a call that
// failed.
bool E2eProgram::failed(const QString &what)
{
    m_why = what.toUtf8();
    return false;
}

// Blocks until the tool ends. An empty string is a success that printed nothing; nullopt is a
// failure, with its reason recorded. A tool that cannot be started ends in the "did not finish"
// branch too, since waitForFinished() is false for it as well.
std::optional<QString> E2eProgram::run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(waitLimitMs)) {
        process.kill();
        process.waitForFinished();
        failed(QStringLiteral("%1 %2 did not finish").arg(tool, arguments.join(u' ')));
        return std::nullopt;
    }
    // The exit code means nothing after a crash, so the status is checked as well.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        failed(QStringLiteral("%1 %2 failed: %3")
                   .arg(tool, arguments.join(u' '), QString::fromLocal8Bit(process.readAllStandardError())));
        return std::nullopt;
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// No match is nullopt, as xdotool search then exits with 1 and run() takes that for a failure. Of
// several matches the last one listed is used.
std::optional<QString> E2eProgram::windowId(const QString &title, bool evenIfHidden)
{
    QStringList arguments { QStringLiteral("search") };
    if (!evenIfHidden)
        arguments << QStringLiteral("--onlyvisible");
    arguments << QStringLiteral("--name") << exactTitle(title);
    const auto ids = run(QStringLiteral("xdotool"), arguments);
    if (!ids || ids->isEmpty())
        return std::nullopt;
    return ids->section(u'\n', -1);
}

bool E2eProgram::waitForWindow(const QString &title)
{
    for (QDeadlineTimer deadline(waitLimitMs); !deadline.hasExpired(); QThread::msleep(50)) {
        if (windowId(title))
            return true;
    }
    return failed(QStringLiteral("no window titled \"%1\" appeared").arg(title));
}

bool E2eProgram::waitForActive(const QString &title)
{
    QString active;
    for (QDeadlineTimer deadline(waitLimitMs); !deadline.hasExpired(); QThread::msleep(50)) {
        // There may be no active window for a moment while one closes and another opens; the empty
        // title then just leads to another poll. The last title seen goes into the message.
        active = run(QStringLiteral("xdotool"), { QStringLiteral("getactivewindow"), QStringLiteral("getwindowname") })
                     .value_or(QString());
        if (active == title) {
            // The activation's drawing reaches the screen once the program is back in its event loop.
            QThread::msleep(300);
            return true;
        }
    }
    return failed(QStringLiteral("\"%1\" did not become active (the active window is \"%2\")").arg(title, active));
}

bool E2eProgram::waitForNoWindow(const QString &title)
{
    for (QDeadlineTimer deadline(waitLimitMs); !deadline.hasExpired(); QThread::msleep(50)) {
        if (!windowId(title))
            return true;
    }
    return failed(QStringLiteral("the window \"%1\" is still there").arg(title));
}

// Waits for exactly this many, for instance 2 when a dialog asks a question in a box with its own
// title, where waitForWindow() would be content with the dialog alone.
bool E2eProgram::waitForWindows(const QString &title, int count)
{
    for (QDeadlineTimer deadline(waitLimitMs); !deadline.hasExpired(); QThread::msleep(50)) {
        if (windowCount(title) == count)
            return true;
    }
    return failed(QStringLiteral("%1 windows titled \"%2\" did not appear").arg(count).arg(title));
}

// Runs xdotool itself rather than through run(), which would record a reason whenever nothing is
// found.
int E2eProgram::windowCount(const QString &title)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                   exactTitle(title) });
    if (!search.waitForFinished(waitLimitMs))
        return 0;
    // xdotool ends with status 1 when it finds none: a count of 0 here, not a failure.
    return int(QString::fromLocal8Bit(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size());
}

bool E2eProgram::minimise(const QString &title)
{
    const auto id = windowId(title);
    if (!id)
        return failed(QStringLiteral("no window titled \"%1\" to minimise").arg(title));
    if (!run(QStringLiteral("xdotool"), { QStringLiteral("windowminimize"), QStringLiteral("--sync"), *id }))
        return false;
    return waitForNoWindow(title);
}

bool E2eProgram::activateByWindowManager(const QString &title)
{
    // A minimised window is not among the visible ones, so the search has to include hidden
    // windows.
    const auto id = windowId(title, true);
    if (!id)
        return failed(QStringLiteral("no window titled \"%1\" to activate").arg(title));
    return run(QStringLiteral("xdotool"), { QStringLiteral("windowactivate"), QStringLiteral("--sync"), *id })
        .has_value();
}

bool E2eProgram::isMaximised(const QString &title)
{
    const auto id = windowId(title);
    if (!id)
        return false;
    const auto state = run(QStringLiteral("xprop"), { QStringLiteral("-id"), *id, QStringLiteral("_NET_WM_STATE") });
    // A window stretched in one direction only does not count.
    return state && state->contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"))
        && state->contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

QSize E2eProgram::largestIcon(const QString &title)
{
    const auto id = windowId(title);
    if (!id)
        return {};
    // _NET_WM_ICON holds each size's width and height, then its pixels, one after the other.
    const auto icons = run(QStringLiteral("xprop"),
                           { QStringLiteral("-id"), *id, QStringLiteral("-notype"), QStringLiteral("32c"),
                             QStringLiteral("_NET_WM_ICON") });
    // Without the property xprop prints a message that has no equals sign.
    if (!icons || !icons->contains(u'='))
        return {};
    const QStringList numbers = icons->section(u'=', 1).split(u',', Qt::SkipEmptyParts);
    QSize largest;
    for (qsizetype i = 0; i + 1 < numbers.size();) {
        const int width = numbers[i].trimmed().toInt(), height = numbers[i + 1].trimmed().toInt();
        if (width <= 0 || height <= 0)
            break;
        if (width * height > largest.width() * largest.height())
            largest = QSize(width, height);
        // A 16x16 icon at index 0 takes 2 + 256 numbers, so the next one's width is at index 258.
        i += 2 + qsizetype(width) * height;
    }
    return largest;
}

// In screen pixels; an empty rectangle means failure, which the callers test with isEmpty().
QRect E2eProgram::clientArea(const QString &title)
{
    // xwininfo gives the client window's own place; xdotool's geometry counts the frame in.
    const auto id = windowId(title);
    if (!id) {
        failed(QStringLiteral("no window titled \"%1\"").arg(title));
        return {};
    }
    const auto info = run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), *id });
    if (!info)
        return {};
    const auto field = [&info](const char *name) {
        // The sign is needed for a window that reaches past the screen's left or top edge. A label
        // that is not found gives 0.
        const QRegularExpression pattern(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1StringView(name)));
        return pattern.match(*info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
}

// Form2's right arrow at (6155, 2167) twips becomes pixel (410, 144).
bool E2eProgram::clickTwips(const QString &title, int xTwips, int yTwips)
{
    return clickPixels(title, QPoint(qRound(xTwips / twipsPerPixel), qRound(yTwips / twipsPerPixel)));
}

bool E2eProgram::clickPixels(const QString &title, QPoint clientPixel, int button)
{
    const QRect area = clientArea(title);
    if (area.isEmpty())
        return false;
    const QPoint at = area.topLeft() + clientPixel;
    // "mousemove --sync" waits for the pointer to move, for ever when it is there already.
    const auto location = run(QStringLiteral("xdotool"),
                              { QStringLiteral("getmouselocation"), QStringLiteral("--shell") });
    // The line break after Y keeps Y=14 from matching Y=144. It survives the trimming in run()
    // because further lines follow it.
    if (location && location->contains(QStringLiteral("X=%1\nY=%2\n").arg(at.x()).arg(at.y())))
        return run(QStringLiteral("xdotool"), { QStringLiteral("click"), QString::number(button) }).has_value();
    return run(QStringLiteral("xdotool"),
               { QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                 QString::number(at.y()), QStringLiteral("click"), QString::number(button) })
        .has_value();
}

// Moves in five steps, so that the program sees a series of motions and not one jump: from 0 to
// 100 the stops are 20, 40, 60, 80 and 100. The last step lands exactly on the target.
bool E2eProgram::dragPixels(const QString &title, QPoint from, QPoint to)
{
    const QRect area = clientArea(title);
    if (area.isEmpty())
        return false;
    const auto moveTo = [this](QPoint at) {
        // Without "--sync", which waits for ever when the pointer is there already.
        const bool moved = run(QStringLiteral("xdotool"),
                               { QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()) })
                               .has_value();
        QTest::qWait(50);
        return moved;
    };
    const auto button = [this](const char *action) {
        return run(QStringLiteral("xdotool"), { QLatin1StringView(action), QStringLiteral("1") }).has_value();
    };
    if (!moveTo(area.topLeft() + from) || !button("mousedown"))
        return false;
    constexpr int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        if (!moveTo(area.topLeft() + from + (to - from) * i / steps))
            return false;
    }
    return button("mouseup");
}

bool E2eProgram::type(const QString &text)
{
    return run(QStringLiteral("xdotool"),
               { QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text })
        .has_value();
}

// The keys go to whatever window has the focus, so wait for the right one with waitForActive()
// first.
bool E2eProgram::key(const QString &keys)
{
    return run(QStringLiteral("xdotool"), { QStringLiteral("key"), keys }).has_value();
}

// Copies that part of the screen, not the window's own contents, so a box lying over the window is
// in the picture. RGB32 makes each pixel opaque and comparable with qRgb().
QImage E2eProgram::grab(const QString &title)
{
    const QRect area = clientArea(title);
    if (area.isEmpty())
        return {};
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// With waitForExit it returns as soon as the program ends, and true means that it outlasted the
// whole limit.
bool E2eProgram::isRunning(bool waitForExit)
{
    if (waitForExit)
        m_program.waitForFinished(waitLimitMs);
    return m_program.state() != QProcess::NotRunning;
}
