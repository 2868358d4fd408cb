// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/filmfile.h"
#include "render/renderrun.h"

#include "translations/translators.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

// A core application only, for the translators: the picture is drawn straight into an
// image's pixels, and SVG and PDF files are painted with no text in them, so neither a
// platform plugin nor the font database is loaded: together they take nearly as long as
// drawing the picture and encoding it.
int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> application = FilmFile::application(argc, argv);
    installTranslators(*application);
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Unbuffered, so that a failed write to standard output is seen as it happens, not lost
    // in a buffer flushed at exit.
    QFile standardOutput, standardError;
    standardOutput.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    standardError.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return int(runRender(arguments, standardOutput, standardError));
}
