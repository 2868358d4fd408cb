// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/failurereason.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace FailureReason {
namespace {

struct Reason
{
    int code;
    const char *words;
};

constexpr Reason reasons[] = {
    { ENOENT, QT_TRANSLATE_NOOP("FailureReason", "la cartella non esiste") },
    { EACCES, QT_TRANSLATE_NOOP("FailureReason", "manca il permesso di scrivere lì") },
    { EPERM, QT_TRANSLATE_NOOP("FailureReason", "manca il permesso di scrivere lì") },
    { ENOSPC, QT_TRANSLATE_NOOP("FailureReason", "non c'è più spazio sul disco") },
    { EDQUOT, QT_TRANSLATE_NOOP("FailureReason", "non c'è più spazio sul disco") },
    { EISDIR, QT_TRANSLATE_NOOP("FailureReason", "al suo posto c'è una cartella") },
    { ENOTDIR, QT_TRANSLATE_NOOP("FailureReason", "una parte del percorso non è una cartella") },
    { EROFS, QT_TRANSLATE_NOOP("FailureReason", "il disco si può solo leggere") },
    { ENOMEM, QT_TRANSLATE_NOOP("FailureReason", "la memoria non basta") },
};

// A file keeps only the text of its error, which Qt takes from its own words for the most
// common codes (translated by Qt's catalogue) and from the C library for the rest.
bool says(const QString &systemReason, int code)
{
    return systemReason == qt_error_string(code) || systemReason == QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

QString inWords(const QString &systemReason)
{
    for (const Reason &reason : reasons)
        if (says(systemReason, reason.code))
            return QCoreApplication::translate("FailureReason", reason.words);
    return systemReason;
}

QString ofCode(int code)
{
    return inWords(qt_error_string(code));
}

} // namespace FailureReason
