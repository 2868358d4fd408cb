#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command in a private X server (Xvfb) with a window manager (openbox), as a desktop
# would run the program: real windows, real focus, real maximising. Used by the end-to-end
# tests; also handy to try the program on a machine without a display:
#   scripts/with-x-server.sh build/app/orvanta
# With --announce it first says on stderr which display it is and how to look at it, for
# someone who started the program there by hand (scripts/run.sh does).
set -euo pipefail

announce=no
if [ "${1:-}" = "--announce" ]; then
    announce=yes
    shift
fi
if [ $# -eq 0 ]; then
    echo "usage: $0 [--announce] command [args...]" >&2
    exit 2
fi

work=$(mktemp -d)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd lets the server pick a free display number, so tests can run side by side.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is ready once it has claimed the screen's window-manager selection.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done

if [ $announce = yes ]; then
    cat >&2 <<EOF
The private X server is display $DISPLAY; nobody sees it. From another shell:
  a picture of its screen:  DISPLAY=$DISPLAY import -window root screen.png   (package imagemagick)
  to watch and use it:      x11vnc -display $DISPLAY -localhost, then a VNC viewer on localhost:5900
                            (package x11vnc; over ssh, forward the port with ssh -L 5900:localhost:5900)
Ctrl+C here stops the program and the X server; so does closing the program's last window.
EOF
fi
"$@"
