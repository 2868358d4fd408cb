// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/exportprogress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <new>

ExportProgress::ExportProgress(QObject *parent) : QObject(parent) { }

ExportProgress::~ExportProgress()
{
    for (const std::unique_ptr<QThread> &thread : m_cancelled)
        thread->wait();
}

std::optional<ExportProgress::Outcome> ExportProgress::run(QWidget &window, const QString &label,
                                                           std::function<QByteArray()> work)
{
    std::erase_if(m_cancelled, [](const std::unique_ptr<QThread> &done) { return done->isFinished(); });
    // Shared with the thread, which may outlive this call when the user cancels.
    auto outcome = std::make_shared<Outcome>();
    std::unique_ptr<QThread> thread(QThread::create([outcome, work = std::move(work)] {
        try {
            outcome->file = work();
        } catch (const std::bad_alloc &) {
            outcome->file.clear();
            outcome->outOfMemory = true;
        }
    }));

    QProgressDialog dialog(label, tr("Annulla"), 0, 0, &window);
    dialog.setObjectName(QStringLiteral("ExportProgress"));
    dialog.setWindowTitle(QStringLiteral("Orvanta"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(dialogDelay);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    // Its own timer keeps the four seconds it was made with until a first step of progress,
    // which a file that is drawn in one piece never reports.
    QTimer::singleShot(dialogDelay, &dialog, [&dialog, &thread] {
        if (thread && thread->isRunning())
            dialog.show();
    });

    QEventLoop waiting;
    connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    connect(&dialog, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    thread->start();
    waiting.exec();

    if (dialog.wasCanceled()) {
        m_cancelled.push_back(std::move(thread));
        return std::nullopt;
    }
    thread->wait();
    return *outcome;
}
