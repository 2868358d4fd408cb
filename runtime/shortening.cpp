// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/shortening.h"

namespace {
// At least head + tail, so the two pieces never overlap: 121 characters become 80 + 1 + 30 = 111.
constexpr qsizetype kept = 120;
constexpr qsizetype head = 80;
constexpr qsizetype tail = 30;
} // namespace

QString shortened(const QString &text)
{
    if (text.size() <= kept)
        return text;
    return text.first(head) + u'…' + text.last(tail);
}
