// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/filewriter.h"

#include "export/failurereason.h"
#include "runtime/quoting.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Written with the system's calls rather than QSaveFile: QSaveFile follows a link to a device
// and puts a regular file in the device's place, replaces a read-only file with a writable
// one, leaves its named temporary file behind when the process is killed, and reports a disk
// that filled up halfway as an unknown error. Here each step keeps the system's own reason.
namespace {

QString reason(int error)
{
    return FailureReason::inWords(QString::fromLocal8Bit(std::strerror(error)));
}

// The whole of `length` bytes at `next` into `descriptor`: 0, or the system's error.
int writeAll(int descriptor, const char *next, qint64 length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, next, std::size_t(length));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        length -= written;
    }
    return 0;
}

// A descriptor as the stream that encoders and the pictures write to. It keeps the first
// failure, which commit() reports even where the one who wrote passed over it.
class DescriptorDevice final : public QIODevice
{
public:
    DescriptorDevice(int descriptor, bool seekable) : m_descriptor(descriptor), m_seekable(seekable)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return !m_seekable; }

    qint64 size() const override
    {
        struct stat status = {};
        return m_seekable && ::fstat(m_descriptor, &status) == 0 ? qint64(status.st_size) : 0;
    }

    bool seek(qint64 position) override
    {
        if (!m_seekable)
            return false;
        if (::lseek(m_descriptor, off_t(position), SEEK_SET) < 0) {
            fail(errno);
            return false;
        }
        return QIODevice::seek(position);
    }

    [[nodiscard]] int failure() const { return m_failure; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 length) override
    {
        if (m_failure != 0)
            return -1;
        if (const int error = writeAll(m_descriptor, data, length); error != 0) {
            fail(error);
            return -1;
        }
        return length;
    }

private:
    void fail(int error)
    {
        if (m_failure == 0) {
            m_failure = error;
            setErrorString(reason(error));
        }
    }

    int m_descriptor;
    bool m_seekable;
    int m_failure = 0;
};

