// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/monkey/xdisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Finds a program's windows and steers them over one XCB connection, playing the part of a pager
// towards the window manager. The constructor interns the atoms and sets up what the rest relies
// on: the root's events for ping answers, a small window for reading the server's time and the
// keycode for probes. Windows are found by their process id and described from their properties;
// requests to close, move or activate them go to the root window, where the window manager picks
// them up. Probes and pings go to the windows themselves. Reading the server's time and waiting
// for pings draw on the same event queue, and each discards the events it does not look for.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// XCB hands out replies, events and errors allocated with malloc, which the caller must free. A
// null reply is fine: unique_ptr does not call its deleter for it.
template<typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

// The EWMH "source indication" of a request that comes from a user's pager or taskbar: the
// window manager obeys it at once, without focus-stealing prevention.
constexpr quint32 sourcePager = 2;
// ICCCM's IconicState, which minimise() sends and describe() looks for in WM_STATE.
constexpr quint32 iconicState = 3;
// The EWMH action that adds a window state when it is absent and removes it when present.
constexpr quint32 toggle = 2;

} // namespace

// Connects to the display that DISPLAY names. When that fails, m_connection stays null and nothing
// else is set up; the other methods use the connection without testing it, so they need one that
// was made.
XDisplay::XDisplay()
{
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect() returns an object even on failure, and it must be released all the same.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The display's name also chooses a screen; its root is reached by stepping through the list
    // that many times.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    m_root = screens.data->root;

    // The order must be that of the enumeration that ends in AtomCount, since its values index
    // m_atoms.
    const char *names[AtomCount] = { "_NET_CLIENT_LIST_STACKING",
                                     "_NET_WM_PID",
                                     "_NET_WM_NAME",
                                     "UTF8_STRING",
                                     "WM_STATE",
                                     "_NET_WM_STATE",
                                     "_NET_WM_STATE_HIDDEN",
                                     "_NET_WM_STATE_MAXIMIZED_VERT",
                                     "_NET_WM_STATE_MAXIMIZED_HORZ",
                                     "_NET_FRAME_EXTENTS",
                                     "_NET_ACTIVE_WINDOW",
                                     "_NET_CLOSE_WINDOW",
                                     "WM_CHANGE_STATE",
                                     "WM_PROTOCOLS",
                                     "_NET_WM_PING",
                                     "_NET_MOVERESIZE_WINDOW",
                                     "_NET_WM_USER_TIME",
                                     "_NET_WM_USER_TIME_WINDOW" };
    // All the requests are sent before the first reply is read, so the 18 atoms cost about one
    // round trip instead of 18.
    xcb_intern_atom_cookie_t cookies[AtomCount];
    for (int i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(names[i])), names[i]);
    for (int i = 0; i < AtomCount; ++i) {
        if (auto reply = own(xcb_intern_atom_reply(m_connection, cookies[i], nullptr)))
            m_atoms[i] = reply->atom;
    }

    // Qt answers a ping by sending it back to the root window for the clients that listen to
    // the root's structure changes.
    const quint32 mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);

    // An input-only window that is never mapped. serverTime() touches a property of it and reads
    // the time from the event this mask asks for.
    m_clock = xcb_generate_id(m_connection);
    const quint32 clockMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_clock, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &clockMask);
    xcb_flush(m_connection);

    // Looks up which keycode is the left Shift key, for sendProbe(). Both ends of the keycode
    // range count, hence the 1: keycodes 8 to 255 are 248.
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const auto cookie = xcb_get_keyboard_mapping(m_connection, setup->min_keycode,
                                                 setup->max_keycode - setup->min_keycode + 1);
    if (auto mapping = own(xcb_get_keyboard_mapping_reply(m_connection, cookie, nullptr))) {
        constexpr xcb_keysym_t shiftLeft = 0xffe1;
        const xcb_keysym_t *keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perKeycode = mapping->keysyms_per_keycode;
        for (int code = setup->min_keycode; code <= setup->max_keycode && !m_shift; ++code) {
            // The keysyms lie in rows of perKeycode, one row per keycode; the first of a row is
            // the key without modifiers. With 7 to a row and a lowest keycode of 8, keycode 50
            // starts at 42 * 7 = 294.
            if (keysyms[(code - setup->min_keycode) * perKeycode] == shiftLeft)
                m_shift = xcb_keycode_t(code);
        }
    }
}

