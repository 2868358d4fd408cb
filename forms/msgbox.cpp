// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/msgbox.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {
MessageBoxInterceptor *currentInterceptor = nullptr;
constexpr int minimumWidth = 240;
}

void MsgBox(const QString &text)
{
    if (currentInterceptor) {
        currentInterceptor->m_answer(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf16(applicationTitle), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    // A box as narrow as a short message would cut its own caption in the title bar.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(minimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

MessageBoxInterceptor::MessageBoxInterceptor(std::function<void(const QString &)> answer)
    : m_answer(std::move(answer)), m_previous(currentInterceptor)
{
    currentInterceptor = this;
}

MessageBoxInterceptor::~MessageBoxInterceptor()
{
    currentInterceptor = m_previous;
}
