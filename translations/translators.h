// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

/// Puts the program's texts and Qt's own (the file and print dialogs, the standard buttons)
/// into the user's language, before anything is shown or printed. Takes the language from the
/// system's interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and answers which it
/// chose (empty under the C locale, which translates nothing). Qt's catalogue comes from the system's Qt translations;
/// where it is missing, Qt's own texts stay in English and the program's are translated all the same.
QString installTranslators(QCoreApplication &application);

/// The language installTranslators last chose, whose texts every translation gives from then
/// on: empty before it runs and under the C locale, the texts then being as written.
[[nodiscard]] QString installedLanguage();