XDisplay::~XDisplay()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

// The raw bytes of a property, at most 256 KiB, as the length is counted in units of four bytes.
// The result is empty when the window is gone, when it lacks the property and when the property
// has another type, so callers cannot tell these apart.
QByteArray XDisplay::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(m_connection, 0, window, name, type, 0, 1 << 16);
    xcb_generic_error_t *error = nullptr;
    auto reply = own(xcb_get_property_reply(m_connection, cookie, &error));
    std::free(error);
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Reads a property of 32-bit items: 16 bytes give four values. Bytes beyond a multiple of four are
// dropped, and the copy spares the byte array any demand on its alignment.
QList<quint32> XDisplay::cardinals(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    const QByteArray bytes = property(window, name, type);
    QList<quint32> values(bytes.size() / 4);
    if (!values.isEmpty())
        std::memcpy(values.data(), bytes.constData(), values.size() * 4);
    return values;
}

// Fills `into` from several requests. The window may vanish at any moment: false means that its
// geometry or place could no longer be read, and `into` is then untouched. If it vanishes later,
// the properties not yet read count as absent.
bool XDisplay::describe(xcb_window_t window, TopLevel &into)
{
    const auto geometryCookie = xcb_get_geometry(m_connection, window);
    // The geometry's own x and y count from the parent, which is the frame once the window manager
    // has put one around the window, so the place is translated to the root.
    const auto placeCookie = xcb_translate_coordinates(m_connection, window, m_root, 0, 0);
    xcb_generic_error_t *error = nullptr;
    auto geometry = own(xcb_get_geometry_reply(m_connection, geometryCookie, &error));
    std::free(error);
    error = nullptr;
    auto place = own(xcb_translate_coordinates_reply(m_connection, placeCookie, &error));
    std::free(error);
    if (!geometry || !place)
        return false;

    into.id = window;
    into.client = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    const QList<quint32> extents = cardinals(window, m_atoms[FrameExtents], XCB_ATOM_CARDINAL);
    // The extents come as left, right, top, bottom, while adjusted() takes left, top, right,
    // bottom. Extents of 1, 1, 24, 4 widen the client area by 1 to each side, 24 upwards and 4
    // downwards. Without them the frame is the client area.
    into.frame = extents.size() == 4
        ? into.client.adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]))
        : into.client;
    // The UTF-8 title comes first; the older WM_NAME, in Latin-1, serves windows that set no
    // other.
    into.title = QString::fromUtf8(property(window, m_atoms[WmName], m_atoms[Utf8String]));
    if (into.title.isEmpty())
        into.title = QString::fromLatin1(property(window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));

    // ICCCM gives the WM_STATE property the type WM_STATE, hence the same atom twice.
    const QList<quint32> wmState = cardinals(window, m_atoms[WmState], m_atoms[WmState]);
    const QList<quint32> netState = cardinals(window, m_atoms[NetWmState], XCB_ATOM_ATOM);
    // Either sign is enough, the ICCCM state or the EWMH one.
    into.minimised = (!wmState.isEmpty() && wmState[0] == iconicState) || netState.contains(m_atoms[StateHidden]);
    // A window stretched along one axis only does not count as maximised.
    into.maximised = netState.contains(m_atoms[StateMaximisedVertically])
        && netState.contains(m_atoms[StateMaximisedHorizontally]);

    into.userTime = userTime(window);
    return true;
}

quint32 XDisplay::userTime(xcb_window_t window)
{
    // Qt stamps the window with each key or button press it handles, on a window of its own
    // when the window manager asks for that.
    const QList<quint32> timeWindow = cardinals(window, m_atoms[UserTimeWindow], XCB_ATOM_WINDOW);
    const QList<quint32> time = cardinals(timeWindow.isEmpty() ? window : timeWindow[0], m_atoms[UserTime],
                                          XCB_ATOM_CARDINAL);
    // 0 stands for a window that has no stamp.
    return time.isEmpty() ? 0 : time[0];
}

