// SPDX-FileCopyrightText: 2026 The Orvanta developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// By hand, not a test: the real program under X with a window manager, the explore window open on
// the sample, and the period's slider dragged across its range for two seconds. Says how many
// different pictures a second the window showed, and how long the program took to answer the
// window manager's pings (_NET_WM_PING) sent to it all along. Run by
// tests/benchmarks/explore-drag.sh.
#include "tests/e2e/controls.h"
#include "tests/e2e/e2eprogram.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString explore = QStringLiteral("Orvanta - esplora");

QString xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

QImage grab(const QRect &area)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pings, on a connection of their own: each sent to the window as a window manager sends
// it, and its answer awaited on the root window.
class Pinger
{
public:
    explicit Pinger(xcb_window_t window) : m_connection(xcb_connect(nullptr, nullptr)), m_window(window)
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Toolkits answer with one or the other of these masks.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
    }
    ~Pinger() { xcb_disconnect(m_connection); }

    // Milliseconds until the answer, or -1 when none came within a second.
    double ping(uint32_t stamp)
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = m_window;
        event.type = m_protocols;
        event.data.data32[0] = m_ping;
        event.data.data32[1] = stamp;
        event.data.data32[2] = m_window;
        QElapsedTimer clock;
        clock.start();
        xcb_send_event(m_connection, false, m_window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        xcb_flush(m_connection);
        while (clock.elapsed() < 1000) {
            xcb_generic_event_t *answer = xcb_poll_for_event(m_connection);
            if (!answer) {
                QThread::usleep(200);
                continue;
            }
            const bool pong = (answer->response_type & 0x7f) == XCB_CLIENT_MESSAGE
                && reinterpret_cast<xcb_client_message_event_t *>(answer)->data.data32[1] == stamp;
            free(answer);
            if (pong)
                return clock.nsecsElapsed() / 1e6;
        }
        return -1.0;
    }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(m_connection, false, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
        free(reply);
        return atom;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
};

// The period's slider's groove, on the window's pixels: the row, in the lower half, along which
// the slider at its two ends differs the most widely. The slider has the focus when the window opens.
bool findGroove(E2eProgram &program, const QRect &area, int &y, int &left, int &right)
{
    if (!program.key(QStringLiteral("Home")))
        return false;
    QThread::msleep(300);
    const QImage low = grab(area);
    if (!program.key(QStringLiteral("End")))
        return false;
    QThread::msleep(300);
    const QImage high = grab(area);
    int widest = 0;
    for (int row = low.height() / 2; row < low.height(); ++row) {
        int first = -1, last = -1;
        for (int x = 0; x < low.width(); ++x) {
            if (low.pixel(x, row) != high.pixel(x, row)) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
        if (first >= 0 && last - first > widest) {
            widest = last - first;
            y = row;
            left = first;
            right = last;
        }
    }
    return widest > 50 && program.key(QStringLiteral("Home"));
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    E2eProgram program;
    if (!program.reachParameters() || !program.click(QStringLiteral("Form3"), Form3Controls::Command4)
        || !program.click(QStringLiteral("Form3"), Form3Controls::Command1)
        || !program.waitForActive(QStringLiteral("Form4")) || !program.key(QStringLiteral("F6"))
        || !program.waitForActive(explore)) {
        std::fprintf(stderr, "explore_drag: %s\n", program.why());
        return 1;
    }
    const QRect area = program.clientArea(explore);
    int y = 0, left = 0, right = 0;
    if (!findGroove(program, area, y, left, right)) {
        std::fprintf(stderr, "explore_drag: the period's slider was not found\n");
        return 1;
    }
    const QString id = xdotool({ QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral("^Orvanta - esplora$") })
                           .section(u'\n', -1);
    Pinger pinger(xcb_window_t(id.toULong()));
    // The picture: the upper part of the window, above the rows.
    const QRect picture(area.x(), area.y(), area.width(), area.height() / 3);

    const auto move = [&](int x) {
        xdotool({ QStringLiteral("mousemove"), QString::number(area.x() + x), QString::number(area.y() + y) });
    };
    move(left + 4);
    QThread::msleep(100);
    xdotool({ QStringLiteral("mousedown"), QStringLiteral("1") });
    QSet<QByteArray> pictures;
    std::vector<double> pings;
    int missed = 0;
    QElapsedTimer clock;
    clock.start();
    constexpr qint64 duration = 2000;
    for (uint32_t stamp = 1; clock.elapsed() < duration; ++stamp) {
        move(left + 4 + int((right - left - 8) * double(clock.elapsed()) / duration));
        const double answer = pinger.ping(stamp);
        if (answer < 0)
            ++missed;
        else
            pings.push_back(answer);
        const QImage shown = grab(picture);
        pictures.insert(QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char *>(shown.constBits()),
                                                                shown.sizeInBytes()),
                                                 QCryptographicHash::Sha1));
    }
    const double seconds = clock.elapsed() / 1000.0;
    xdotool({ QStringLiteral("mouseup"), QStringLiteral("1") });
    std::sort(pings.begin(), pings.end());
    std::printf("%.1f different pictures a second (%lld in %.2f s)\n", pictures.size() / seconds,
                qlonglong(pictures.size()), seconds);
    if (!pings.empty())
        std::printf("pings answered: %zu, median %.1f ms, slowest %.1f ms; unanswered within a second: %d\n",
                    pings.size(), pings[pings.size() / 2], pings.back(), missed);
    (void)program.key(QStringLiteral("Escape"));
    return 0;
}
