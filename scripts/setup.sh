#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes sure the Debian packages that Orvanta needs are installed.
#   scripts/setup.sh          what building and running the program needs
#   scripts/setup.sh --tests  that, and what the tests, benchmarks and fuzzer need too
# As root, missing packages are installed with apt-get; otherwise the exact command to run is
# printed and the script fails. When everything is there, it only checks and is quick.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
          zlib1g-dev libgl-dev fonts-liberation pkgconf
          libgif-dev libwebp-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev)
if [ "${1:-}" = "--tests" ]; then
    packages+=(clang-format
               xvfb xdotool openbox x11-utils pkgconf libxcb1-dev libbenchmark-dev clang libclang-rt-14-dev
               desktop-file-utils appstream man-db binutils reuse poppler-utils xclip pngcheck dbus at-spi2-core
               python3-pyatspi tesseract-ocr tesseract-ocr-eng shared-mime-info libglib2.0-bin
               ffmpeg gifsicle webp python3-pil python3-matplotlib strace
               build-essential debhelper dpkg-dev lintian)
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Orvanta needs these Debian packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
echo "Installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
