// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class FormWindow;
class QWindow;

/// The window services of the program: Show, End, and the activation of its windows.
///
/// Activation follows the program's own windows only. A window is activated when it becomes
/// the active one among them, by Show or by the user switching to it; a message box taking
/// the focus and giving it back, or the user leaving for another application and coming
/// back to the same window, is no activation.
class Forms : public QObject
{
    Q_OBJECT

public:
    explicit Forms(QObject *parent = nullptr);

    /// Modeless show: loads the window on first use (Form_Load), shows it (maximised when it
    /// is designed so, the first time), brings it to the front and makes it active. The window
    /// is on screen, painted and focused before its Form_Activate runs.
    void Show(FormWindow &form);

    /// Hides every window and ends the program.
    void End();

    /// The program's window that was activated last.
    [[nodiscard]] FormWindow *activeForm() const { return m_active; }

signals:
    void ended();

private:
    void focusWindowChanged(QWindow *window);
    void activate(FormWindow &form);
    static void coverOthers(const QWidget &top);
    static void waitUntilShown(FormWindow &form);

    QPointer<FormWindow> m_active;
    bool m_showing = false;
};
