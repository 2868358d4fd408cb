// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "export/pictureformats.h"

#include <QString>

#include <optional>

/// The names of films' files, which the renderer reads before it draws anything.
namespace MovieFile {

/// The format a file name's extension asks for (".gif", ".webp", ".mp4", ".webm", in any case).
[[nodiscard]] std::optional<MovieFormat> formatOf(const QString &fileName);
[[nodiscard]] QString extensionOf(MovieFormat format);

/// Whether `fileName` names numbered PNG frames: a printf-style `%d` or `%0Nd` in it and
/// ".png" at its end.
[[nodiscard]] bool isFramePattern(const QString &fileName);
/// The name of frame `index` (from 0) of the pattern.
[[nodiscard]] QString frameName(const QString &pattern, int index);

} // namespace MovieFile
