// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <xcb/xcb.h>

/// A top-level window as the window manager shows it.
struct TopLevel
{
    xcb_window_t id = XCB_WINDOW_NONE;
    QString title;
    QRect client; ///< the client area, in screen pixels
    QRect frame; ///< the client area with the window manager's frame around it
    bool minimised = false;
    bool maximised = false;
    /// The server time of the last key or button press the program has handled in it.
    quint32 userTime = 0;
};

/// The X server as the monkey sees it, through a connection of its own: the windows that the
/// window manager keeps for a process, the window manager's requests a user makes through a
/// frame or a taskbar, and the _NET_WM_PING that tells whether a program still answers.
///
/// Input (keys, clicks, typing) goes through xdotool instead, as in the end-to-end harness: it
/// types any Unicode text by remapping a spare key code, which XTest alone does not.
class XDisplay
{
public:
    /// Connects to $DISPLAY; isConnected() says whether that worked.
    explicit XDisplay();
    ~XDisplay();

    XDisplay(const XDisplay &) = delete;
    XDisplay &operator=(const XDisplay &) = delete;

    [[nodiscard]] bool isConnected() const { return m_connection != nullptr; }

    /// The windows of process `pid` that the window manager keeps (minimised ones too), from
    /// the bottom of the stack to the top.
    [[nodiscard]] QList<TopLevel> windowsOf(qint64 pid);
    /// The userTime of every window of process `pid`: those the window manager keeps, and
    /// those it does not (menus, tool tips).
    [[nodiscard]] QList<quint32> userTimesOf(qint64 pid);
    /// The window manager's active window, or XCB_WINDOW_NONE.
    [[nodiscard]] xcb_window_t activeWindow();
    /// The X server's time now, as it stamps the input events that follow.
    [[nodiscard]] quint32 serverTime();
    /// The window that has the keyboard focus.
    [[nodiscard]] xcb_window_t inputFocus();
    /// Sends `window` a press and release of Shift, which no control of the program acts on,
    /// stamped `time`. The program handles it after all the input sent before it, and stamps
    /// its window's userTime with it then.
    void sendProbe(xcb_window_t window, quint32 time);

    /// Sends _NET_WM_PING to each window and waits up to `milliseconds` for the answers; the
    /// windows that did not answer, leaving out those that no longer exist. The caller's event loop runs meanwhile (the
    /// program may be waiting for the clipboard that the monkey holds).
    [[nodiscard]] QList<xcb_window_t> unansweredPings(const QList<xcb_window_t> &windows, int milliseconds);

    /// Requests a user makes through the window manager: the frame's close button, minimise,
    /// a taskbar click (which restores a minimised window), maximise or restore, move and resize.
    void close(xcb_window_t window);
    void minimise(xcb_window_t window);
    void activate(xcb_window_t window);
    void toggleMaximised(xcb_window_t window);
    void moveResize(xcb_window_t window, const QRect &client);

private:
    enum Atom {
        ClientListStacking,
        WmPid,
        WmName,
        Utf8String,
        WmState,
        NetWmState,
        StateHidden,
        StateMaximisedVertically,
        StateMaximisedHorizontally,
        FrameExtents,
        ActiveWindow,
        CloseWindow,
        ChangeState,
        WmProtocols,
        WmPing,
        MoveResizeWindow,
        UserTime,
        UserTimeWindow,
        AtomCount
    };

    [[nodiscard]] QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
    [[nodiscard]] QList<quint32> cardinals(xcb_window_t window, xcb_atom_t name, xcb_atom_t type);
    [[nodiscard]] bool describe(xcb_window_t window, TopLevel &into);
    [[nodiscard]] quint32 userTime(xcb_window_t window);
    [[nodiscard]] bool isViewable(xcb_window_t window);
    void sendToRoot(xcb_window_t window, xcb_atom_t type, const QList<quint32> &data);
    void waitForEvents(int milliseconds);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_clock = XCB_WINDOW_NONE; // a window of the monkey's own, to read the time from
    xcb_keycode_t m_shift = 0;
    xcb_atom_t m_atoms[AtomCount] {};
    quint32 m_pingSerial = 0;
};
