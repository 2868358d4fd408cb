// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "movie/film.h"
#include "plot/viewoptions.h"
#include "movie/plotnumber.h"
#include "plot/plotpicture.h"
#include "runtime/colors.h"

#include <QSize>

#include <functional>
#include <memory>

class PictureExport;
class QWidget;

/// The film of a motion at the frame size and rate chosen in the save dialog.
using MotionFilmOf = std::function<std::unique_ptr<Film>(QSize frameSize, int framesPerSecond)>;

/// What "Salva animazione…" does: asks in MovieSaveDialog over `window` where and how, then
/// writes the film `filmOf` makes for the size and rate chosen (the animation window's one run
/// of its motion), `area` being the drawing area's size at 1×. The film is written away from
/// the window's thread, with `saving`'s progress dialog, the pictures' own, which counts the
/// frames and can cancel: that leaves no file and whatever was there as it was; a failure is
/// told with MsgBox. The dialog opens in `saving`'s folder for films, at first the user's
/// pictures folder. Returns whether a file was written.
bool saveMotion(QWidget &window, PictureExport &saving, const MotionFilmOf &filmOf, QSize area);

/// A sweep to save: the plot `values` with `number` running from `from` to `to`, both included,
/// in `frames` evenly spaced values (as the renderer's --sweep, 100 unless told), each drawn in
/// the palette colour `colourIndex` on `background`, with the aspect factor `incr`.
struct SweepRequest
{
    CurveParameters values;
    PlotNumber number = PlotNumber::PR;
    double from = 0.0;
    double to = 0.0;
    double incr = 0.0;
    int colourIndex = 0;
    VbColor background = RGB(255, 255, 255);
    int frames = 100;
    /// The view the picture is shown in.
    ViewOptions options {};
};

/// What "Salva variazione…" does: asks in MovieSaveDialog over `window`, `area` being the
/// picture's size at 1×, then writes `sweep` as a SweepFilm, with the progress, the cancel and
/// the failures of saveMotion. Values whose plot the checks refuse are left out and told after
/// the file is written; when none draws, that is told and no file is written. Returns whether
/// a file was written.
bool saveSweep(QWidget &window, PictureExport &saving, const SweepRequest &sweep, QSize area);
