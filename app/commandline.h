// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

/// What the program prints instead of opening its windows, and how it then ends.
struct CommandLineAnswer
{
    std::string text;
    /// 0 for the help and the version, printed on standard output; 1 for a refused option,
    /// whose text goes to standard error.
    int exitCode = 0;
};

/// Reads the command line before the windowed application exists, so that --help and
/// --version work without a display and a mistyped option ends the program before any window
/// system starts. The texts are in the user's language once the translators are installed.
///
/// The program takes -h or --help and --version; Qt's own options (-platform NAME,
/// -display NAME, -style NAME, -reverse, ..., with one dash or two) pass, with their values,
/// for QApplication to read. Any other argument that begins with "-" is refused; arguments
/// that do not are left alone. The first of these that decides is answered: a refusal wins
/// over a request for help that comes after it. Empty when the windows are to open.
[[nodiscard]] std::optional<CommandLineAnswer> answerCommandLine(int argc, const char *const *argv);
