// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;
class QWidget;

/// Long work for a window, such as drawing a file of hundreds of plots, done away from the
/// window's thread so that the window keeps being drawn. A progress dialog over the window,
/// with "Annulla", shows when the work lasts beyond a moment; until the work ends, no click or
/// key reaches any window but that dialog, so that nothing the windows do runs meanwhile.
class ExportProgress : public QObject
{
    Q_OBJECT

public:
    /// What the work gave: the file, or the want of memory that stopped it.
    struct Outcome
    {
        QByteArray file;
        bool outOfMemory = false;
    };

    explicit ExportProgress(QObject *parent = nullptr);
    /// Waits for work that was cancelled and still runs: it holds pictures of its own.
    ~ExportProgress() override;

    /// The longest the work runs before the dialog shows, in milliseconds.
    static constexpr int dialogDelay = 400;

    /// Runs `work` in a thread of its own and waits for it, `label` in the dialog over
    /// `window`. Returns what it gave, or nothing when the user pressed Annulla: the work then
    /// ends unseen and what it made is thrown away. `work` must own everything it reads.
    [[nodiscard]] std::optional<Outcome> run(QWidget &window, const QString &label, std::function<QByteArray()> work);

    /// The same for work that gives its result through what it owns: true when it ran to its
    /// end, false when the user pressed Annulla, which sets `cancelled` for the work to stop
    /// early. `work` must not throw.
    [[nodiscard]] bool run(QWidget &window, const QString &label,
                           std::function<void(const std::atomic<bool> &cancelled)> work);

private:
    std::vector<std::unique_ptr<QThread>> m_cancelled;
};
