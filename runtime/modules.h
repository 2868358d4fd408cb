// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <variant>

using QFunctionPointer = void (*)();

/// Parts of the program kept in modules of their own, loaded only when they are needed, so that
/// what never needs them pays nothing for their libraries at start-up.
///
/// A module is found in the folder named by the environment variable ORVANTA_MODULE_DIR where
/// it is set (the tests set it), else in the program's module folder beside its binary: the
/// library folder's `orvanta/` once installed, `lib/orvanta/` of the build tree before that.
namespace Modules {

/// The folder modules are looked for in.
[[nodiscard]] QString folder();

/// The function `symbol` of the module `name` (the file `name.so`), loaded once and kept for
/// the run; or why it cannot be had, in Italian.
[[nodiscard]] std::variant<QFunctionPointer, QString> resolve(const QString &name, const char *symbol);

} // namespace Modules
