// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/version.h"

std::string versionLine(std::string_view program)
{
    return std::string(program) + " " ORVANTA_VERSION "\n";
}
