// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

/// The real orvanta program, started on the test's X display and driven as a user would, with
/// xdotool's clicks and keys, and seen through screenshots of its windows.
///
/// Every step that can fail returns false after at most ten seconds, and why() then says what
/// went wrong, for QVERIFY2(step, program.why()).
class E2eProgram
{
public:
    explicit E2eProgram() = default;
    ~E2eProgram();

    /// Starts the program under `locale` and waits until its legend window "Form1" is active.
    [[nodiscard]] bool start(const QString &locale = QStringLiteral("it_IT.UTF-8"));

    /// Sets a variable of the environment the program is started in, as QT_SCALE_FACTOR.
    void setEnvironment(const QString &name, const QString &value) { m_environment.insert(name, value); }
    /// The arguments the program is started with, as a file of plots.
    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    /// Starts the program through a command that runs it, as `launcher... program`.
    void setLauncher(const QStringList &launcher) { m_launcher = launcher; }

    E2eProgram(const E2eProgram &) = delete;
    E2eProgram &operator=(const E2eProgram &) = delete;

    /// Starts the program under `locale` and goes the way a user goes to the parameter window:
    /// "AVANTI", one step of the calibration's scroll bar, "OK - continua".
    [[nodiscard]] bool reachParameters(const QString &locale = QStringLiteral("it_IT.UTF-8"));

    /// What the last step that failed was waiting for.
    [[nodiscard]] const char *why() const { return m_why.constData(); }

    /// Waits until a visible window has exactly this title.
    [[nodiscard]] bool waitForWindow(const QString &title);
    /// Waits until the window with this title is the active one, and lets it finish drawing.
    [[nodiscard]] bool waitForActive(const QString &title);
    /// Waits until no visible window has this title.
    [[nodiscard]] bool waitForNoWindow(const QString &title);
    /// Waits until `count` visible windows have this title: a message box that takes its
    /// dialog's title over it.
    [[nodiscard]] bool waitForWindows(const QString &title, int count);
    /// How many visible windows have this title now.
    [[nodiscard]] int windowCount(const QString &title);

    /// Minimises the window as a task bar does, by asking the window manager to iconify it,
    /// and waits until it is no longer on screen.
    [[nodiscard]] bool minimise(const QString &title);
    /// Brings the window back in front as a task bar does, through the window manager, even
    /// from minimised.
    [[nodiscard]] bool activateByWindowManager(const QString &title);
    /// Whether the window manager shows the window maximised; false when there is no such window.
    [[nodiscard]] bool isMaximised(const QString &title);

    /// The size of the largest icon that the window gives the window manager; empty when it
    /// gives none.
    [[nodiscard]] QSize largestIcon(const QString &title);

    /// The window's client area, in screen pixels; empty when there is no such window.
    [[nodiscard]] QRect clientArea(const QString &title);

    /// A left click at a point of the window's client area, in twips or in pixels from its
    /// top-left corner.
    [[nodiscard]] bool clickTwips(const QString &title, int xTwips, int yTwips);
    [[nodiscard]] bool clickTwips(const QString &title, QPoint twips)
    {
        return clickTwips(title, twips.x(), twips.y());
    }
    /// A left click in the middle of a control, given by its rectangle in twips.
    [[nodiscard]] bool click(const QString &title, const QRect &controlTwips)
    {
        return clickTwips(title, controlTwips.center());
    }
    /// A click of `button` (1 left, 3 right) at a point of the window's client area, in pixels.
    [[nodiscard]] bool clickPixels(const QString &title, QPoint clientPixel, int button = 1);
    /// A drag with the left button from one point of the window's client area to another, in
    /// pixels from its top-left corner, through a few points between.
    [[nodiscard]] bool dragPixels(const QString &title, QPoint from, QPoint to);

    /// Types text into the control that has the focus; sends keys such as "Return" or "ctrl+a".
    [[nodiscard]] bool type(const QString &text);
    [[nodiscard]] bool key(const QString &keys);

    /// The window's client area as it is on screen now; a null image when there is no such window.
    [[nodiscard]] QImage grab(const QString &title);

    /// True while the program runs; waits up to ten seconds for it to end when `waitForExit`.
    [[nodiscard]] bool isRunning(bool waitForExit = false);
    /// Ends the program at once, as kill -9 does, and waits until it has ended.
    void kill();

private:
    bool failed(const QString &what);
    std::optional<QString> run(const QString &tool, const QStringList &arguments);
    /// The window with this title: only among those on screen unless `evenIfHidden`.
    std::optional<QString> windowId(const QString &title, bool evenIfHidden = false);

    QProcess m_program;
    QProcessEnvironment m_environment;
    QStringList m_arguments;
    QStringList m_launcher;
    QByteArray m_why;
};
