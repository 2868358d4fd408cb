// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/modules.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace Modules {

QString folder()
{
    // Only where the system says the running binary is: neither the environment nor the
    // arguments (argv[0] is whatever the caller chose) may point the program at other code.
    const QString binary = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(binary).absolutePath() + QStringLiteral("/" ORVANTA_MODULE_RELATIVE_DIR));
}

Result<QFunctionPointer> resolve(const QString &name, const char *symbol)
{
    // Never unloaded: what a module made may outlive whoever asked for it.
    QLibrary library(folder() + u'/' + name + QStringLiteral(".so"));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load())
        return Failure { library.errorString() };
    if (const QFunctionPointer function = library.resolve(symbol))
        return function;
    return Failure { library.errorString() };
}

} // namespace Modules
