// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/msgbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {
// Shows message boxes and yes/no questions, or hands their text to a callback while an interceptor
// lives. The interceptors form a stack through this pointer: each remembers the one it replaced
// and puts it back when destroyed, so they must go in the reverse order of their creation. Both
// box functions look at the pointer first and build no box when it is set.
MessageBoxInterceptor *currentInterceptor = nullptr;
constexpr int minimumWidth = 240;

// A box as narrow as a short message would cut its own caption in the title bar.
void keepWideEnough(QMessageBox &box)
{
    // The spacer gets a new last row and spans every column, so it widens the box without moving
    // the text or the buttons. It has no height of its own.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
}
} // namespace

void MsgBox(const QString &text)
{
    if (currentInterceptor) {
        currentInterceptor->m_answer(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(applicationTitle), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    keepWideEnough(box);
    box.exec();
}

bool MsgBoxYesNo(const QString &text)
{
    if (currentInterceptor) {
        // An empty std::function tests false; calling it would throw.
        if (currentInterceptor->m_question)
            return currentInterceptor->m_question(text);
        currentInterceptor->m_answer(text);
        return false;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(applicationTitle), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    // The labels are only marked for translation here and are translated in the loop, so each box
    // takes the language in force when it opens.
    for (const auto &[button, label] : { std::pair { QMessageBox::Yes, QT_TRANSLATE_NOOP("MsgBox", "Sì") },
                                         std::pair { QMessageBox::No, QT_TRANSLATE_NOOP("MsgBox", "No") } }) {
        box.button(button)->setText(QCoreApplication::translate("MsgBox", label));
        box.button(button)->setIcon(QIcon());
    }
    box.setDefaultButton(QMessageBox::No);
    keepWideEnough(box);
    // Esc counts as No, because No is the one button with a rejecting role.
    return box.exec() == QMessageBox::Yes;
}

MessageBoxInterceptor::MessageBoxInterceptor(std::function<void(const QString &)> answer,
                                             std::function<bool(const QString &)> question)
    : m_answer(std::move(answer)), m_question(std::move(question)), m_previous(currentInterceptor)
{
    currentInterceptor = this;
}

MessageBoxInterceptor::~MessageBoxInterceptor()
{
    currentInterceptor = m_previous;
}
