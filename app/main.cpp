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
#include <vector>

namespace {

// The command line is answered in the user's language by an application that needs no
// display, so that --help works where no window system is; its own copy of the arguments
// leaves them whole for the windowed application.
std::optional<CommandLineAnswer> readCommandLine(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    int count = argc;
    QCoreApplication reading(count, arguments.data());
    installTranslators(reading);
    return answerCommandLine(argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto answer = readCommandLine(argc, argv)) {
        std::fputs(answer->text.c_str(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    const auto app = connectToWindowSystem(argc, argv);
    installTranslators(*app);
    setUpApplication(*app);

    Program program;
    program.start();
    return QApplication::exec();
}
