// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

/// Waits for the started `process` to end while reading, as it comes, what it writes into the
/// FIFO whose reading end is `reader` (-1 for none), so that a full pipe never stops it; returns
/// what was read and closes `reader`.
[[nodiscard]] inline QByteArray readFifoUntilEnd(QProcess &process, int reader)
{
    QByteArray read;
    const auto drain = [&] {
        char buffer[65536];
        for (ssize_t got; reader >= 0 && (got = ::read(reader, buffer, sizeof buffer)) > 0;)
            read.append(buffer, got);
    };
    while (!process.waitForFinished(20)) {
        drain();
        if (process.state() == QProcess::NotRunning)
            break;
    }
    drain();
    if (reader >= 0)
        ::close(reader);
    return read;
}

/// The reading end of the FIFO `fifo` (-1 for none), opened without blocking before the program
/// starts, so that the program's open for writing finds a reader.
[[nodiscard]] inline int openFifoReader(const QString &fifo)
{
    return fifo.isEmpty() ? -1 : ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
}
