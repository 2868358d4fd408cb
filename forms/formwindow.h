// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/controls.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class DrawingSurface;

/// One of the program's windows: a top-level widget with a fixed layout given in twips.
///
/// A window is loaded on its first Show (Forms::Show), which runs Form_Load once, and then
/// lives with its values until the program ends. Form_Activate runs each time the window
/// becomes the active one among the program's own windows.
///
/// Ctrl+Plus, Ctrl+Minus and Ctrl+0 scale the window's whole layout (LayoutScale): its client
/// size, its controls' rectangles and their fonts, together, up to the largest scale that
/// fits the screen.
class QAction;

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

    /// The scale of the layout, in percent, as the window shows it.
    [[nodiscard]] int layoutScale() const { return m_layoutScale; }
    /// Shows the layout at `percent` (LayoutScale::shown: no larger than fits the screen).
    void setLayoutScale(int percent);
    /// The largest scale at which the window's client area fits its screen.
    [[nodiscard]] int largestLayoutScale() const;

    /// Puts `control` at `twips` of the design, in `font` when it has its own, at every scale of
    /// the layout from now on. Controls places each control of a window's design through it.
    void placeControl(QWidget &control, QRect twips, const std::optional<ControlFont> &font);

    /// "Guida" (F1), a key of every window, which a window's menu may offer too.
    [[nodiscard]] QAction *guideAction() const { return m_guide; }

signals:
    /// The user asked for the layout at `percent` with the keys, and the window shows it.
    void layoutScaleChosen(int percent);
    /// F1: the guide is to be shown.
    void guideRequested();

protected:
    virtual void Form_Load() { }
    virtual void Form_Activate() { }

    /// Gives the window a drawing area that fills its client area, beneath its controls.
    DrawingSurface *addDrawingSurface(bool autoRedraw);

    /// The window's own font at 100 %, which its controls without a font of their own take.
    void setDesignFont(const QFont &font);

    /// After the layout has been put at `factor` (1 at 100 %), for what the window draws in
    /// proportion to it.
    virtual void layoutScaled(qreal factor) { Q_UNUSED(factor); }

    void resizeEvent(QResizeEvent *event) override;

private:
    friend class Forms;

    QAction *m_guide = nullptr;

    struct PlacedControl
    {
        QPointer<QWidget> widget;
        QRect twips;
        std::optional<ControlFont> font;
    };

    void chooseLayoutScale(int percent);
    void place(const PlacedControl &placed) const;
    void placeAll();

    QSize m_clientTwips;
    QFont m_designFont;
    std::vector<PlacedControl> m_placed;
    int m_layoutScale = 100;
    WindowState m_initialState;
    bool m_loaded = false;
    bool m_shownOnce = false;
    bool m_maximisedBeforeMinimised = false;
    DrawingSurface *m_drawingSurface = nullptr;
};
