// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/actionguide.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QTextBrowser;

/// "Orvanta - guida": every action of the program's windows, its keys and where it is found,
/// made again from the windows' own actions each time it is shown, in the user's language,
/// and "Informazioni su Orvanta": the version, the licence and the program that draws the
/// same pictures from the command line.
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(QWidget *parent = nullptr);

    /// A window whose actions the guide tells, under `title`; `window` must outlive the guide.
    void addWindow(const QString &title, QWidget &window);

    /// The guide of the windows' actions now, shown in front.
    void showGuide();

    /// The guide's text as it stands.
    [[nodiscard]] QString text() const;

private:
    struct Window
    {
        QString title;
        QPointer<QWidget> window;
    };

    QTextBrowser *const m_browser;
    QList<Window> m_windows;
};
