// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/result.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QIODevice;

/// What a file name leads to, its symbolic links followed.
enum class FileTarget {
    /// Nothing yet: a new file.
    Missing,
    /// A regular file the program may write.
    File,
    /// A regular file without leave to write it: its permissions say read-only.
    ReadOnlyFile,
    Folder,
    /// A named pipe: what is written goes to whoever reads it.
    Fifo,
    /// A character device, such as /dev/stdout or /dev/null.
    CharacterDevice,
    BlockDevice,
    Socket,
};

/// What `fileName` is now.
[[nodiscard]] FileTarget fileTargetOf(const QString &fileName);

/// How a name that is not a regular file or a new one is treated.
struct WriteRules
{
    /// A FIFO or a character device is written into as it is, the way a shell's redirection
    /// would; otherwise it is refused.
    bool intoStreams = false;
    /// A read-only file is replaced, keeping its permissions, because the user said so;
    /// otherwise it is refused.
    bool replaceReadOnly = false;
};

/// The one way the program writes a file (pictures, numbered frames, films, files of plots), so
/// that every kind of file gets the same rules:
/// - a new or a regular file is written as the bytes come into an unnamed file in its folder,
///   which commit() puts in its place whole, in one rename, keeping a replaced file's
///   permissions (and, for the superuser, its owner) and leaving a link a link; a replaced
///   file is synced first, so that a crash or a power loss leaves the old content or the new
///   one, never an empty file. A new file is not synced: a crash can lose nothing that was
///   there. Until then, and after a failure, a cancel or a kill, the file that was there is as
///   it was and nothing else is left beside it;
/// - a FIFO or a character device, where `rules` allow it, is written into as it is; a stream
///   that must be seekable is first made in an unnamed file under the temporary folder and
///   copied into it by commit(), so that its reader gets the whole file;
/// - a folder, a block device, a socket, a read-only file unless `rules` allow it, and a FIFO
///   or a character device unless they do, are refused, saying what they are.
/// Every message is in Italian, for the user, with the system's reason in FailureReason's
/// words (no space left, no permission).
class FileWriter
{
public:
    /// What the writer of the file's bytes does with the stream.
    enum class Access {
        /// Writes it from start to end.
        Sequential,
        /// Seeks back over what it wrote, as a container that writes its index last does.
        Seekable,
    };

    /// A file being written to `fileName`; or why it cannot be, for the user.
    [[nodiscard]] static Result<std::unique_ptr<FileWriter>> open(const QString &fileName, WriteRules rules = {},
                                                                  Access access = Access::Sequential);

    /// Gives up a file not committed: what was there stays as it was.
    ~FileWriter();

    FileWriter(const FileWriter &) = delete;
    FileWriter &operator=(const FileWriter &) = delete;

    /// Where the bytes go, open for writing. A failed write says why in its errorString().
    [[nodiscard]] QIODevice &stream();

    /// Puts the file in place; or fails, saying what went wrong (a failed write too).
    Result<Done> commit();

    /// Writes `contents` to `fileName` through a writer, whole or not at all.
    static Result<Done> write(const QString &fileName, const QByteArray &contents, WriteRules rules = {});

    /// The message that `fileName` cannot be saved, for `why`.
    [[nodiscard]] static QString notSaved(const QString &fileName, const QString &why);

private:
    struct State;
    explicit FileWriter(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};
