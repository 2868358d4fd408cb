// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "params/sample.h"

namespace Sample {

// Swaps the separator in each literal before returning the list: with "." as `decimalPoint`,
// "149,6E6" becomes "149.6E6"; with "," the texts come back unchanged.
QStringList texts(const QString &decimalPoint)
{
    QStringList texts = { QStringLiteral("149,6E6"), QStringLiteral("149,57E6"), QStringLiteral("0,3844E7"),
                          QStringLiteral("0,3838E7"), QStringLiteral("13,421911") };
    for (QString &text : texts)
        text.replace(u',', decimalPoint);
    return texts;
}

} // namespace Sample
