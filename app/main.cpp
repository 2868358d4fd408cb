// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/program.h"
#include "forms/application.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const auto answer = answerCommandLine(argc, argv)) {
        std::fputs(answer->text.c_str(), answer->exitCode == 0 ? stdout : stderr);
        return answer->exitCode;
    }

    QApplication app(argc, argv);
    setUpApplication(app);

    // What Qt's options leave is the file of plots, if one is given (empty arguments name none).
    QString plotFile;
    for (const QString &argument : QApplication::arguments().mid(1))
        if (!argument.isEmpty() && plotFile.isEmpty())
            plotFile = argument;
    Program program;
    program.start(plotFile);
    return QApplication::exec();
}
