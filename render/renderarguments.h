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

/// Reads orvanta-render's arguments, the program's name first, as `argv` holds them:
///   --plot MAG1,MIN1,MAG2,MIN2,PR   one plot, its five numbers with a point as the decimal
///                                   separator whatever the locale, "E" exponents allowed
///   --sample                        one plot of the Earth–Moon data
///   --example NAME                  one plot of an example (Examples)
///   --list-examples                 the examples' names, titles and descriptions
///   --turns N                       the turns, 1 to 100, of the plots given here (not a
///                                   file's): without it one, or an example's own
///   FILE                            at most one file of plots (.orvanta), drawn first
///   --size WxH                      1 to 16384 logical pixels a side (1920x1080)
///   --incr F                        the aspect factor (height / width), a finite number above
///                                   0 that gives every plot a height the picture can map
///   --scale K                       1, 2 or 4 device pixels a logical pixel, for PNG (1)
///   -o, --output FILE               .png, .svg or .pdf, or "-" for PNG on standard output;
///                                   a FIFO or a character device without an extension takes
///                                   PNG; a name over 64,000 characters is refused, and a
///                                   folder, whatever its name ends in
///   -h, --help; --version
/// An option takes one dash or two, and its value as the next argument, whatever it looks
/// like, or after "="; "--plot", "--sample" and "--example" may be repeated and mixed, and the
/// plots are drawn in the order given, after a file's; each of the other options may be given
/// once. At least one plot or a file, and
/// a file are needed, and a PNG's side times its scale may not exceed maximumSide. An unknown
/// option, a missing value or a value given to a flag is refused first; then the help or the
/// version, or the list of examples, when asked for, is answered before any value is checked.
[[nodiscard]] std::variant<RenderRequest, ArgumentsAnswer> readArguments(const QStringList &arguments);
