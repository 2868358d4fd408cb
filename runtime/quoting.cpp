// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/quoting.h"

namespace {

constexpr qsizetype kept = 120;
constexpr qsizetype head = 80;
constexpr qsizetype tail = 30;

// C0, DEL and C1 controls, and the two separators that end a line as a newline does.
bool isControl(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
        || c.category() == QChar::Separator_Paragraph;
}

QString escaped(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (isControl(c))
            result += QStringLiteral("\\u") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        else
            result += c;
    }
    return result;
}

} // namespace

QString quoted(const QString &text)
{
    if (text.size() <= kept)
        return escaped(text);
    // A cut never parts the two halves of a character beyond the Basic Multilingual Plane.
    qsizetype front = head;
    if (text.at(front - 1).isHighSurrogate())
        --front;
    qsizetype back = text.size() - tail;
    if (text.at(back).isLowSurrogate())
        ++back;
    return escaped(QStringView(text).first(front)) + u'…' + escaped(QStringView(text).sliced(back));
}
