// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forms/formwindow.h"

#include "forms/drawingsurface.h"
#include "forms/layoutscale.h"
#include "runtime/fonts.h"
#include "runtime/twips.h"

#include <QAction>
#include <QKeySequence>
#include <QScreen>

#include <initializer_list>

// Builds a window whose size, font and controls are designed in fixed measures, and shows that
// design at a scale the user changes with shortcuts. The design values are kept unscaled, so every
// change of scale is worked out from them afresh and rounding errors do not add up. A shortcut
// leads through chooseLayoutScale() to setLayoutScale(), which takes account of the screen, and on
// to placeAll(), which applies the new scale to the font, the window and the controls. A drawing
// surface is optional; once added, it follows the window's size.
FormWindow::FormWindow(const QString &caption, QSize clientTwips, WindowState state, QWidget *parent)
    : QWidget(parent, Qt::Window), m_clientTwips(clientTwips), m_initialState(state)
{
    setWindowTitle(caption);
    setDesignFont(Fonts::windowDefault());
    resize(Twips::toPixels(clientTwips.width()), Twips::toPixels(clientTwips.height()));

    // Shortcuts of the window, as a browser's: Ctrl+= is Ctrl+Plus without the Shift a US
    // keyboard needs for the plus sign.
    const auto key = [this](const QString &text, std::initializer_list<QKeySequence> keys, auto choose) {
        auto *action = new QAction(text, this);
        action->setShortcuts(QList<QKeySequence>(keys));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, choose);
        // A shortcut works only while its action belongs to a widget; with the window context it
        // then fires whichever child has the focus.
        addAction(action);
        return action;
    };
    key(tr("Finestre più grandi"), { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) },
        [this] { chooseLayoutScale(LayoutScale::larger(m_layoutScale, largestLayoutScale())); });
    key(tr("Finestre più piccole"), { QKeySequence(Qt::CTRL | Qt::Key_Minus) },
        [this] { chooseLayoutScale(LayoutScale::smaller(m_layoutScale)); });
    key(tr("Finestre alla misura del disegno"), { QKeySequence(Qt::CTRL | Qt::Key_0) },
        [this] { chooseLayoutScale(LayoutScale::natural); });
    m_guide = key(tr("Guida"), { QKeySequence(Qt::Key_F1) }, [this] { emit guideRequested(); });
    // Some platforms hide shortcuts in context menus unless an action asks for them.
    m_guide->setShortcutVisibleInContextMenu(true);
}

FormWindow::~FormWindow() = default;

DrawingSurface *FormWindow::addDrawingSurface(bool autoRedraw)
{
    m_drawingSurface = new DrawingSurface(this);
    m_drawingSurface->setObjectName(QStringLiteral("drawingSurface"));
    m_drawingSurface->setAutoRedraw(autoRedraw);
    // resizeEvent() sizes the surface only at the next resize, so it gets its first size here.
    m_drawingSurface->setGeometry(rect());
    // Puts the surface beneath the controls already in the window, which it would otherwise cover.
    m_drawingSurface->lower();
    return m_drawingSurface;
}

// Keeps the font as designed and shows a scaled copy, which controls without a font of their own
// inherit. The font must have its size in points: one set in pixels reports -1 here.
void FormWindow::setDesignFont(const QFont &font)
{
    m_designFont = font;
    QFont shown = font;
    shown.setPointSizeF(LayoutScale::points(font.pointSizeF(), m_layoutScale));
    setFont(shown);
}

void FormWindow::placeControl(QWidget &control, QRect twips, const std::optional<ControlFont> &font)
{
    // Recorded as well as placed, so that placeAll() can place it again at another scale.
    m_placed.push_back({ &control, twips, font });
    place(m_placed.back());
}

void FormWindow::place(const PlacedControl &placed) const
{
    if (!placed.widget)
        return;
    placed.widget->setGeometry(LayoutScale::toPixels(placed.twips, Twips::screenDpi(), m_layoutScale));
    if (placed.font)
        placed.widget->setFont(Fonts::font(QLatin1StringView(placed.font->family),
                                           LayoutScale::points(placed.font->points, m_layoutScale), placed.font->bold));
}

int FormWindow::largestLayoutScale() const
{
    const QScreen *screen = this->screen();
    if (!screen)
        return LayoutScale::natural;
    // The frame the window manager puts around the client area takes its part of the screen;
    // before the window is first shown it is not known yet, and counts as none.
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    // The design is measured at its natural size, so the answer does not depend on the scale now
    // in use.
    const qreal dpi = Twips::screenDpi();
    const QSize design(Twips::toPixels(m_clientTwips.width(), dpi), Twips::toPixels(m_clientTwips.height(), dpi));
    return LayoutScale::largestFitting(design, screen->availableGeometry().size() - frame);
}

void FormWindow::setLayoutScale(int percent)
{
    const int shown = LayoutScale::shown(percent, largestLayoutScale());
    // With the scale unchanged, nothing is laid out again, and a size the user gave the window by
    // hand is kept.
    if (shown == m_layoutScale)
        return;
    m_layoutScale = shown;
    placeAll();
}

// Reports the scale now in effect, which may differ from the one asked for, and does so even when
// nothing changed. setLayoutScale() by itself emits nothing.
void FormWindow::chooseLayoutScale(int percent)
{
    setLayoutScale(percent);
    emit layoutScaleChosen(m_layoutScale);
}

void FormWindow::placeAll()
{
    // Passes the unscaled font back in, to be scaled by the new m_layoutScale; passing font()
    // would scale it twice.
    setDesignFont(m_designFont);
    // A maximised or full-screen window keeps the screen; its size for when it is restored
    // stays the one it was given.
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        // The size comes from the design, so a change of scale drops any resizing by hand.
        const QRect client = LayoutScale::toPixels(QRect(QPoint(), m_clientTwips), Twips::screenDpi(), m_layoutScale);
        resize(client.size());
    }
    for (const PlacedControl &placed : m_placed)
        place(placed);
    // Called last, when the font and controls already have the new scale. The factor is relative
    // to the design: a scale half as large again as natural gives 1.5.
    layoutScaled(m_layoutScale / qreal(LayoutScale::natural));
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    // The pointer is null in a window without a surface. Setting the geometry also makes the
    // surface resize its picture, in its own resizeEvent().
    if (m_drawingSurface)
        m_drawingSurface->setGeometry(rect());
    QWidget::resizeEvent(event);
}
