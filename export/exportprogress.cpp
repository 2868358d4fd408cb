// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/exportprogress.h"

#include "runtime/quoting.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

// How often the dialog's bar follows the steps, in milliseconds.
constexpr int stepsInterval = 50;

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

bool ExportProgress::Steps::step(int done, int total) const
{
    // Read by the window's thread at its own pace: a film's frames come faster than a bar moves.
    m_total.store(total);
    m_done.store(done);
    return !cancelled();
}

ExportProgress::ExportProgress(QObject *parent) : QObject(parent) { }

ExportProgress::~ExportProgress()
{
    for (const std::unique_ptr<QThread> &thread : m_cancelled)
        thread->wait();
}

QString ExportProgress::saving(const QString &fileName)
{
    return tr("Salvataggio di «%1»…").arg(quoted(QFileInfo(fileName).fileName()));
}

Result<Done> ExportProgress::run(QWidget &window, const QString &label, Work work)
{
    std::erase_if(m_cancelled, [](const std::unique_ptr<QThread> &done) { return done->isFinished(); });
    // Shared with the thread, which may outlive this call when the user cancels.
    auto steps = std::make_shared<Steps>();
    auto result = std::make_shared<std::optional<Result<Done>>>();
    std::unique_ptr<QThread> thread(QThread::create([steps, result, work = std::move(work)] {
        result->emplace(work(*steps));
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
    QTimer following;
    connect(&following, &QTimer::timeout, &dialog, [&dialog, &steps] {
        if (const int total = steps->m_total.load(); total > 0 && dialog.maximum() != total)
            dialog.setMaximum(total);
        if (const int done = std::min(steps->m_done.load(), dialog.maximum());
            dialog.maximum() > 0 && done != dialog.value())
            dialog.setValue(done);
    });
    following.start(stepsInterval);

    QEventLoop waiting;
    connect(thread.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    connect(&dialog, &QProgressDialog::canceled, &waiting, [&waiting, &steps] {
        steps->m_cancelled.store(true);
        waiting.quit();
    });
    const InputHold hold(dialog);
    thread->start();
    waiting.exec();

    // Work that ended as Annulla was pressed says itself what it did.
    if (dialog.wasCanceled() && !thread->isFinished()) {
        m_cancelled.push_back(std::move(thread));
        return Cancelled {};
    }
    thread->wait();
    return **result;
}
