// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

/// Why a file could not be written, in the user's language.
namespace FailureReason {

/// The system's reason for a failure (a file's errorString()) in the program's own words when
/// it is one of the common ones: no such folder, no permission, no space left, a folder where
/// the file should be, part of the path not a folder, a read-only file system. Any other
/// reason is returned as the system gave it.
[[nodiscard]] QString inWords(const QString &systemReason);

/// The system's error `code` (an errno value) in the same words, memory among them; the
/// system's own text for any other.
[[nodiscard]] QString ofCode(int code);

} // namespace FailureReason
