// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAction;
class QKeySequence;
class QMenu;
class QWidget;

/// What a window offers to do with its picture: "Copia immagine", "Salva immagine…" and
/// "Stampa…", in a menu that a right click on the picture opens, and as shortcuts (Ctrl+C,
/// Ctrl+S, Ctrl+P) while the window is active. The window says what each one does by
/// connecting to the signals; it may add actions of its own to the menu.
class PictureMenu : public QObject
{
    Q_OBJECT

public:
    PictureMenu(QWidget &window, QWidget &picture);

    /// Adds an action after the picture's own, with a shortcut of the window.
    QAction *addAction(const QString &text, const QKeySequence &shortcut);

    [[nodiscard]] QMenu *menu() const { return m_menu; }

signals:
    void copyRequested();
    void saveRequested();
    void printRequested();

private:
    QAction *add(const QString &text, const QKeySequence &shortcut);

    QWidget &m_window;
    QMenu *const m_menu;
    bool m_separated = false;
};