// Viewable means that the window and all its ancestors are mapped; a window that is gone is not
// viewable.
bool XDisplay::isViewable(xcb_window_t window)
{
    auto attributes = own(xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window),
                                                          nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

QList<quint32> XDisplay::userTimesOf(qint64 pid)
{
    // Only a shown window's stamp counts: a program that is ending has hidden its windows, yet
    // still stamps a probe that reaches one of them while it handles its last events, and that
    // stamp would pass for a program that lived through an exit button's press. The window
    // manager lists a hidden window a while longer, so its list alone cannot tell.
    QList<quint32> times;
    // Managed windows come from the window manager's list. Where it puts no frames around them
    // they are children of the root as well, and their stamps then appear twice.
    for (const TopLevel &window : windowsOf(pid))
        if (isViewable(window.id))
            times << window.userTime;
    // The windows the window manager leaves alone are the root's own children.
    auto tree = own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return times;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QList<quint32> owner = cardinals(children[i], m_atoms[WmPid], XCB_ATOM_CARDINAL);
        if (owner.size() == 1 && owner[0] == pid && isViewable(children[i]))
            times << userTime(children[i]);
    }
    return times;
}

// The program's windows from the bottom of the stack to the top, in the order of the window
// manager's list. A window without a process id, or gone before it could be described, is left
// out.
QList<TopLevel> XDisplay::windowsOf(qint64 pid)
{
    QList<TopLevel> windows;
    const QList<quint32> stack = cardinals(m_root, m_atoms[ClientListStacking], XCB_ATOM_WINDOW);
    for (quint32 window : stack) {
        const QList<quint32> owner = cardinals(window, m_atoms[WmPid], XCB_ATOM_CARDINAL);
        TopLevel described;
        if (owner.size() == 1 && owner[0] == pid && describe(window, described))
            windows.append(described);
    }
    return windows;
}

xcb_window_t XDisplay::activeWindow()
{
    const QList<quint32> active = cardinals(m_root, m_atoms[ActiveWindow], XCB_ATOM_WINDOW);
    return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : active[0];
}

// The server's clock in milliseconds, by a round trip through m_clock; 0 when the connection
// breaks. It blocks until the event arrives and drops the others on the way, ping answers among
// them.
quint32 XDisplay::serverTime()
{
    // A change of a property is stamped with the server's time in the event that reports it.
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_clock, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_connection);
    while (auto event = own(xcb_wait_for_event(m_connection))) {
        // The top bit marks an event sent by another client, so it is masked out before the type
        // is compared.
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *change = reinterpret_cast<const xcb_property_notify_event_t *>(event.get());
            if (change->window == m_clock)
                return change->time;
        }
    }
    return 0;
}

xcb_window_t XDisplay::inputFocus()
{
    auto focus = own(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
}

// Sends a press and a release of Shift, which types nothing. Qt stamps the window with `time` when
// it handles them, so finding that stamp through userTimesOf() shows that the input queued before
// it has been handled.
void XDisplay::sendProbe(xcb_window_t window, quint32 time)
{
    xcb_key_press_event_t key {};
    key.detail = m_shift;
    key.time = time;
    key.root = m_root;
    key.event = window;
    key.same_screen = 1;
    key.response_type = XCB_KEY_PRESS;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_KEY_PRESS, reinterpret_cast<const char *>(&key));
    // The release follows at once, so that Shift does not stay down for the program.
    key.response_type = XCB_KEY_RELEASE;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_KEY_RELEASE, reinterpret_cast<const char *>(&key));
    xcb_flush(m_connection);
}

// Sleeps until the connection has something to read or the time is up. It sees the socket alone,
// not events XCB has already queued, so those are to be taken first.
void XDisplay::waitForEvents(int milliseconds)
{
    pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    poll(&descriptor, 1, milliseconds);
}