QString refusalFor(FileTarget kind)
{
    switch (kind) {
    case FileTarget::Folder:
        return QCoreApplication::translate("FileWriter", "è una cartella, non un file");
    case FileTarget::Fifo:
        return QCoreApplication::translate("FileWriter", "è una FIFO (una pipe con nome), non un file");
    case FileTarget::CharacterDevice:
    case FileTarget::BlockDevice:
        return QCoreApplication::translate("FileWriter", "è un dispositivo, non un file");
    case FileTarget::Socket:
        return QCoreApplication::translate("FileWriter", "è un socket, non un file");
    case FileTarget::ReadOnlyFile:
        return QCoreApplication::translate("FileWriter", "il file è in sola lettura e non viene sostituito");
    case FileTarget::Missing:
    case FileTarget::File:
        break;
    }
    return {};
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

// The part of a hidden name beside `fileName` that comes from it: the name itself, or where
// the dot and the suffix would take it past the longest name a folder holds, the program's.
QString hiddenBase(const QString &fileName)
{
    return QFile::encodeName(fileName).size() <= NAME_MAX - 8 ? fileName : QStringLiteral("orvanta");
}

// A file of the folder that has no name, so that nothing is left of it whatever ends the
// process; or, where the file system cannot make one, a named file (`name` says which), with
// the hidden name `.BASE.XXXXXX`. -1 with errno set when neither can be had.
int temporaryIn(const QString &folder, const QString &base, QByteArray &name)
{
    name.clear();
    const QByteArray path = QFile::encodeName(folder);
    const int unnamed = ::open(path.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (unnamed >= 0) {
        // It is given a name through /proc/self/fd; without /proc it could never be given one.
        if (::access("/proc/self/fd", X_OK) == 0)
            return unnamed;
        ::close(unnamed);
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        // No such folder, no permission: the named file would fail the same way.
        return -1;
    }
    name = QFile::encodeName(folder + QStringLiteral("/.") + base + QStringLiteral(".XXXXXX"));
    return ::mkostemp(name.data(), O_CLOEXEC);
}

// A hidden name beside `final` for the unnamed file `descriptor`: 0 and the name, or the
// system's error.
int linkHidden(int descriptor, const QString &final, QByteArray &hidden)
{
    const QFileInfo info(final);
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(descriptor);
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString suffix;
        for (int i = 0; i < 6; ++i)
            suffix += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        const QByteArray name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.")
                                                  + hiddenBase(info.fileName()) + u'.' + suffix);
        if (::linkat(AT_FDCWD, proc.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0) {
            hidden = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

} // namespace

struct FileWriter::State
{
    enum class Kind {
        /// A regular file, new or replaced, through a temporary file in its folder.
        Replacing,
        /// A FIFO or a device, written into as the bytes come.
        IntoStream,
        /// A FIFO or a device, through an unnamed file of the temporary folder copied into it.
        ThroughCopy,
    };

    ~State()
    {
        device.reset();
        if (descriptor >= 0)
            ::close(descriptor);
        if (streamDescriptor >= 0)
            ::close(streamDescriptor);
        if (!namedTemporary.isEmpty())
            ::unlink(namedTemporary.constData());
    }

    Kind kind = Kind::Replacing;
    /// As given, for the messages.
    QString fileName;
    /// Where a regular file goes, its links followed.
    QString finalName;
    /// Where the bytes are written: the temporary file, or the stream itself.
    int descriptor = -1;
    /// The FIFO or the device that the temporary file is copied into.
    int streamDescriptor = -1;
    /// The temporary file's name, where it has one, until it is renamed.
    QByteArray namedTemporary;
    bool replacing = false;
    struct stat existing = {};
    std::unique_ptr<DescriptorDevice> device;
};

FileTarget fileTargetOf(const QString &fileName)
{
    struct stat status = {};
    const QByteArray path = QFile::encodeName(fileName);
    if (::stat(path.constData(), &status) != 0)
        return FileTarget::Missing;
    switch (status.st_mode & S_IFMT) {
    case S_IFDIR:
        return FileTarget::Folder;
    case S_IFIFO:
        return FileTarget::Fifo;
    case S_IFCHR:
        return FileTarget::CharacterDevice;
    case S_IFBLK:
        return FileTarget::BlockDevice;
    case S_IFSOCK:
        return FileTarget::Socket;
    default:
        break;
    }
    // The superuser may write any file, but a file that nobody may write is read-only for
    // the superuser too.
    const bool writable = ::access(path.constData(), W_OK) == 0 && (status.st_mode & 0222) != 0;
    return writable ? FileTarget::File : FileTarget::ReadOnlyFile;
}

FileWriter::FileWriter(std::unique_ptr<State> state) : m_state(std::move(state)) { }

FileWriter::~FileWriter() = default;

Result<std::unique_ptr<FileWriter>> FileWriter::open(const QString &fileName, WriteRules rules, Access access)
{
    auto state = std::make_unique<State>();
    state->fileName = fileName;
    const bool seekable = access == Access::Seekable;
    const FileTarget kind = fileTargetOf(fileName);
    switch (kind) {
    case FileTarget::Missing:
    case FileTarget::File:
        break;
    case FileTarget::ReadOnlyFile:
        if (!rules.replaceReadOnly)
            return Failure { notSaved(fileName, refusalFor(kind)) };
        break;
    case FileTarget::Fifo:
    case FileTarget::CharacterDevice: {
        if (!rules.intoStreams)
            return Failure { notSaved(fileName, refusalFor(kind)) };
        // Opened first, so that a stream that cannot be written is told before any work.
        const int stream = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        if (stream < 0)
            return Failure { notSaved(fileName, reason(errno)) };
        if (!seekable) {
            state->kind = State::Kind::IntoStream;
            state->descriptor = stream;
        } else {
            state->kind = State::Kind::ThroughCopy;
            state->streamDescriptor = stream;
            state->descriptor = temporaryIn(QDir::tempPath(), QStringLiteral("orvanta"), state->namedTemporary);
            if (state->descriptor < 0)
                return Failure { notSaved(fileName, reason(errno)) };
            // Its name was only the way to make it.
            if (!state->namedTemporary.isEmpty()) {
                ::unlink(state->namedTemporary.constData());
                state->namedTemporary.clear();
            }
        }
        state->device = std::make_unique<DescriptorDevice>(state->descriptor, seekable);
        return std::unique_ptr<FileWriter>(new FileWriter(std::move(state)));
    }
    case FileTarget::Folder:
    case FileTarget::BlockDevice:
    case FileTarget::Socket:
        return Failure { notSaved(fileName, refusalFor(kind)) };
    }

    // Through a link, the file it leads to is replaced, and the link stays a link.
    const QFileInfo given(fileName);
    state->finalName = given.exists() ? given.canonicalFilePath()
        : given.isSymLink()           ? given.symLinkTarget()
                                      : given.absoluteFilePath();
    const QFileInfo final(state->finalName);
    state->replacing = ::stat(QFile::encodeName(state->finalName).constData(), &state->existing) == 0;
    state->descriptor = temporaryIn(final.absolutePath(), hiddenBase(final.fileName()), state->namedTemporary);
    if (state->descriptor < 0)
        return Failure { notSaved(fileName, reason(errno)) };
    state->device = std::make_unique<DescriptorDevice>(state->descriptor, true);
    return std::unique_ptr<FileWriter>(new FileWriter(std::move(state)));
}

QIODevice &FileWriter::stream()
{
    return *m_state->device;
}

Result<Done> FileWriter::commit()
{
    State &state = *m_state;
    if (state.device->failure() != 0)
        return Failure { notSaved(state.fileName, reason(state.device->failure())) };
    int failure = 0;
    if (state.kind == State::Kind::ThroughCopy) {
        // The whole file, from its start, into the stream.
        if (::lseek(state.descriptor, 0, SEEK_SET) < 0)
            failure = errno;
        char buffer[1 << 16];
        while (failure == 0) {
            const ssize_t got = ::read(state.descriptor, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                failure = got < 0 ? errno : 0;
                break;
            }
            failure = writeAll(state.streamDescriptor, buffer, got);
        }
        if (::close(state.streamDescriptor) != 0 && failure == 0)
            failure = errno;
        state.streamDescriptor = -1;
        if (failure != 0)
            return Failure { notSaved(state.fileName, reason(failure)) };
        return Done {};
    }
    if (state.kind == State::Kind::IntoStream) {
        failure = ::close(state.descriptor) == 0 ? 0 : errno;
        state.descriptor = -1;
        if (failure != 0)
            return Failure { notSaved(state.fileName, reason(failure)) };
        return Done {};
    }

    // The file keeps what it was: its permissions, and where the program may, its owner.
    if (state.replacing) {
        ::fchmod(state.descriptor, state.existing.st_mode & 07777);
        // Where the file system keeps no owners (FAT), giving the owner back fails: the contents
        // are the ones asked for all the same, so the write goes on. (A cast to void does not
        // silence the unused result that glibc's fortified declaration warns of.)
        [[maybe_unused]] const int owned = ::geteuid() == 0
            ? ::fchown(state.descriptor, state.existing.st_uid, state.existing.st_gid)
            : 0;
        // On the disk before it takes the old file's name.
        if (::fdatasync(state.descriptor) != 0)
            failure = errno;
    } else {
        ::fchmod(state.descriptor, newFileMode());
    }
    // A hidden name exists from here to the rename only.
    if (failure == 0 && state.namedTemporary.isEmpty())
        failure = linkHidden(state.descriptor, state.finalName, state.namedTemporary);
    if (::close(state.descriptor) != 0 && failure == 0)
        failure = errno;
    state.descriptor = -1;
    if (failure == 0 && ::rename(state.namedTemporary.constData(), QFile::encodeName(state.finalName).constData()) != 0)
        failure = errno;
    if (failure != 0)
        return Failure { notSaved(state.fileName, reason(failure)) };
    state.namedTemporary.clear();
    return Done {};
}

Result<Done> FileWriter::write(const QString &fileName, const QByteArray &contents, WriteRules rules)
{
    Result<std::unique_ptr<FileWriter>> opened = open(fileName, rules);
    if (!opened.ok())
        return opened.unmade();
    FileWriter &writer = **opened;
    (void)writer.stream().write(contents);
    return writer.commit();
}

QString FileWriter::notSaved(const QString &fileName, const QString &why)
{
    return QCoreApplication::translate("FileWriter", "Impossibile salvare «%1»: %2").arg(quoted(fileName), why);
}
