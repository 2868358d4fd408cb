// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/vectorfile.h"

#include "runtime/modules.h"

#include <QCoreApplication>

namespace VectorFile {

Result<Maker> load()
{
    // This string finds the function only because orvantaVectorFile is extern "C", its name
    // unmangled; a rename must be made in both places.
    const Result<QFunctionPointer> maker = Modules::resolve(QStringLiteral("orvanta-render-vectors"),
                                                            "orvantaVectorFile");
    if (!maker.ok())
        return Failure { QCoreApplication::translate("VectorFile",
                                                     "impossibile caricare la libreria dei file vettoriali: %1")
                             .arg(maker.failure()) };
    // The compiler cannot check this cast: Maker must match orvantaVectorFile's signature exactly,
    // or calling through it is undefined.
    return reinterpret_cast<Maker>(*maker);
}

} // namespace VectorFile
