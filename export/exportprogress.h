// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/result.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;
class QWidget;

/// Long work for a window, such as drawing a file of hundreds of plots or writing a film, done
/// away from the window's thread so that the window keeps being drawn. A progress dialog over
/// the window, with "Annulla", shows when the work lasts beyond a moment; its bar counts the
/// steps the work tells of, a film's frames, and moves to and fro for work that tells none.
/// Until the work ends, no click or key reaches any window but that dialog, so that nothing the
/// windows do runs meanwhile.
class ExportProgress : public QObject
{
    Q_OBJECT

public:
    /// What the work, on its own thread, tells the dialog and hears from it.
    class Steps
    {
    public:
        /// `done` of `total` steps are made. Returns false once the user has pressed Annulla:
        /// the work then stops and leaves no file.
        bool step(int done, int total) const;
        /// Whether the user has pressed Annulla; asked last before a file is put in place.
        [[nodiscard]] bool cancelled() const { return m_cancelled.load(); }

    private:
        friend class ExportProgress;
        std::atomic<bool> m_cancelled = false;
        mutable std::atomic<int> m_done = 0;
        mutable std::atomic<int> m_total = 0;
    };

    /// The work: it owns everything it reads, since after a cancel it may end unseen.
    using Work = std::function<Result<Done>(const Steps &steps)>;

    explicit ExportProgress(QObject *parent = nullptr);
    /// Waits for work that was cancelled and still runs: it holds pictures of its own.
    ~ExportProgress() override;

    /// The longest the work runs before the dialog shows, in milliseconds.
    static constexpr int dialogDelay = 400;

    /// Runs `work` in a thread of its own and waits for it, `label` in the dialog over
    /// `window`. Gives what the work gave, or Cancelled as soon as the user pressed Annulla.
    Result<Done> run(QWidget &window, const QString &label, Work work);

    /// The dialog's label while `fileName` is saved.
    [[nodiscard]] static QString saving(const QString &fileName);

private:
    std::vector<std::unique_ptr<QThread>> m_cancelled;
};
