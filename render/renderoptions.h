// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/renderrequest.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

#include <span>

/// orvanta-render's options, each described once, in one table: its names, its value, its
/// lines in --help and what the checks ask of it. The parser, --help,
/// the check that an option is given once, the check that a film's option comes with a film
/// and the ranges of the whole numbers all read it, so that a new option is a new row.
namespace RenderOptions {

/// What an option needs beside it.
enum class Needs {
    Nothing,
    /// --animate or --sweep.
    Film,
    /// --sweep.
    Sweep,
};

struct Option
{
    /// The long name, without its dashes; empty for the file of plots, which is no option.
    const char *name = "";
    /// The one-letter name, or 0. A blank lists the option under the one-letter names in
    /// --help, as the last of the program's own options is.
    char letter = 0;
    /// The name of its value, in Italian, translated in --help; empty for a flag.
    const char *value = "";
    /// Its lines in --help, in Italian, UTF-8, separated by "\n". Where it names them, a whole
    /// number's range and a film's number's default are %1, %2 and %3, and elsewhere the
    /// largest side of a picture is %1.
    const char *help = "";
    Needs needs = Needs::Nothing;
    /// Whether it may be given more than once: the plots, drawn in the order given.
    bool repeats = false;
    /// Whether --help lists it under the films' heading.
    bool amongFilms = false;
    /// A whole number: its least and most values, and for a film's, where it goes.
    int least = 0;
    int most = 0;
    int FilmRequest::*whole = nullptr;

    [[nodiscard]] bool isOption() const { return *name != '\0'; }
    /// As a user writes it: "--plot", "-o".
    [[nodiscard]] QString written() const;
};

/// The rows in the order of --help.
[[nodiscard]] std::span<const Option> all();

/// The row of the option named `name` (long or one-letter, without dashes).
[[nodiscard]] const Option &named(QStringView name);

/// The options as QCommandLineParser takes them.
[[nodiscard]] QList<QCommandLineOption> forParser();

/// The whole of --help, in the user's language.
[[nodiscard]] QString help();

/// The usage lines that end every refusal, in the user's language.
[[nodiscard]] QString usage();

} // namespace RenderOptions
