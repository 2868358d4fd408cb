// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class DrawingSurface;

/// One of the program's windows: a top-level widget with a fixed layout given in twips.
///
/// A window is loaded on its first Show (Forms::Show), which runs Form_Load once, and then
/// lives with its values until the program ends. Form_Activate runs each time the window
/// becomes the active one among the program's own windows.
class FormWindow : public QWidget
{
    Q_OBJECT

public:
    enum class WindowState { Normal, Maximised };

    /// `clientTwips` is the size of the client area when the window is not maximised.
    FormWindow(const QString &caption, QSize clientTwips, WindowState state, QWidget *parent = nullptr);
    ~FormWindow() override;

    /// The window's drawing area, under all its controls; null for a window that does not draw.
    [[nodiscard]] DrawingSurface *drawingSurface() const { return m_drawingSurface; }

protected:
    virtual void Form_Load() { }
    virtual void Form_Activate() { }

    /// Gives the window a drawing area that fills its client area, beneath its controls.
    DrawingSurface *addDrawingSurface(bool autoRedraw);

    void resizeEvent(QResizeEvent *event) override;

private:
    friend class Forms;

    WindowState m_initialState;
    bool m_loaded = false;
    bool m_shownOnce = false;
    bool m_maximisedBeforeMinimised = false;
    DrawingSurface *m_drawingSurface = nullptr;
};
