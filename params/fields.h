// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

/// The parameter window's five fields by name, in the order "CONTINUA" reads them into
/// AsseMag1, AsseMin1, AsseMag2, AsseMin2 and PR, the sample fills them, and the focus visits
/// them. There is no Text5.
namespace ParameterFields {

inline constexpr std::array<const char *, 5> names = { "Text1", "Text2", "Text3", "Text4", "Text6" };

} // namespace ParameterFields
