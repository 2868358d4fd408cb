#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs one test in a session of its own; CTest starts every test of the project through it.
#   tests/test-session.sh SCRATCH COMMAND [ARG...]
# SCRATCH, the test's scratch folder, is made afresh with the test's home in it: HOME and the
# XDG base folders (XDG_RUNTIME_DIR of mode 0700, as a login makes it), so that what the test or
# the program keeps through Qt's settings, caches and file dialogs stays there and never reaches
# the home of whoever runs the tests. The command runs on a session bus of its own, which ends
# with it: with no bus named, Qt's D-Bus library would have one autolaunched where dbus-x11 is
# installed, which writes under HOME and leaves its daemon running after the test.
# The exit status is the command's; the bus's own messages go to SCRATCH/bus.log.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 SCRATCH COMMAND [ARG...]" >&2
    exit 2
fi
scratch=$1
shift
case $scratch in
/?*) ;;
*) echo "$0: the scratch folder must be an absolute path, not '$scratch'" >&2
   exit 2 ;;
esac

rm -rf "$scratch"
home=$scratch/home
mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/.local/state" "$scratch/runtime"
chmod 0700 "$scratch/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$scratch/runtime"

# The bus's socket is XDG_RUNTIME_DIR/bus, and a socket's path is at most 107 bytes long.
if [ ${#XDG_RUNTIME_DIR} -gt 100 ]; then
    echo "$0: the scratch folder's path is too long for the test's bus socket: $scratch" >&2
    exit 2
fi
# The daemon is killed when this script ends, however it ends (--pdeathsig), and says its
# address through a pipe once it listens.
mkfifo "$scratch/bus-address"
setpriv --pdeathsig KILL -- dbus-daemon --config-file="$(dirname "$0")/test-session-bus.conf" --nofork \
    --nopidfile --print-address=3 3>"$scratch/bus-address" 2>"$scratch/bus.log" &
bus=$!
trap 'kill $bus 2>/dev/null || true; wait $bus 2>/dev/null || true' EXIT
read -r DBUS_SESSION_BUS_ADDRESS <"$scratch/bus-address" || true
if [ -z "$DBUS_SESSION_BUS_ADDRESS" ]; then
    echo "$0: the test's session bus did not start:" >&2
    cat "$scratch/bus.log" >&2
    exit 2
fi
export DBUS_SESSION_BUS_ADDRESS

status=0
"$@" || status=$?
exit $status
