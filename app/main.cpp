// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/program.h"
#include "app/windowsystem.h"
#include "forms/application.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const auto answer = answerCommandLine(argc, argv)) {
        std::fputs(answer->text.c_str(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    const auto app = connectToWindowSystem(argc, argv);
    setUpApplication(*app);

    Program program;
    program.start();
    return QApplication::exec();
}
