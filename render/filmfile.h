// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "render/renderrun.h"
#include "runtime/result.h"

#include <QString>

#include <memory>

class QCoreApplication;
class QIODevice;
struct RenderRequest;

/// The renderer's films: the motion or a sweep drawn with QtGui (the letters need its font
/// database) and written through the encoders' module. They live in a module of their own,
/// opened only when a film is asked for, so that a still picture is made with QtCore alone.
namespace FilmFile {

/// Draws and writes the film of `request`, every message to `standardError`.
using Renderer = RenderStatus (*)(const RenderRequest &request, QIODevice &standardError);

/// The films' renderer, from the module opened now; or why it cannot be had, for the user.
[[nodiscard]] Result<Renderer> load();

/// The application that orvanta-render runs in: where its arguments ask for the motion, whose
/// letters need the font database, the films' module's, a graphical one on no display; else,
/// or without that module, QtCore's alone.
[[nodiscard]] std::unique_ptr<QCoreApplication> application(int &argc, char **argv);

} // namespace FilmFile

/// What the module exports, by these names.
extern "C" RenderStatus orvantaRenderFilm(const RenderRequest &request, QIODevice &standardError);
extern "C" QCoreApplication *orvantaFilmApplication(int &argc, char **argv);
