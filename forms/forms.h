// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class FormWindow;
class QWindow;

/// The window services of the program: Show, End, and the activation of its windows.
///
/// Activation follows the program's own windows only. A window is activated when it becomes
/// the active one among them: by Show, by the user switching to it, or by the user bringing it
/// back from minimised. A message box taking the focus and giving it back, or the user leaving
/// for another application and coming back to the same window, is no activation.
///
/// Show does not wait: it asks for the window to come to the front, and the window's
/// Form_Activate runs when the window system makes it the focus window, so that what the
/// activation draws lands on the window on screen and a message box it opens belongs to it.
/// A window system that is slow to give the focus, or never does, delays the activation by
/// activationDeadline at most. Until the activation has run, the program takes no user input,
/// so no other handler can start in between.
class Forms : public QObject
{
    Q_OBJECT

public:
    explicit Forms(QObject *parent = nullptr);
    ~Forms() override;

    /// The longest a shown window waits for the focus before its activation runs anyway.
    static constexpr int activationDeadline = 250;
    /// How long, in milliseconds, the program goes on with no window of its own before it ends.
    static constexpr int lastWindowGrace = 500;

    /// Whether a Show activates a window that already is the program's active one.
    enum class Activation {
        /// As the forms' own Show: a window already active is not activated again.
        UnlessActive,
        /// Always: for a request that stands for the user going to another window and coming
        /// back, as a "CONTINUA" made for the user while the plot window is in front.
        Always,
    };

    /// Modeless show: loads the window on first use (Form_Load); shows it, maximised the first
    /// time when it is designed so; brings it back from minimised in the state it had; brings
    /// it to the front and makes it active. Its Form_Activate follows, unless it already is the
    /// program's active window on screen and `activation` is UnlessActive.
    void Show(FormWindow &form, Activation activation = Activation::UnlessActive);

    /// Loads the window without showing it, when it is not loaded yet: its Form_Load runs.
    void Load(FormWindow &form);

    /// Hides every window and ends the program.
    void End();

    /// Ends the program, as End() does, once no window of it is left on screen or minimised:
    /// a program that the user can neither see nor close is never left running. Checked after
    /// a window is hidden, when whatever hid it (a Show of the next window, a menu or a message
    /// box of the closed window) has run.
    void endWithTheLastWindow();

    /// The program's window that was activated last, while it stays on screen: a window that
    /// is minimised or hidden is no longer the active one.
    [[nodiscard]] FormWindow *activeForm() const { return m_active; }

    /// True from a Show until the activation it asked for has run.
    [[nodiscard]] bool activationPending() const { return !m_pending.isNull(); }

signals:
    void ended();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class InputHold;

    void focusWindowChanged(QWindow *window);
    void activate(FormWindow &form);
    void activateWhenReady();
    void activateWhenDue();
    void setPending(FormWindow *form);
    void formStateChanged(FormWindow &form, const QEvent &event);
    void endIfNoWindowIsLeft();
    [[nodiscard]] static bool anyWindowIsLeft();
    static void bringToFront(FormWindow &form);
    static void coverOthers(const QWidget &top);

    QPointer<FormWindow> m_active;
    QPointer<FormWindow> m_pending;
    QTimer m_deadline;
    std::unique_ptr<InputHold> m_inputHold;
    bool m_endWithTheLastWindow = false;
    // From End() to the next Show: the windows End hides ask for no second end.
    bool m_ended = false;
};
