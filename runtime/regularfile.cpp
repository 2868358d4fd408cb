// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/regularfile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

Opened kindOf(const QString &fileName)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Opened::Missing : Opened::Failed;
    return S_ISREG(status.st_mode) ? Opened::File : Opened::NotAFile;
}

Opened open(QFile &file, const QString &fileName, QString &why)
{
    file.setFileName(fileName);
    // Not even opened: opening some devices does something.
    if (kindOf(fileName) == Opened::NotAFile)
        return Opened::NotAFile;
    // O_NONBLOCK makes open() return at once on a FIFO; on a regular file it changes nothing.
    const int descriptor = ::open(QFile::encodeName(fileName).constData(),
                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT)
            return Opened::Missing;
        why = qt_error_string(errno);
        return Opened::Failed;
    }
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Opened::NotAFile;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        why = file.errorString();
        ::close(descriptor);
        return Opened::Failed;
    }
    return Opened::File;
}

} // namespace RegularFile
