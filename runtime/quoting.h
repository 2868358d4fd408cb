// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

/// A text taken from a file or an argument, as a message quotes it: whole when it is short,
/// else its first 80 and last 30 characters around an ellipsis, so that a name of thousands of
/// characters does not become a message of thousands of characters (the end is kept because a
/// file name's end says most); and every control character shown as an escape, "\u001B", so
/// that no text a file holds can move a terminal's cursor, retitle it or clear it, nor break a
/// message's line. Every message that quotes such a text quotes it through this function.
[[nodiscard]] QString quoted(const QString &text);
