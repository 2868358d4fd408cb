// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QWidget>
#include <QRect>

#include <functional>
#include <optional>
#include <span>

class CommandButton;
class FormWindow;
class HorizontalScrollBar;
class QLabel;
class QLineEdit;

/// The kinds of control that the windows are made of.
enum class ControlKind {
    Button,
    /// A label: plain text, left and top aligned, wrapped at its blanks, opaque.
    Label,
    /// A frame: a border with its caption across its top edge, holding other controls.
    Frame,
    /// A one-line text box; its caption is the text it starts with.
    TextBox,
    HorizontalScrollBar,
    /// A control of the window's own, which the window makes.
    Other,
};

/// A font as the design names it: the Windows family, which a Liberation family stands in for,
/// at a size in points.
struct ControlFont
{
    const char *family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

/// One control of a window's design.
struct ControlDesign
{
    ControlKind kind = ControlKind::Label;
    /// The control's name, which is also its object name: "Command1", "Label3(0)".
    const char *name = "";
    /// In Italian, UTF-8, marked with QT_TRANSLATE_NOOP in the context of the window's class
    /// ("Form2"), which Controls translates it in.
    const char *caption = "";
    /// Left, top, width and height in twips, from the top-left corner of its parent.
    QRect twips;
    /// The frame that holds it, by name; the window itself when null.
    const char *frame = nullptr;
    /// Its own font; without one it takes the window's.
    std::optional<ControlFont> font;

    /// The same control, held by the frame of that name.
    [[nodiscard]] constexpr ControlDesign in(const char *frameName) const
    {
        ControlDesign held = *this;
        held.frame = frameName;
        return held;
    }
    /// The same control, in its own font.
    [[nodiscard]] constexpr ControlDesign withFont(ControlFont ownFont) const
    {
        ControlDesign styled = *this;
        styled.font = ownFont;
        return styled;
    }
};

/// The rows of a window's design, one function a kind.
namespace Design {

[[nodiscard]] constexpr ControlDesign control(ControlKind kind, const char *name, const char *caption, QRect twips)
{
    ControlDesign design;
    design.kind = kind;
    design.name = name;
    design.caption = caption;
    design.twips = twips;
    return design;
}

[[nodiscard]] constexpr ControlDesign button(const char *name, const char *caption, QRect twips)
{
    return control(ControlKind::Button, name, caption, twips);
}

[[nodiscard]] constexpr ControlDesign label(const char *name, const char *caption, QRect twips)
{
    return control(ControlKind::Label, name, caption, twips);
}

[[nodiscard]] constexpr ControlDesign frame(const char *name, const char *caption, QRect twips)
{
    return control(ControlKind::Frame, name, caption, twips);
}

[[nodiscard]] constexpr ControlDesign textBox(const char *name, const char *text, QRect twips)
{
    return control(ControlKind::TextBox, name, text, twips);
}

[[nodiscard]] constexpr ControlDesign scrollBar(const char *name, QRect twips)
{
    return control(ControlKind::HorizontalScrollBar, name, "", twips);
}

[[nodiscard]] constexpr ControlDesign other(const char *name, QRect twips)
{
    return control(ControlKind::Other, name, "", twips);
}

} // namespace Design

/// The controls of a window, made from its design: each a child of the window or of its
/// frame, named, placed in twips at the screen's DPI and the window's layout scale
/// (FormWindow::placeControl), captioned in the user's language (the
/// caption translated in the context of the window's class) and in its font, and created in
/// the design's order, which is the order the focus moves through those that take it. A frame
/// must come before the controls it holds.
class Controls
{
public:
    /// `makeOther` makes the controls of kind Other, as children of the parent it is given.
    Controls(FormWindow &window, std::span<const ControlDesign> design,
             const std::function<QWidget *(QWidget *parent)> &makeOther = {});

    /// The control of that name and kind; a name the design does not have is a fault of the
    /// window's code, and stops the program.
    [[nodiscard]] CommandButton *button(const char *name) const;
    [[nodiscard]] QLabel *label(const char *name) const;
    [[nodiscard]] QLineEdit *textBox(const char *name) const;
    [[nodiscard]] HorizontalScrollBar *scrollBar(const char *name) const;
    template<typename T>
    [[nodiscard]] T *other(const char *name) const
    {
        return ofKind<T>(find(name), name);
    }

private:
    [[nodiscard]] QWidget *find(const char *name) const;
    template<typename T>
    [[nodiscard]] static T *ofKind(QWidget *widget, const char *name)
    {
        auto *control = qobject_cast<T *>(widget);
        if (!control)
            qFatal("The control %s is of another kind", name);
        return control;
    }

    QHash<QByteArray, QWidget *> m_controls;
};
