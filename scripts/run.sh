#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and starts Orvanta. On a desktop it opens its windows there; without a display
# it starts in a private X server, and says which display that is and how to look at it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
"$root/scripts/configure.sh" program "$root/build"
cmake --build "$root/build" --target orvanta
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display here: Orvanta runs in a private X server (Xvfb) instead." >&2
    "$root/scripts/setup.sh" --tests
    exec "$root/scripts/with-x-server.sh" --announce "$root/build/app/orvanta" "$@"
fi
exec "$root/build/app/orvanta" "$@"
