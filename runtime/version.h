// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

/// What "--version" prints for `program`, the window program or the renderer: its name and the
/// release that both belong to, on a line of its own.
[[nodiscard]] std::string versionLine(std::string_view program);
