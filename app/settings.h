// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "plot/viewoptions.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>

/// What the program keeps from one run to the next, in one file under the user's XDG
/// configuration folder: the last folder of each file dialog, the animation's speed, the kind of
/// picture last saved, the plot files opened or saved last, the scale of the windows' layout and the view of the
/// plots. Not the calibration:
/// every run starts it the same way.
///
/// The file is written only when one of these changes. A value that is missing, of the wrong
/// kind or out of its range reads as none, and an unreadable file as an empty one. Something
/// other than a regular file in the file's place (a FIFO would hold the start in open() for
/// ever) is neither read nor written: the run keeps nothing, and whyNotRead() says so.
class Settings
{
    Q_DECLARE_TR_FUNCTIONS(Settings)

public:
    /// `fileName` is the settings file; by default orvanta/orvanta.conf in $XDG_CONFIG_HOME
    /// (~/.config).
    explicit Settings(const QString &fileName = defaultFileName());

    [[nodiscard]] static QString defaultFileName();

    /// Why the file is passed over, as a line for standard error; empty when it is read.
    [[nodiscard]] const QString &whyNotRead() const { return m_whyNotRead; }

    /// How many recent plot files are kept.
    static constexpr int recentCount = 5;

    /// The folder the dialog `dialog` was last left in, if it still is one.
    [[nodiscard]] std::optional<QString> folder(const QString &dialog) const;
    void setFolder(const QString &dialog, const QString &folder);

    /// The animation's speed, within [low, high].
    [[nodiscard]] std::optional<int> animationSpeed(int low, int high) const;
    void setAnimationSpeed(int degreesPerSecond);

    /// The index of the picture kind last chosen in the save dialog, below `count`.
    [[nodiscard]] std::optional<int> pictureKind(int count) const;
    void setPictureKind(int index);

    /// The scale of the windows' layout in percent, within [low, high].
    [[nodiscard]] std::optional<int> layoutScale(int low, int high) const;
    void setLayoutScale(int percent);

    /// The view the plots are shown in; each choice missing or out of its range is off.
    [[nodiscard]] ViewOptions viewOptions() const;
    void setViewOptions(const ViewOptions &options);

    /// The plot files opened or saved last, the newest first, at most recentCount.
    [[nodiscard]] QStringList recentPlotFiles() const;
    void addRecentPlotFile(const QString &fileName);

private:
    [[nodiscard]] std::optional<int> whole(const QString &key, int low, int high) const;
    [[nodiscard]] bool truth(const QString &key) const;
    [[nodiscard]] QVariant stored(const QString &key) const;
    void store(const QString &key, const QVariant &value);

    /// None when the file is passed over.
    std::optional<QSettings> m_settings;
    QString m_whyNotRead;
};