// Pings all the windows at once and returns those that have not answered in time. It returns as
// soon as the last answer is in, and at once for an empty list.
QList<xcb_window_t> XDisplay::unansweredPings(const QList<xcb_window_t> &windows, int milliseconds)
{
    // Each ping carries its own serial in the timestamp's place, so that the window manager's
    // own pings, answered to the root window as well, are not taken for ours.
    QHash<quint32, xcb_window_t> waiting;
    QList<std::pair<quint32, xcb_void_cookie_t>> sent;
    for (xcb_window_t window : windows) {
        // The serial runs on from call to call, so that a late answer to an earlier ping matches
        // nothing in this one.
        const quint32 serial = ++m_pingSerial;
        waiting.insert(serial, window);
        xcb_client_message_event_t ping {};
        ping.response_type = XCB_CLIENT_MESSAGE;
        ping.format = 32;
        ping.window = window;
        ping.type = m_atoms[WmProtocols];
        ping.data.data32[0] = m_atoms[WmPing];
        ping.data.data32[1] = serial;
        ping.data.data32[2] = window;
        sent.append({ serial,
                      xcb_send_event_checked(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                             reinterpret_cast<const char *>(&ping)) });
    }
    // A window destroyed meanwhile (Qt destroys a window closed through its frame) cannot
    // answer, and is not waited for.
    for (const auto &[serial, cookie] : sent) {
        // Checking a request waits until the server has dealt with it, so the pings are all
        // delivered or refused before the deadline starts.
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            waiting.remove(serial);
            std::free(error);
        }
    }

    for (QDeadlineTimer deadline(milliseconds); !waiting.isEmpty() && !deadline.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        while (auto event = own(xcb_poll_for_event(m_connection))) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto *answer = reinterpret_cast<const xcb_client_message_event_t *>(event.get());
            if (answer->type == m_atoms[WmProtocols] && answer->data.data32[0] == m_atoms[WmPing])
                waiting.remove(answer->data.data32[1]);
        }
        // Short waits keep the caller's event loop turning while an answer is outstanding.
        if (!waiting.isEmpty())
            waitForEvents(5);
    }
    return waiting.values();
}

// `window` names the window the request is about, but the event goes to the root with the
// substructure masks, as ICCCM and EWMH ask, so that the window manager receives it. A message
// holds five values; those not given stay 0.
void XDisplay::sendToRoot(xcb_window_t window, xcb_atom_t type, const QList<quint32> &data)
{
    xcb_client_message_event_t request {};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = type;
    for (int i = 0; i < data.size() && i < 5; ++i)
        request.data.data32[i] = data[i];
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&request));
    xcb_flush(m_connection);
}

// A request, not a kill: the window manager passes it on and the program may keep its window open.
void XDisplay::close(xcb_window_t window)
{
    sendToRoot(window, m_atoms[CloseWindow], { XCB_CURRENT_TIME, sourcePager });
}

void XDisplay::minimise(xcb_window_t window)
{
    sendToRoot(window, m_atoms[ChangeState], { iconicState });
}

void XDisplay::activate(xcb_window_t window)
{
    // Here the source comes before the time, the other way round from close(); EWMH orders the two
    // messages differently.
    sendToRoot(window, m_atoms[ActiveWindow], { sourcePager, XCB_CURRENT_TIME, XCB_WINDOW_NONE });
}

// Both axes travel in one message, so they change together, and a second call undoes the first.
void XDisplay::toggleMaximised(xcb_window_t window)
{
    sendToRoot(window, m_atoms[NetWmState],
               { toggle, m_atoms[StateMaximisedVertically], m_atoms[StateMaximisedHorizontally], sourcePager });
}

void XDisplay::moveResize(xcb_window_t window, const QRect &client)
{
    // Static gravity (10): x and y place the client area itself; bits 8 to 11 say that x, y,
    // width and height are all given.
    const quint32 flags = 10 | (0xf << 8) | (sourcePager << 12);
    // A negative x or y, left of or above the screen's origin, keeps its 32 bits in the cast: -5
    // goes out as 0xfffffffb.
    sendToRoot(window, m_atoms[MoveResizeWindow],
               { flags, quint32(client.x()), quint32(client.y()), quint32(client.width()), quint32(client.height()) });
}
