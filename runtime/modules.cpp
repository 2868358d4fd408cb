// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace Modules {

QString folder()
{
    const QString chosen = qEnvironmentVariable("ORVANTA_MODULE_DIR");
    if (!chosen.isEmpty())
        return chosen;
    // orvanta-render makes no application object; the system names the running binary anyway.
    const QString binary = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                        : QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return QDir::cleanPath(QFileInfo(binary).absolutePath() + QStringLiteral("/" ORVANTA_MODULE_RELATIVE_DIR));
}

std::variant<QFunctionPointer, QString> resolve(const QString &name, const char *symbol)
{
    // Never unloaded: what a module made may outlive whoever asked for it.
    QLibrary library(folder() + u'/' + name + QStringLiteral(".so"));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load())
        return library.errorString();
    if (const QFunctionPointer function = library.resolve(symbol))
        return function;
    return library.errorString();
}

} // namespace Modules
