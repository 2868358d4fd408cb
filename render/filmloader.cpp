// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/filmfile.h"

#include "runtime/modules.h"

#include <QCoreApplication>

#include <cstring>

namespace FilmFile {
namespace {

const QString module = QStringLiteral("orvanta-render-films");

// Read before there is an application to parse them. Only the motion draws letters: a sweep,
// like a still picture, needs no font database. A word that merely looks like the option, as
// the value of another, costs a graphical application and nothing else.
bool asksForMotion(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--animate") == 0)
            return true;
    return false;
}

} // namespace

Result<Renderer> load()
{
    const Result<QFunctionPointer> renderer = Modules::resolve(module, "orvantaRenderFilm");
    if (!renderer.ok())
        return Failure { QCoreApplication::translate("FilmFile", "impossibile caricare la libreria dei filmati: %1")
                             .arg(renderer.failure()) };
    return reinterpret_cast<Renderer>(*renderer);
}

std::unique_ptr<QCoreApplication> application(int &argc, char **argv)
{
    if (asksForMotion(argc, argv)) {
        using Maker = QCoreApplication *(*)(int &, char **);
        if (const Result<QFunctionPointer> maker = Modules::resolve(module, "orvantaFilmApplication"); maker.ok())
            return std::unique_ptr<QCoreApplication>(reinterpret_cast<Maker>(*maker)(argc, argv));
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace FilmFile
