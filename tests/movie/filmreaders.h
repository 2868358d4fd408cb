// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStringList>

#include <vector>

// The films' files read back by programs that owe nothing to the program: Pillow for GIF and
// WebP (filmframes.py), webpmux for WebP's timing, ffmpeg for the frames of MP4 and WebM. The
// test that includes it names the programs: ORVANTA_RENDER, SYSTEM_PYTHON (Debian's own, with
// its Pillow) and FILM_FRAMES.

struct Run
{
    int exitCode = -1;
    QString output;
    QString error;
};

inline Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
             QString::fromUtf8(process.readAllStandardError()) };
}

inline Run render(const QStringList &arguments)
{
    return run(QStringLiteral(ORVANTA_RENDER), arguments);
}

struct PillowFilm
{
    QSize size;
    int frames = 0;
    int milliseconds = 0;
    QJsonValue loop;
    std::vector<QRgb> palette;
    QImage first, last;
};

inline PillowFilm readWithPillow(const QString &file, const QString &folder, bool every = false)
{
    QStringList arguments { QStringLiteral(FILM_FRAMES), file, folder };
    if (every)
        arguments << QStringLiteral("all");
    const Run read = run(QStringLiteral(SYSTEM_PYTHON), arguments);
    const QJsonObject info = QJsonDocument::fromJson(read.output.toUtf8()).object();
    PillowFilm film;
    film.size = QSize(info[u"width"].toInt(), info[u"height"].toInt());
    film.frames = info[u"frames"].toInt();
    for (const QJsonValue duration : info[u"durations"].toArray())
        film.milliseconds += duration.toInt();
    film.loop = info[u"loop"];
    for (const QJsonValue colour : info[u"palette"].toArray())
        film.palette.push_back(QRgb(colour.toInt()) | 0xFF000000u);
    film.first = QImage(folder + QStringLiteral("/first.png")).convertToFormat(QImage::Format_RGB32);
    film.last = QImage(folder + QStringLiteral("/last.png")).convertToFormat(QImage::Format_RGB32);
    return film;
}

// The durations webpmux lists, in milliseconds, added up.
inline int webpMilliseconds(const QString &file)
{
    const Run info = run(QStringLiteral("webpmux"), { QStringLiteral("-info"), file });
    int total = 0;
    static const QRegularExpression frame(QStringLiteral(R"(^\s*\d+:\s+\d+\s+\d+\s+\w+\s+-?\d+\s+-?\d+\s+(\d+))"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : frame.globalMatch(info.output))
        total += match.captured(1).toInt();
    return total;
}

inline QImage videoFrame(const QString &file, const QString &png, bool last)
{
    QStringList arguments { QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file };
    arguments << (last ? QStringList { QStringLiteral("-update"), QStringLiteral("1") }
                       : QStringList { QStringLiteral("-frames:v"), QStringLiteral("1") });
    arguments << QStringLiteral("-y") << png;
    run(QStringLiteral("ffmpeg"), arguments);
    return QImage(png).convertToFormat(QImage::Format_RGB32);
}
