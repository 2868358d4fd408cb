// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/plotpicture.h"
#include "runtime/colors.h"

#include <QFont>
#include <QSize>

class QWidget;

/// What "Salva animazione…" does: asks in MovieSaveDialog over `window` where and how, then
/// writes one run of the motion of `record`'s plot at `degreesPerSecond` (MotionFilm) on the
/// window's `background` with its `letters`, `area` being the drawing area's size at 1×. A
/// progress dialog counts the frames and can cancel, which leaves no file and whatever was
/// there as it was; a failure is told with MsgBox. The dialog opens in the folder of the last
/// film saved in the run, at first the user's pictures folder. Returns whether a file was
/// written.
bool saveMotion(QWidget &window, const PlotRecord &record, int degreesPerSecond, QSize area, VbColor background,
                const QFont &letters);
