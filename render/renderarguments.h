// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/renderrequest.h"
#include "runtime/pixelsurface.h"

#include <QString>
#include <QStringList>

#include <variant>

/// What the arguments ask for instead of a picture, or why they are refused.
struct ArgumentsAnswer
{
    QString text;
    /// 0 for the help, the version and the list of examples, for standard output; 1 for a
    /// refusal, for standard error, whose text ends with the usage line; 4 for a file to write
    /// that is a folder, for standard error, as the writing would say it, but before anything
    /// is drawn.
    int exitStatus = 0;
};

/// The largest side of a picture, in device pixels: the program's one limit.
inline constexpr int maximumSide = maximumImageSide;

/// Reads orvanta-render's arguments, the program's name first, as `argv` holds them, into the
/// picture or the film they ask for. The options are RenderOptions' table: what each takes,
/// whether it may be repeated ("--plot", "--sample" and "--example", the plots drawn in the
/// order given, after a file's, each with the turns of --turns, else one or an example's own)
/// and what it needs beside it. An option takes one dash or two,
/// and its value as the next argument, whatever it looks like, or after "=". Numbers take a
/// point as the decimal separator whatever the locale. An unknown option, a missing value or a
/// value given to a flag is refused first; then the help, the version or the list of examples,
/// when asked for, is answered before any value is checked; then an option given twice; then
/// the film's options, the picture's, the plots (at least one, or a file) and the file to
/// write, each reader telling the first thing wrong. A PNG's side times its scale may not
/// exceed maximumSide, and a name over 64,000 characters is refused, and a folder, whatever its
/// name ends in, as the writing would refuse it, but before anything is drawn.
[[nodiscard]] std::variant<RenderRequest, ArgumentsAnswer> readArguments(const QStringList &arguments);
