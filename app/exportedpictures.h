// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explore/explorepicture.h"
#include "export/exportpicture.h"
#include "legend/legendpicture.h"
#include "plot/plotpicture.h"
#include "sight/sightpicture.h"

/// The windows' pictures as they leave the program: what copy, save and print take.
namespace ExportedPictures {

/// The plot window's picture: it fills a printed page.
[[nodiscard]] ExportPicture plot(const PlotPicture &picture);

/// The explore window's picture, the view as shown: it fills a printed page.
[[nodiscard]] ExportPicture explore(const ExploreShot &shot);

/// The view from O's strip, as its window shows it.
[[nodiscard]] ExportPicture sight(const SightPicture &picture);

/// The legend's page: printed on A4 at the size of the page it was set on.
[[nodiscard]] ExportPicture legend(const LegendPicture &picture);

} // namespace ExportedPictures
