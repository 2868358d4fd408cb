// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/interfacelanguage.h"

namespace InterfaceLanguage {

QString choose(const QStringList &uiLanguages, const QStringList &catalogues)
{
    for (const QString &wanted : uiLanguages) {
        // Both "en-GB" and "en_GB" become "en", the bare lower-case form compared below.
        const QString language = wanted.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        // Also ends the search after unmatched languages: "fr", "C" without a "fr" catalogue gives
        // empty, not Italian.
        if (language == u"c" || language == u"posix")
            return {};
        if (language == source)
            return source;
        if (catalogues.contains(language))
            return language;
    }
    // An empty list of wanted languages also ends here.
    return source;
}

} // namespace InterfaceLanguage
