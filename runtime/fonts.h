// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

/// The fonts that the windows were designed with are Windows fonts; these are their stand-ins
/// from the Liberation family, metric-compatible where one exists.
namespace Fonts {

/// The family that stands in for a Windows font family ("MS Sans Serif", "Courier New",
/// "Times New Roman"); an unknown name is returned as it is.
[[nodiscard]] QString standIn(const QString &windowsFamily);

/// A font of the stand-in family at the given point size; regular unless `bold`.
[[nodiscard]] QFont font(const QString &windowsFamily, qreal pointSize, bool bold = false);

/// The font every control uses unless it names its own: MS Sans Serif 8.25 pt.
[[nodiscard]] QFont windowDefault();

} // namespace Fonts
