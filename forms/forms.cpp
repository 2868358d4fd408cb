// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/forms.h"

#include "forms/drawingsurface.h"
#include "forms/formwindow.h"

#include <QApplication>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

bool isOnScreen(const FormWindow &form)
{
    return form.isVisible() && !form.isMinimized();
}

} // namespace

// Drops the user's clicks and keys while it is installed on the application.
class Forms::InputHold : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override { return isUserInput(event->type()); }
};

Forms::Forms(QObject *parent) : QObject(parent), m_inputHold(std::make_unique<InputHold>())
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &Forms::activateWhenDue);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Forms::focusWindowChanged);
}

Forms::~Forms() = default;

void Forms::Load(FormWindow &form)
{
    m_ended = false;
    if (!form.m_loaded) {
        form.m_loaded = true;
        form.installEventFilter(this);
        form.Form_Load();
    }
}

void Forms::Show(FormWindow &form, Activation activation)
{
    Load(form);
    const bool alreadyActive = activation == Activation::UnlessActive && m_active == &form && isOnScreen(form);
    bringToFront(form);
    form.windowHandle()->installEventFilter(this);
    if (!alreadyActive) {
        setPending(&form);
        activateWhenReady();
    }
}

void Forms::End()
{
    m_ended = true;
    setPending(nullptr);
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    emit ended();
    QCoreApplication::exit(0);
}

void Forms::endWithTheLastWindow()
{
    m_endWithTheLastWindow = true;
}

// Qt ends a program when its last window closes, but not when the window goes while one of
// its menus or message boxes is still up, or while an activation holds the input: the
// program's own check covers those.
void Forms::endIfNoWindowIsLeft()
{
    if (m_pending || m_ended || anyWindowIsLeft())
        return;
    // One window may hide just before the next shows, as a window brought back from the task
    // bar: only a program that still has no window a moment later has lost its last one.
    QTimer::singleShot(lastWindowGrace, this, [this] {
        if (!m_pending && !m_ended && !anyWindowIsLeft())
            End();
    });
}

bool Forms::anyWindowIsLeft()
{
    // The program's own windows count, the forms and the animation; a message box, a dialog or
    // a menu does not, since it goes with the window it came from, and a box left alone could
    // be closed with nothing behind it.
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && window->windowType() == Qt::Window && !window->parentWidget();
    });
}

bool Forms::eventFilter(QObject *watched, QEvent *event)
{
    // The window takes in the exposure only after its filters have seen it.
    if (event->type() == QEvent::Expose && m_pending && watched == m_pending->windowHandle())
        QMetaObject::invokeMethod(this, &Forms::activateWhenReady, Qt::QueuedConnection);
    else if (auto *form = qobject_cast<FormWindow *>(watched))
        formStateChanged(*form, *event);
    return QObject::eventFilter(watched, event);
}

void Forms::formStateChanged(FormWindow &form, const QEvent &event)
{
    switch (event.type()) {
    case QEvent::WindowStateChange: {
        const auto &change = static_cast<const QWindowStateChangeEvent &>(event);
        if (form.isMinimized() && !change.oldState().testFlag(Qt::WindowMinimized)) {
            // The window system may forget that a minimised window was maximised; the window
            // comes back as it was.
            form.m_maximisedBeforeMinimised = change.oldState().testFlag(Qt::WindowMaximized)
                || form.windowState().testFlag(Qt::WindowMaximized);
            if (m_active == &form)
                m_active = nullptr;
        }
        break;
    }
    case QEvent::Hide:
        if (m_active == &form)
            m_active = nullptr;
        if (m_endWithTheLastWindow)
            QMetaObject::invokeMethod(this, &Forms::endIfNoWindowIsLeft, Qt::QueuedConnection);
        break;
    case QEvent::Resize:
        // A window at the front that grows, as one being maximised does, hides more of the others.
        if (form.windowHandle() && QGuiApplication::focusWindow() == form.windowHandle())
            coverOthers(form);
        break;
    default:
        break;
    }
}

void Forms::bringToFront(FormWindow &form)
{
    if (form.isMinimized()) {
        const Qt::WindowStates restored = form.m_maximisedBeforeMinimised ? Qt::WindowMaximized : Qt::WindowNoState;
        form.setWindowState(restored | Qt::WindowActive);
    }
    if (!form.m_shownOnce && form.m_initialState == FormWindow::WindowState::Maximised)
        form.showMaximized();
    else
        form.show();
    form.m_shownOnce = true;
    form.raise();
    form.activateWindow();
}

void Forms::setPending(FormWindow *form)
{
    m_pending = form;
    if (form) {
        qApp->installEventFilter(m_inputHold.get());
        m_deadline.start(activationDeadline);
    } else {
        qApp->removeEventFilter(m_inputHold.get());
        m_deadline.stop();
    }
}

void Forms::focusWindowChanged(QWindow *window)
{
    if (!window)
        return;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (widget->windowHandle() != window)
            continue;
        coverOthers(*widget);
        auto *form = qobject_cast<FormWindow *>(widget);
        if (!form)
            return;
        // A window on its way to the front is activated first; any other form that takes the
        // focus meanwhile is passed over, as the one shown will take it back.
        if (!m_pending && form != m_active)
            setPending(form);
        if (form == m_pending)
            activateWhenReady();
        return;
    }
}

// The activation runs from the event loop once the window both holds the focus and is
// exposed: by then a window shown maximised has its full size, so the activation draws on
// the whole area, and a message box it opens belongs to it.
void Forms::activateWhenReady()
{
    QWindow *window = m_pending ? m_pending->windowHandle() : nullptr;
    if (window && window->isExposed() && QGuiApplication::focusWindow() == window)
        m_deadline.start(0);
}

void Forms::activateWhenDue()
{
    if (m_pending)
        activate(*m_pending);
}

void Forms::activate(FormWindow &form)
{
    setPending(nullptr);
    m_active = &form;
    coverOthers(form);
    form.Form_Activate();
}

// The window that has come to the front hides what the others show beneath it.
void Forms::coverOthers(const QWidget &top)
{
    const QRect covering = top.frameGeometry();
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        auto *form = qobject_cast<FormWindow *>(widget);
        if (!form || form == &top || !form->isVisible() || !form->drawingSurface())
            continue;
        DrawingSurface *area = form->drawingSurface();
        area->forgetCovered(QRect(area->mapFromGlobal(covering.topLeft()), covering.size()));
    }
}
