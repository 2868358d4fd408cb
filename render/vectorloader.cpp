// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "render/vectorfile.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace VectorFile {

std::variant<Maker, QString> load()
{
    // Found from where the program is, so that the build tree and an installed tree, wherever
    // it was put, each open their own.
    const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString path = folder + QStringLiteral("/" ORVANTA_VECTOR_LIBRARY);
    void *const library = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return QStringLiteral("impossibile caricare la libreria dei file vettoriali: %1")
            .arg(QString::fromLocal8Bit(dlerror()));
    // Never closed: the process ends soon after the file is made.
    if (void *const maker = dlsym(library, "orvantaVectorFile"))
        return reinterpret_cast<Maker>(maker);
    return QStringLiteral("impossibile caricare la libreria dei file vettoriali: %1")
        .arg(QString::fromLocal8Bit(dlerror()));
}

} // namespace VectorFile
