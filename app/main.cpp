// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/program.h"
#include "app/windowsystem.h"
#include "forms/application.h"
#include "translations/translators.h"

#include <QApplication>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// The command line is answered in the user's language by an application that needs no
// display, so that --help works where no window system is; its own copy of the arguments
// leaves them whole for the windowed application.
// The line that says why there is no display is made here too, while the translators are.
std::optional<CommandLineAnswer> readCommandLine(int argc, char *argv[], std::string &whyNoDisplay)
{
    std::vector<char *> arguments(argv, argv + argc);
    int count = argc;
    QCoreApplication reading(count, arguments.data());
    installTranslators(reading);
    whyNoDisplay = noWindowSystemMessage(argc, argv);
    return answerCommandLine(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    std::string whyNoDisplay;
    if (const auto answer = readCommandLine(argc, argv, whyNoDisplay)) {
        std::fputs(answer->text.c_str(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    const auto app = connectToWindowSystem(argc, argv, std::move(whyNoDisplay));
    installTranslators(*app);
    setUpApplication(*app);

    // What Qt's options leave is the file of plots, if one is given (empty arguments name none).
    QString plotFile;
    for (const QString &argument : QApplication::arguments().mid(1))
        if (!argument.isEmpty() && plotFile.isEmpty())
            plotFile = argument;
    Program program(Settings::defaultFileName(), SessionStore::defaultFolder());
    program.start(plotFile);
    return QApplication::exec();
}
