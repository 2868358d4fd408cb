// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QFile;

/// Reading only from regular files: a FIFO would keep the reader waiting in open() for a
/// writer that may never come, and a device could give anything for ever. Every file the
/// program reads goes through here: the settings, and files of plots however they are named.
namespace RegularFile {

enum class Opened {
    /// Open for reading.
    File,
    /// Nothing is there.
    Missing,
    /// Something that is not a regular file is there (a folder, a FIFO, a device, a socket).
    NotAFile,
    /// A regular file that cannot be opened, or whose kind cannot be told.
    Failed,
};

/// Whether `fileName` names a regular file (its links followed), nothing at all, or something
/// else; without opening it.
[[nodiscard]] Opened kindOf(const QString &fileName);

/// Opens `fileName` into `file` for reading, if it is a regular file. The open itself never
/// waits, and what was opened is checked again, so that a FIFO put in the file's place between
/// the two cannot block it either. For Failed, `why` is the system's reason.
[[nodiscard]] Opened open(QFile &file, const QString &fileName, QString &why);

} // namespace RegularFile
