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

    /// Whether Show activates a window that already is the program's active one.
    enum class Activation {
        /// Only a window that is not the active one is activated, as the user switching does.
        WhenInactive,
        /// The window is activated in any case: Show stands for a request that its activation
        /// carries out, such as a new plot from a window that is not a form.
        Always,
    };

    /// Modeless show: loads the window on first use (Form_Load); shows it, maximised the first
    /// time when it is designed so; brings it back from minimised in the state it had; brings
    /// it to the front and makes it active. Its Form_Activate follows, unless it already is the
    /// program's active window on screen and `activation` is WhenInactive.
    void Show(FormWindow &form, Activation activation = Activation::WhenInactive);

    /// Hides every window and ends the program.
    void End();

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
    static void bringToFront(FormWindow &form);
    static void coverOthers(const QWidget &top);

    QPointer<FormWindow> m_active;
    QPointer<FormWindow> m_pending;
    QTimer m_deadline;
    std::unique_ptr<InputHold> m_inputHold;
};
