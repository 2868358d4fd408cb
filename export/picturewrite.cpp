// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/pictureformat.h"

#include "export/failurereason.h"
#include "runtime/quoting.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Written with the system's calls rather than QSaveFile: QSaveFile follows a link to a device
// and puts a regular file in the device's place, replaces a read-only file with a writable
// one, and reports a disk that filled up halfway as an unknown error. Here each step keeps
// the system's own reason.
namespace PictureFile {
namespace {

QString reason(int error)
{
    return FailureReason::inWords(QString::fromLocal8Bit(std::strerror(error)));
}

// The whole of `contents` into `descriptor`, or the system's reason why not.
int writeAll(int descriptor, const QByteArray &contents)
{
    const char *next = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}

QString refusalFor(TargetKind kind)
{
    switch (kind) {
    case TargetKind::Folder:
        return QCoreApplication::translate("PictureFile", "è una cartella, non un file");
    case TargetKind::Fifo:
        return QCoreApplication::translate("PictureFile", "è una FIFO (una pipe con nome), non un file");
    case TargetKind::CharacterDevice:
    case TargetKind::BlockDevice:
        return QCoreApplication::translate("PictureFile", "è un dispositivo, non un file");
    case TargetKind::Socket:
        return QCoreApplication::translate("PictureFile", "è un socket, non un file");
    case TargetKind::ReadOnlyFile:
        return QCoreApplication::translate("PictureFile", "il file è in sola lettura e non viene sostituito");
    case TargetKind::Missing:
    case TargetKind::File:
        break;
    }
    return {};
}

// Into a FIFO or a device as it is: nothing to replace, nothing to keep.
QString writeInto(const QString &fileName, const QByteArray &contents)
{
    const QByteArray path = QFile::encodeName(fileName);
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return reason(errno);
    const int failure = writeAll(descriptor, contents);
    const int closed = ::close(descriptor) == 0 ? 0 : errno;
    return failure != 0 ? reason(failure) : closed != 0 ? reason(closed) : QString();
}

// The permissions a new file gets: those a program's files get, less the user's mask.
mode_t newFileMode()
{
    // The mask can only be read by setting it; nothing else in the program creates files
    // meanwhile.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Beside the file, under a hidden name, then renamed over it: a rename within a folder either
// happens whole or not at all.
QString replace(const QString &fileName, const QByteArray &contents)
{
    // Through a link, the file it leads to is replaced, and the link stays a link.
    const QFileInfo given(fileName);
    const QString finalName = given.exists() ? given.canonicalFilePath()
        : given.isSymLink()                  ? given.symLinkTarget()
                                             : given.absoluteFilePath();
    const QFileInfo final(finalName);
    QByteArray temporary = QFile::encodeName(final.absolutePath() + QStringLiteral("/.") + final.fileName()
                                             + QStringLiteral(".XXXXXX"));
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return reason(errno);
    struct stat existing = {};
    const QByteArray path = QFile::encodeName(finalName);
    const bool replacing = ::stat(path.constData(), &existing) == 0;
    int failure = writeAll(descriptor, contents);
    if (failure == 0) {
        // The file keeps what it was: its permissions, and where the program may, its owner.
        if (replacing) {
            ::fchmod(descriptor, existing.st_mode & 07777);
            if (::geteuid() == 0)
                (void)::fchown(descriptor, existing.st_uid, existing.st_gid);
        } else {
            ::fchmod(descriptor, newFileMode());
        }
    }
    if (::close(descriptor) != 0 && failure == 0)
        failure = errno;
    if (failure == 0 && ::rename(temporary.constData(), path.constData()) != 0)
        failure = errno;
    if (failure != 0) {
        ::unlink(temporary.constData());
        return reason(failure);
    }
    return {};
}

} // namespace

TargetKind targetKind(const QString &fileName)
{
    struct stat status = {};
    const QByteArray path = QFile::encodeName(fileName);
    if (::stat(path.constData(), &status) != 0)
        return TargetKind::Missing;
    switch (status.st_mode & S_IFMT) {
    case S_IFDIR:
        return TargetKind::Folder;
    case S_IFIFO:
        return TargetKind::Fifo;
    case S_IFCHR:
        return TargetKind::CharacterDevice;
    case S_IFBLK:
        return TargetKind::BlockDevice;
    case S_IFSOCK:
        return TargetKind::Socket;
    default:
        break;
    }
    // The superuser may write any file, but a file that nobody may write is read-only for
    // the superuser too.
    const bool writable = ::access(path.constData(), W_OK) == 0 && (status.st_mode & 0222) != 0;
    return writable ? TargetKind::File : TargetKind::ReadOnlyFile;
}

QString write(const QString &fileName, const QByteArray &contents, WriteRules rules)
{
    const TargetKind kind = targetKind(fileName);
    switch (kind) {
    case TargetKind::Missing:
    case TargetKind::File:
        break;
    case TargetKind::ReadOnlyFile:
        if (!rules.replaceReadOnly)
            return notSaved(fileName, refusalFor(kind));
        break;
    case TargetKind::Fifo:
    case TargetKind::CharacterDevice:
        if (!rules.intoStreams)
            return notSaved(fileName, refusalFor(kind));
        if (const QString why = writeInto(fileName, contents); !why.isEmpty())
            return notSaved(fileName, why);
        return {};
    case TargetKind::Folder:
    case TargetKind::BlockDevice:
    case TargetKind::Socket:
        return notSaved(fileName, refusalFor(kind));
    }
    if (const QString why = replace(fileName, contents); !why.isEmpty())
        return notSaved(fileName, why);
    return {};
}

QString notSaved(const QString &fileName, const QString &why)
{
    return QCoreApplication::translate("PictureFile", "Impossibile salvare «%1»: %2").arg(quoted(fileName), why);
}

} // namespace PictureFile
