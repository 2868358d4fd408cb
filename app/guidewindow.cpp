// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/guidewindow.h"

#include "runtime/version.h"

#include <QAction>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

// Qt::Window makes it a window of its own even when it has a parent, which still owns it.
GuideWindow::GuideWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("guide"));
    setWindowTitle(tr("Orvanta - guida"));
    m_browser->setObjectName(QStringLiteral("guideText"));
    // A click on a link must not load another document in place of the guide.
    m_browser->setOpenLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    resize(760, 640);
    auto *close = new QAction(tr("Chiudi"), this);
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(close, &QAction::triggered, this, &QWidget::close);
    // The shortcut works only once the action belongs to a widget. Closing just hides the window,
    // so that showGuide() can show it again.
    addAction(close);
}

void GuideWindow::addWindow(const QString &title, QWidget &window)
{
    // The sections follow the order in which windows are added.
    m_windows.append({ title, &window });
}

void GuideWindow::showGuide()
{
    QList<ActionGuide::Section> sections;
    // The QPointer turns null when its window is destroyed, and such an entry is skipped.
    for (const Window &window : m_windows)
        if (window.window)
            sections.append({ window.title, ActionGuide::entriesOf(*window.window) });
    // The guide is not in m_windows, so its own actions are added here, last.
    sections.append({ windowTitle(), ActionGuide::entriesOf(*this) });
    // The four texts go in with one arg() call, so a "%" sequence inside one of them is not taken
    // for a place to fill. The version line is plain text and is escaped for the HTML around it.
    const QString
        about = QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p><p>%4</p>")
                    .arg(
                        tr("Informazioni su Orvanta"),
                        QString::fromStdString(versionLine("orvanta")).trimmed().toHtmlEscaped(),
                        tr("Software libero, sotto la GNU General Public License, versione 3 o (a scelta) una versione "
                           "successiva."),
                        tr("Le stesse immagini e gli stessi filmati si fanno dalla riga di comando con %1.")
                            .arg(QStringLiteral("<b>orvanta-render</b>")));
    m_browser->setHtml(ActionGuide::document(sections, about));
    show();
    // For a guide already open behind other windows, show() alone changes nothing.
    raise();
    activateWindow();
}

QString GuideWindow::text() const
{
    return m_browser->toPlainText();
}
