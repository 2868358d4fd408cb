// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/vectorfile.h"

#include "runtime/modules.h"

#include <QCoreApplication>

namespace VectorFile {

// Looks the maker up by its exported name; a string in the result means failure, and its text ends
// up inside the translated message.
std::variant<Maker, QString> load()
{
    const auto maker = Modules::resolve(QStringLiteral("orvanta-render-vectors"), "orvantaVectorFile");
    if (const QString *why = std::get_if<QString>(&maker))
        return QCoreApplication::translate("VectorFile", "impossibile caricare la libreria dei file vettoriali: %1")
            .arg(*why);
    // The resolved pointer carries no signature, so Maker must match the exported function's
    // declaration exactly.
    return reinterpret_cast<Maker>(std::get<QFunctionPointer>(maker));
}

} // namespace VectorFile
