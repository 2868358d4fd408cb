// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

/// A text the user gave, as a message quotes it: whole when it is short, else its beginning
/// and its end around an ellipsis, so that a name of thousands of characters does not become
/// a message of thousands of characters. The end is kept because a file name's end says most.
[[nodiscard]] QString shortened(const QString &text);
