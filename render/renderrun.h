// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/curve.h"

#include <QStringList>

#include <cstddef>

class QIODevice;

/// How orvanta-render ends, beside 0 for a picture written, or the help or the version shown.
enum class RenderStatus {
    Written = 0,
    /// The arguments are wrong; the message ends with the usage line.
    BadArguments = 1,
    /// A plot is refused by the plot window's checks: no file is written.
    PlotRefused = 2,
    /// A plot is stopped by the second range check: the picture is written with what was drawn.
    PlotStopped = 3,
    /// The file cannot be written, the picture cannot be drawn for want of memory, or the
    /// library of vector files or of films cannot be loaded; a file that was there is left as
    /// it was.
    NotWritten = 4,
};

/// Runs orvanta-render on its arguments, the program's name first: the help, the version or
/// the refusal of the arguments; or the picture, checked, drawn and written. The help, the
/// version and a picture asked for as "-o -" go to `standardOutput`, every message, in
/// Italian, to `standardError`.
[[nodiscard]] RenderStatus runRender(const QStringList &arguments, QIODevice &standardOutput, QIODevice &standardError);

/// The line that tells how plot `index` (from 0) ended, when not whole.
[[nodiscard]] QString plotMessage(std::size_t index, PlotOutcome outcome);
