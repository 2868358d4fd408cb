// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class QWidget;

/// Qt's own file dialogs for files of plots, in Italian, as the picture's save dialog is: the
/// same on every desktop and under the tests.
class PlotFileDialog
{
    Q_DECLARE_TR_FUNCTIONS(PlotFileDialog)

public:
    PlotFileDialog() = delete;

    /// Asks over `window`, starting in `folder`, where to save a set of plots; a name typed
    /// without an extension gets ".orvanta". Nothing when the user cancels.
    [[nodiscard]] static std::optional<QString> askToSave(QWidget &window, const QString &folder);

    /// Asks over `window`, starting in `folder`, which file of plots to open.
    [[nodiscard]] static std::optional<QString> askToOpen(QWidget &window, const QString &folder);
};
