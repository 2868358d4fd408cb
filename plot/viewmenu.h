// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/viewoptions.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;

/// The view's choices in a picture's context menu: "Vista per proiettore", a toggle, and
/// "Spessore", a submenu of the line widths 1, 2 and 3 pixels; with `overlays`, "Scala" and
/// "Didascalia dei grafici" too, the plot window's. The menu shows the options it is given
/// and says when the user changes one.
class ViewMenu : public QObject
{
    Q_OBJECT

public:
    enum class Overlays { Without, With };

    ViewMenu(QMenu &menu, Overlays overlays);

    [[nodiscard]] const ViewOptions &options() const { return m_options; }
    /// Shows `options`, without a signal.
    void setOptions(const ViewOptions &options);

signals:
    /// The user chose `options` in the menu.
    void optionsChosen(const ViewOptions &options);

private:
    void choose(const ViewOptions &options);
    void show();

    ViewOptions m_options;
    QAction *const m_projector;
    std::array<QAction *, ViewOptions::widest> m_widths {};
    QAction *m_ticks = nullptr;
    QAction *m_caption = nullptr;
};
