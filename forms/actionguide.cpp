// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/actionguide.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QWidget>

#include <algorithm>

namespace {

// A mnemonic's "&" goes; "&&" stands for an "&" of the text.
QString plain(QString text)
{
    // The doubled sign is set aside as a control character before single ones are removed, then
    // put back: "Apri && &chiudi" ends as "Apri & chiudi". Removing first would lose both.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// A menu that a right click opens, not one opened from another menu.
bool isContextMenu(const QMenu &menu)
{
    // A submenu hangs in its parent through its menuAction, so a QMenu among that action's holders
    // marks it as one.
    const QList<QObject *> holders = menu.menuAction()->associatedObjects();
    return std::none_of(holders.cbegin(), holders.cend(),
                        [](const QObject *holder) { return qobject_cast<const QMenu *>(holder); });
}

} // namespace

QList<ActionGuide::Entry> ActionGuide::entriesOf(const QWidget &window)
{
    QList<Entry> entries;
    // An action can be met in several of the passes below. The first meeting fixes its position,
    // and its places are gathered then from all its holders, so later meetings add nothing.
    QSet<const QAction *> listed;
    const auto add = [&](const QAction *action) {
        if (action->isSeparator() || listed.contains(action))
            return;
        listed.insert(action);
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys << key.toString(QKeySequence::NativeText);
        QStringList places;
        for (const QObject *holder : action->associatedObjects()) {
            // Menus and buttons are widgets too, so the general widget test has to come last.
            if (const auto *menu = qobject_cast<const QMenu *>(holder)) {
                places << (isContextMenu(*menu) ? tr("menu del tasto destro")
                                                : tr("menu del tasto destro, «%1»").arg(plain(menu->title())));
            } else if (const auto *button = qobject_cast<const QAbstractButton *>(holder)) {
                places << tr("pulsante «%1»").arg(plain(button->text()));
            } else if (const auto *widget = qobject_cast<const QWidget *>(holder);
                       widget && widget != &window && widget->contextMenuPolicy() == Qt::ActionsContextMenu) {
                // Under this policy a widget shows its own actions on a right click. The window
                // itself is excluded above, so an action held by it alone ends up as a keyboard
                // one.
                places << tr("menu del tasto destro");
            }
        }
        // Two context menus holding the same action give the same words twice.
        places.removeDuplicates();
        entries.append({ plain(action->text()), keys,
                         places.isEmpty() ? tr("tastiera") : places.join(QStringLiteral("; ")) });
    };
    // The order of the three passes is the order of the guide: context menus, the window's own
    // actions, then those of the other widgets.
    for (const QMenu *menu : window.findChildren<QMenu *>())
        if (isContextMenu(*menu))
            for (const QAction *action : menu->actions())
                add(action);
    for (const QAction *action : window.actions())
        add(action);
    // Menus are passed over here, or the actions inside a submenu would come in as entries of
    // their own.
    for (const QWidget *child : window.findChildren<QWidget *>())
        if (!qobject_cast<const QMenu *>(child))
            for (const QAction *action : child->actions())
                add(action);
    return entries;
}

QString ActionGuide::document(const QList<Section> &sections, const QString &about)
{
    // Titles and entries are escaped as plain text, while `about` goes in as it is and so must
    // already be valid HTML.
    QString html = QStringLiteral("<html><body>");
    for (const Section &section : sections) {
        html += QStringLiteral("<h2>%1</h2><table cellpadding=\"3\"><tr><th align=\"left\">%2</th>"
                               "<th align=\"left\">%3</th><th align=\"left\">%4</th></tr>")
                    .arg(section.title.toHtmlEscaped(), tr("Azione"), tr("Tasti"), tr("Dove"));
        // One arg() call fills all three places in a single pass, so a "%2" inside an action's
        // text is left alone.
        for (const Entry &entry : section.entries)
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                        .arg(entry.text.toHtmlEscaped(), entry.keys.join(QStringLiteral(", ")).toHtmlEscaped(),
                             entry.where.toHtmlEscaped());
        html += QStringLiteral("</table>");
    }
    return html + about + QStringLiteral("</body></html>");
}
