/*
 * Shows a modal message box and returns once it closes, unless an interceptor is in place: then
 * its callback receives the text and no box appears.
 */
#include "msgbox.h"

#include <QApplication>
#include <QMessageBox>

namespace {
MessageBoxInterceptor *currentInterceptor = nullptr;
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
    box.exec();
}

MessageBoxInterceptor::MessageBoxInterceptor(std::function<void(const QString &)> answer)
    : m_answer(std::move(answer)), m_previous(currentInterceptor)
{
    currentInterceptor = this;
}

MessageBoxInterceptor::~MessageBoxInterceptor()
{
    // Nested interceptors must end in reverse order, so that this pointer never outlives its
    // object.
    currentInterceptor = m_previous;
}
