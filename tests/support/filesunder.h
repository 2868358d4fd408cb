// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

/// Every file under `folder`, hidden ones and sockets among them, as paths relative to it, in
/// order: what a test that checks what was left in a folder names when it finds too much.
[[nodiscard]] inline QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         file.hasNext();)
        files << QDir(folder).relativeFilePath(file.next());
    files.sort();
    return files;
}
