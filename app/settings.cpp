// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/settings.h"

#include "runtime/quoting.h"
#include "runtime/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Keeps a few values between runs through one optional QSettings, read and written by `stored` and
// `store`. The setters write what they are given, so the checks of kind and range happen on
// reading: `whole` for numbers and switches, `folder` and `recentPlotFiles` for paths. When the
// constructor leaves the QSettings unset, reads give none or a default and writes do nothing, so
// callers need no case of their own.
const QString speedKey = QStringLiteral("animation/speed");
const QString kindKey = QStringLiteral("pictures/kind");
const QString recentKey = QStringLiteral("plots/recent");
const QString layoutScaleKey = QStringLiteral("windows/scale");
const QString projectorKey = QStringLiteral("view/projector");
const QString lineWidthKey = QStringLiteral("view/lineWidth");
const QString ticksKey = QStringLiteral("view/ticks");
const QString captionKey = QStringLiteral("view/caption");

QString folderKey(const QString &dialog)
{
    return QStringLiteral("folders/") + dialog;
}

} // namespace

Settings::Settings(const QString &fileName)
{
    // The kind is checked before QSettings is given the name; returning here leaves `m_settings`
    // empty for the life of the object.
    if (RegularFile::kindOf(fileName) == RegularFile::Opened::NotAFile) {
        m_whyNotRead = tr("orvanta: le impostazioni in «%1» non si leggono e non si scrivono: non è un file\n")
                           .arg(quoted(fileName));
        return;
    }
    m_settings.emplace(fileName, QSettings::IniFormat);
}

QVariant Settings::stored(const QString &key) const
{
    return m_settings ? m_settings->value(key) : QVariant();
}

void Settings::store(const QString &key, const QVariant &value)
{
    if (m_settings)
        m_settings->setValue(key, value);
}

QString Settings::defaultFileName()
{
    // The file named outright, in the XDG folder, whatever another part of the program asks of
    // QSettings' default places.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/orvanta/orvanta.conf");
}

std::optional<QString> Settings::folder(const QString &dialog) const
{
    const QVariant value = stored(folderKey(dialog));
    // An INI value with an unquoted comma reads back as a string list, so a hand-edited path may
    // not be a string.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString folder = value.toString();
    // A relative path would depend on the directory the program was started from.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder) || !QFileInfo(folder).isDir())
        return std::nullopt;
    return folder;
}

void Settings::setFolder(const QString &dialog, const QString &folder)
{
    store(folderKey(dialog), folder);
}

std::optional<int> Settings::whole(const QString &key, int low, int high) const
{
    bool ok = false;
    const QVariant value = stored(key);
    // Numbers come back from the INI file as strings, but one set during this run may still be an
    // int. A missing value leaves `ok` false.
    const int number = value.typeId() == QMetaType::QString ? value.toString().toInt(&ok) : value.toInt(&ok);
    if (!ok || number < low || number > high)
        return std::nullopt;
    return number;
}

std::optional<int> Settings::animationSpeed(int low, int high) const
{
    return whole(speedKey, low, high);
}

void Settings::setAnimationSpeed(int degreesPerSecond)
{
    store(speedKey, degreesPerSecond);
}

std::optional<int> Settings::pictureKind(int count) const
{
    // With a `count` of 0 the range is 0 to -1, which no number meets, so the result is none.
    return whole(kindKey, 0, count - 1);
}

void Settings::setPictureKind(int index)
{
    store(kindKey, index);
}

std::optional<int> Settings::layoutScale(int low, int high) const
{
    return whole(layoutScaleKey, low, high);
}

void Settings::setLayoutScale(int percent)
{
    store(layoutScaleKey, percent);
}

bool Settings::truth(const QString &key) const
{
    return whole(key, 0, 1).value_or(0) == 1;
}

ViewOptions Settings::viewOptions() const
{
    ViewOptions options;
    options.projector = truth(projectorKey);
    options.lineWidth = whole(lineWidthKey, 1, ViewOptions::widest).value_or(1);
    options.ticks = truth(ticksKey);
    options.caption = truth(captionKey);
    return options;
}

void Settings::setViewOptions(const ViewOptions &options)
{
    // Stored as 0 or 1 because `truth` reads through `whole`, where the text "true" would fail to
    // convert.
    store(projectorKey, int(options.projector));
    store(lineWidthKey, options.lineWidth);
    store(ticksKey, int(options.ticks));
    store(captionKey, int(options.caption));
}

QStringList Settings::recentPlotFiles() const
{
    QStringList files;
    const QVariant value = stored(recentKey);
    // QSettings reads a list of one entry back from an INI file as a plain string.
    const QStringList kept = value.typeId() == QMetaType::QStringList ? value.toStringList()
        : value.typeId() == QMetaType::QString                        ? QStringList { value.toString() }
                                                                      : QStringList {};
    for (const QString &file : kept)
        if (QDir::isAbsolutePath(file) && !files.contains(file) && files.size() < recentCount)
            files.append(file);
    return files;
}

void Settings::addRecentPlotFile(const QString &fileName)
{
    QStringList files = recentPlotFiles();
    // Made absolute because `recentPlotFiles` drops relative paths.
    const QString file = QFileInfo(fileName).absoluteFilePath();
    // Removing before prepending moves a known file to the front: adding c to a, b, c gives c, a,
    // b. A sixth file pushes out the oldest.
    files.removeAll(file);
    files.prepend(file);
    store(recentKey, files.mid(0, recentCount));
}
