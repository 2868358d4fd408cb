// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

/// The language the program speaks to its user.
///
/// The program's own texts are written in Italian; other languages come from catalogues.
namespace InterfaceLanguage {

/// The language of the program's own texts, which needs no catalogue.
inline constexpr auto source = QLatin1StringView("it");

/// The first of the user's interface languages, most wanted first as Qt reports them
/// ("en-GB", "it", "C"), that the program can speak: Italian, or a language in `catalogues`
/// ("en"). A language the program cannot speak is passed over for the next one, and when
/// none is left the program speaks Italian. Empty when the C (or POSIX) locale comes first:
/// a machine with no language set gets every text as written, the program's in Italian and
/// the system's and Qt's as they come, untranslated.
[[nodiscard]] QString choose(const QStringList &uiLanguages, const QStringList &catalogues);

} // namespace InterfaceLanguage
