// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/viewmenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

// Turns clicks in a context menu into a changed ViewOptions and keeps the check marks in line with
// it. Each click copies m_options, alters one field and passes the copy to choose(), which stores
// it, refreshes the marks and emits optionsChosen. setOptions() takes the same path without the
// signal. The menu owns this object as its QObject parent.
ViewMenu::ViewMenu(QMenu &menu, Overlays overlays)
    : QObject(&menu), m_projector(menu.addAction(tr("Vista per proiettore")))
{
    m_projector->setObjectName(QStringLiteral("projectorView"));
    m_projector->setCheckable(true);
    connect(m_projector, &QAction::triggered, this, [this](bool on) {
        ViewOptions options = m_options;
        options.projector = on;
        choose(options);
    });

    QMenu *widths = menu.addMenu(tr("Spessore"));
    widths->setObjectName(QStringLiteral("lineWidth"));
    // The group is exclusive by default, so clicking the width already checked leaves it checked,
    // yet still emits optionsChosen with equal options.
    auto *group = new QActionGroup(widths);
    for (int width = 1; width <= ViewOptions::widest; ++width) {
        QAction *action = widths->addAction(tr("%n pixel", nullptr, width));
        action->setObjectName(QStringLiteral("lineWidth%1").arg(width));
        action->setCheckable(true);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, width] {
            ViewOptions options = m_options;
            options.lineWidth = width;
            choose(options);
        });
        m_widths[std::size_t(width - 1)] = action;
    }

    if (overlays == Overlays::With) {
        m_ticks = menu.addAction(tr("Scala"));
        m_ticks->setObjectName(QStringLiteral("ticks"));
        m_ticks->setCheckable(true);
        connect(m_ticks, &QAction::triggered, this, [this](bool on) {
            ViewOptions options = m_options;
            options.ticks = on;
            choose(options);
        });
        m_caption = menu.addAction(tr("Didascalia dei grafici"));
        m_caption->setObjectName(QStringLiteral("caption"));
        m_caption->setCheckable(true);
        connect(m_caption, &QAction::triggered, this, [this](bool on) {
            ViewOptions options = m_options;
            options.caption = on;
            choose(options);
        });
    }
    show();
}

void ViewMenu::setOptions(const ViewOptions &options)
{
    m_options = options;
    // setChecked() never emits triggered, so refreshing the marks cannot re-enter choose().
    show();
}

void ViewMenu::choose(const ViewOptions &options)
{
    // Stored before the signal, so a slot that reads options() gets the new choice.
    m_options = options;
    show();
    emit optionsChosen(m_options);
}

void ViewMenu::show()
{
    m_projector->setChecked(m_options.projector);
    // Entry i stands for width i + 1; a lineWidth of 7 marks the entry for 3, while m_options
    // keeps 7.
    for (std::size_t i = 0; i < m_widths.size(); ++i)
        m_widths[i]->setChecked(int(i) + 1 == ViewOptions::lineWidthWithin(m_options.lineWidth));
    // Null without overlays; m_options.ticks still passes through unchanged.
    if (m_ticks)
        m_ticks->setChecked(m_options.ticks);
    if (m_caption)
        m_caption->setChecked(m_options.caption);
}
