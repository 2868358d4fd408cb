// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms.h"

#include "drawingsurface.h"
#include "formwindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QWindow>

Forms::Forms(QObject *parent)
    : QObject(parent)
{
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Forms::focusWindowChanged);
}

void Forms::Show(FormWindow &form)
{
    const bool wasActive = m_active == &form;
    m_showing = true;
    if (!form.m_loaded) {
        form.m_loaded = true;
        form.Form_Load();
    }
    if (!form.m_shownOnce && form.m_initialState == FormWindow::WindowState::Maximised)
        form.showMaximized();
    else
        form.show();
    form.m_shownOnce = true;
    form.raise();
    form.activateWindow();
    waitUntilShown(form);
    // Only now does a window shown maximised have its full size.
    coverOthers(form);
    m_showing = false;
    if (!wasActive)
        activate(form);
}

void Forms::End()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        window->hide();
    emit ended();
    QCoreApplication::exit(0);
}

void Forms::focusWindowChanged(QWindow *window)
{
    if (!window || m_showing)
        return;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (widget->windowHandle() != window)
            continue;
        coverOthers(*widget);
        if (auto *form = qobject_cast<FormWindow *>(widget); form && form != m_active)
            activate(*form);
        return;
    }
}

void Forms::activate(FormWindow &form)
{
    m_active = &form;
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

// The window must be on screen, at its size, and hold the focus before its activation runs:
// what that draws must land on the shown window, and a message box it opens must belong to it,
// so that closing the box gives the focus back to it. User input waits meanwhile, so no other
// handler can start before this one ends. A window manager that never gives the focus costs a
// second at most.
void Forms::waitUntilShown(FormWindow &form)
{
    const auto waitFor = [](int milliseconds, auto &&done) {
        for (QDeadlineTimer deadline(milliseconds); !done() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
    };
    QWindow *window = form.windowHandle();
    waitFor(2000, [window] { return window->isExposed(); });
    waitFor(1000, [window] { return QGuiApplication::focusWindow() == window; });
}
