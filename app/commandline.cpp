// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include "runtime/quoting.h"
#include "runtime/version.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// QGuiApplication's, QApplication's and the X11 platform's options, named without their dash.
constexpr std::array qtOptionsWithValue { "platform"sv,
                                          "platformpluginpath"sv,
                                          "platformtheme"sv,
                                          "plugin"sv,
                                          "qwindowgeometry"sv,
                                          "geometry"sv,
                                          "qwindowtitle"sv,
                                          "title"sv,
                                          "qwindowicon"sv,
                                          "icon"sv,
                                          "session"sv,
                                          "display"sv,
                                          "name"sv,
                                          "visual"sv,
                                          "style"sv,
                                          "stylesheet"sv };
// These count only when written as one argument with "=". "style" and "stylesheet" stand in the
// list above as well, so "-style fusion" and "-style=fusion" both pass, while a bare
// "-qmljsdebugger" is refused.
constexpr std::array qtOptionsWithJoinedValue { "style"sv, "stylesheet"sv, "qmljsdebugger"sv };
constexpr std::array qtFlags { "reverse"sv, "widgetcount"sv, "nograb"sv, "dograb"sv, "testability"sv };

constexpr const char *usage = QT_TRANSLATE_NOOP(
    "CommandLine", "Uso: orvanta [-h | --help] [--version] [opzioni di Qt] [GRAFICI.orvanta]\n");

constexpr const char *help = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Uso: orvanta [OPZIONE]... [GRAFICI.orvanta]\n"
    "Orvanta insegna la curva composta: il percorso di un punto che corre su una\n"
    "seconda ellisse, il cui centro corre su una prima ellisse. Si apre sulla legenda\n"
    "con la teoria; poi si tara lo schermo, si scrivono i semiassi e il periodo e si\n"
    "traccia la curva.\n"
    "\n"
    "Con un file di grafici (.orvanta), dopo la taratura si apre la finestra del\n"
    "grafico con i grafici del file.\n"
    "\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra la versione ed esce\n"
    "\n"
    "Valgono anche le opzioni di Qt, come -platform NOME e -display SCHERMO.\n");

// The context must be the one the QT_TRANSLATE_NOOP marks name, or the lookup finds nothing and
// gives back the Italian source text.
std::string inUserLanguage(const char *text)
{
    return QCoreApplication::translate("CommandLine", text).toStdString();
}

// `why`, naming the argument as a message quotes it.
std::string refusal(const char *why, std::string_view argument)
{
    // The message is translated before the argument goes in, so a translation may put %1 wherever
    // its grammar wants it; one without %1 is kept as it is. The argument arrives as bytes in the
    // locale's encoding and is decoded before it is quoted.
    std::string text = inUserLanguage(why);
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, quoted(QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()))).toStdString());
    return text + inUserLanguage(usage);
}

bool contains(const auto &names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(int argc, const char *const *argv)
{
    // Counts the non-empty arguments that are neither options nor the values of options.
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help")
            return CommandLineAnswer { inUserLanguage(help), 0 };
        if (argument == "--version")
            return CommandLineAnswer { versionLine("orvanta"), 0 };
        if (!argument.starts_with('-')) {
            // An empty argument names nothing; a second file would be left unopened unseen.
            if (!argument.empty() && ++files > 1)
                return CommandLineAnswer {
                    refusal(QT_TRANSLATE_NOOP("CommandLine", "orvanta: un solo file di grafici alla volta: %1\n"),
                            argument),
                    1
                };
            continue;
        }

        // Qt reads "--name" as "-name".
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        // A lone "-" or "--" leaves an empty name, which is in none of the lists and so ends in
        // the refusal below.
        if (contains(qtFlags, name))
            continue;
        if (contains(qtOptionsWithValue, name)) {
            // Steps over the value without looking at it: in "-title --help" the second word is a
            // title, not a request for help, and a value never counts as a file. When the option
            // is the last argument, the step ends the loop.
            ++i;
            continue;
        }
        // For "-style=fusion" the "=" is at 5 and the name before it is "style", so it passes and
        // takes no further argument. "-platform=xcb" is refused, because "platform" is only in the
        // list whose values come as a separate argument.
        if (const auto equals = name.find('=');
            equals != std::string_view::npos && contains(qtOptionsWithJoinedValue, name.substr(0, equals)))
            continue;
        // The argument is quoted as it was typed, with its dashes, not as the shortened name.
        return CommandLineAnswer {
            refusal(QT_TRANSLATE_NOOP("CommandLine", "orvanta: opzione sconosciuta: %1\n"), argument), 1
        };
    }
    return std::nullopt;
}
