// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/picturefile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <span>

/// What "Salva immagine…" offers and how a name typed in its dialog becomes a file.
namespace SaveFormats {

/// One kind of file of the dialog's list.
struct Kind
{
    PictureFile::Format format = PictureFile::Format::Png;
    /// Device pixels a logical pixel, for PNG; 1 for the formats of vectors.
    int scale = 1;
    /// The dialog's filter in Italian, UTF-8; filters() gives it in the user's language.
    const char *filter = "";
};

/// The kinds in the dialog's order, the first the one it starts with: one for each filter of
/// the still pictures' formats (PictureFormats), PNG at 1×, 2× and 4×, SVG, PDF.
[[nodiscard]] std::span<const Kind> kinds();

/// The filters of the dialog, in the order of kinds().
[[nodiscard]] QStringList filters();

/// The kind of `filter`; the first for any other text.
[[nodiscard]] const Kind &kindOf(const QString &filter);

/// A file to write and how.
struct Target
{
    QString fileName;
    PictureFile::Format format = PictureFile::Format::Png;
    int scale = 1;

    friend bool operator==(const Target &, const Target &) = default;
};

/// The file that `name`, typed with `filter` chosen, stands for. The format follows the name's
/// extension when it is one of the three, else the filter's. A name without any dot gets the
/// filter's extension, as the dialog gives it before it asks whether to replace a file; any
/// other name is the user's own and stays as typed. A PNG takes the filter's scale when the
/// filter is a PNG one, else 1×. An unknown filter counts as the first.
[[nodiscard]] Target targetFor(const QString &name, const QString &filter);

/// The name every save dialog suggests, from the moment it opens: `prefix` and the time,
/// `orvanta-moto-2026-12-22-153000` for the prefix "orvanta-moto-".
[[nodiscard]] QString suggestedName(const QString &prefix, const QDateTime &now);

/// The name the pictures' dialog suggests: `orvanta-2026-12-22-153000.png`.
[[nodiscard]] QString suggestedName(const QDateTime &now);

/// The folder the pictures' and the films' dialogs start in until the user has saved once:
/// the user's pictures folder, or the home folder where there is none.
[[nodiscard]] QString picturesFolder();

} // namespace SaveFormats
