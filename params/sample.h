// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

/// The Earth–Moon data that "Per prova trascrivi  i dati Terra-Luna" writes into the parameter
/// window: the Earth's orbit around the Sun and the Moon's around the Earth, in km, and the
/// Moon's turns in a year. The plot's `sampleParameters` are the numbers they read as.
namespace Sample {

/// The five texts, for the fields of `ParameterFields::names` in their order. They are written with a decimal
/// comma, which only a comma locale reads; `decimalPoint`, the locale's own separator, takes
/// its place, so that the texts mean the same numbers in any locale.
[[nodiscard]] QStringList texts(const QString &decimalPoint);

} // namespace Sample
