// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/exportprogress.h"

#include <QCoreApplication>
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

namespace {

// Holds every click and key but those for the dialog, as an application-modal dialog would;
// the dialog itself shows only after a moment.
class InputHold : public QObject
{
public:
    explicit InputHold(const QWidget &dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *target, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
        case QEvent::ContextMenu: {
            const auto *widget = qobject_cast<const QWidget *>(target);
            return !widget || widget->window() != &m_dialog;
        }
        default:
            return false;
        }
    }

private:
    const QWidget &m_dialog;
};

} // namespace

std::optional<ExportProgress::Outcome> ExportProgress::run(QWidget &window, const QString &label,
                                                           std::function<QByteArray()> work)
{
    // Shared with the thread, which may outlive this call when the user cancels.
    auto outcome = std::make_shared<Outcome>();
    const bool whole = run(window, label, [outcome, work = std::move(work)](const std::atomic<bool> &) {
        try {
            outcome->file = work();
        } catch (const std::bad_alloc &) {
            outcome->file.clear();
            outcome->outOfMemory = true;
        }
    });
    if (!whole)
        return std::nullopt;
    return *outcome;
}

bool ExportProgress::run(QWidget &window, const QString &label,
                         std::function<void(const std::atomic<bool> &cancelled)> work)
{
    std::erase_if(m_cancelled, [](const std::unique_ptr<QThread> &done) { return done->isFinished(); });
    // Shared with the thread, which may outlive this call when the user cancels.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QThread> thread(QThread::create([cancelled, work = std::move(work)] { work(*cancelled); }));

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
    const InputHold hold(dialog);
    thread->start();
    waiting.exec();

    if (dialog.wasCanceled()) {
        *cancelled = true;
        m_cancelled.push_back(std::move(thread));
        return false;
    }
    thread->wait();
    return true;
}
