// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/controls.h"

#include "forms/commandbutton.h"
#include "forms/formwindow.h"
#include "forms/frame.h"
#include "forms/horizontalscrollbar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

QLabel *makeLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    // Without this, QLabel guesses the format, and a caption that looks like HTML would be shown
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Like the labels the windows were designed with, a caption too wide for its box wraps,
    // and the label hides what is drawn beneath it.
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    return label;
}

// Makes the one widget a design row asks for, as a child of `parent`, which owns it. `makeOther`
// is called for rows of kind Other alone, so a design without them may leave it empty; calling an
// empty one throws.
QWidget *make(const ControlDesign &control, QWidget *parent, const std::function<QWidget *(QWidget *)> &makeOther,
              const char *context)
{
    // The text is translated once, here; with no translation for that context, the design's own
    // caption is shown.
    const QString caption = QCoreApplication::translate(context, control.caption);
    switch (control.kind) {
    case ControlKind::Button:
        return new CommandButton(caption, parent);
    case ControlKind::Label:
        return makeLabel(caption, parent);
    case ControlKind::Frame:
        return new Frame(caption, parent);
    case ControlKind::TextBox:
        return new QLineEdit(caption, parent);
    case ControlKind::HorizontalScrollBar:
        return new HorizontalScrollBar(parent);
    case ControlKind::Other:
        return makeOther(parent);
    }
    // The switch has no default, so a new kind needs its own case: reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

Controls::Controls(FormWindow &window, std::span<const ControlDesign> design,
                   const std::function<QWidget *(QWidget *parent)> &makeOther)
{
    for (const ControlDesign &control : design) {
        // find() sees just the controls made so far, so a frame listed after its contents stops
        // the program here.
        QWidget *parent = control.frame ? find(control.frame) : &window;
        QWidget *widget = make(control, parent, makeOther, window.metaObject()->className());
        widget->setObjectName(QLatin1StringView(control.name));
        window.placeControl(*widget, control.twips, control.font);
        // The key is a copy of the name. A repeated name would replace the earlier entry, leaving
        // that widget in the window but out of reach of find().
        m_controls.insert(control.name, widget);
    }
}

QWidget *Controls::find(const char *name) const
{
    // Names are compared by their text, not by pointer; a missing one gives null.
    QWidget *widget = m_controls.value(name);
    if (!widget)
        qFatal("The window has no control named %s", name);
    return widget;
}

CommandButton *Controls::button(const char *name) const
{
    // The cast also accepts classes derived from the one asked for.
    return ofKind<CommandButton>(find(name), name);
}

QLabel *Controls::label(const char *name) const
{
    return ofKind<QLabel>(find(name), name);
}

QLineEdit *Controls::textBox(const char *name) const
{
    return ofKind<QLineEdit>(find(name), name);
}

HorizontalScrollBar *Controls::scrollBar(const char *name) const
{
    return ofKind<HorizontalScrollBar>(find(name), name);
}
