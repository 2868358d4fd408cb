// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/result.h"

#include <QString>

using QFunctionPointer = void (*)();

/// Parts of the program kept in modules of their own, loaded only when they are needed, so that
/// what never needs them pays nothing for their libraries at start-up: the renderer's vector
/// files and films, the films' encoders.
///
/// A module is found only in the program's module folder, found from the folder of its binary:
/// `../libexec/orvanta/` from it, installed or in the build tree. Nothing else names that
/// folder, no environment variable either: a test that needs another one runs a copy of the
/// program laid out beside it.
namespace Modules {

/// The folder modules are looked for in.
[[nodiscard]] QString folder();

/// The function `symbol` of the module `name` (the file `name.so`), loaded once and kept for
/// the run; or, as its failure, the system's account of why it cannot be had, which names the file.
[[nodiscard]] Result<QFunctionPointer> resolve(const QString &name, const char *symbol);

} // namespace Modules
