#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a fresh prefix, as a packager would, and checks what lands there:
# exactly the expected files; a desktop entry and AppStream metadata that their validators pass
# without a remark; one version in the program, the metadata and the manual page; a manual page
# without warnings; icons of the sizes their folders name; a program that answers --version
# without a display; and no RUNPATH or RPATH in it. The type of the files of plots is made
# known to shared-mime-info in the prefix, and a file named *.orvanta is then of that type.
# The command-line renderer orvanta-render is checked the same way.
#   tests/packaging/install.sh BUILD-DIR VERSION
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=io.github.orvanta.Orvanta

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
need() { # need COMMAND PACKAGE
    command -v "$1" >/dev/null || fail "$1 is missing: scripts/setup.sh --tests installs it (package $2)"
}
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need man man-db
need readelf binutils
need update-mime-database shared-mime-info
need gio libglib2.0-bin

cmake --install "$build" --prefix "$prefix" >/dev/null

sizes=(16 24 32 48 64 128 256)
expected=(bin/orvanta share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg
          share/doc/orvanta/LICENSE share/man/man1/orvanta.1 share/metainfo/$id.metainfo.xml)
expected+=(bin/orvanta-render libexec/orvanta/orvanta-render-vectors.so share/man/man1/orvanta-render.1)
expected+=(share/man/it/man1/orvanta.1 share/man/it/man1/orvanta-render.1 share/mime/packages/$id.xml)
# The renderer's films and the films' encoders, modules loaded only when a film is written.
expected+=(libexec/orvanta/orvanta-render-films.so libexec/orvanta/orvanta-movie-encoders.so)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$installed" = "$wanted" ] || fail "the installed files are not the expected ones:
$(diff <(echo "$wanted") <(echo "$installed"))"

remarks=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1) ||
    fail "desktop-file-validate: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate has remarks: $remarks"

metainfo=$prefix/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate fails"
# The whole tree too: the metadata's desktop entry and icon, found where it says they are.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree fails"

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orvanta" --version) ||
    fail "the installed orvanta --version fails without a display"
[ "$answer" = "orvanta $version" ] || fail "orvanta --version says '$answer', not 'orvanta $version'"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
# A software centre offers the program for each command it provides: every installed one.
for binary in "$prefix"/bin/*; do
    grep -q "<binary>${binary##*/}</binary>" "$metainfo" ||
        fail "the metadata's <provides> does not name the installed ${binary##*/}"
done
grep -q "^\.TH ORVANTA 1 .* \"Orvanta $version\"" "$prefix/share/man/man1/orvanta.1" ||
    fail "the manual page is not of version $version"

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/orvanta.1" 2>&1 >/dev/null) ||
    fail "man cannot show the manual page: $warnings"
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orvanta-render" --version) ||
    fail "the installed orvanta-render --version fails without a display"
[ "$answer" = "orvanta-render $version" ] ||
    fail "orvanta-render --version says '$answer', not 'orvanta-render $version'"
# Its vector files come from the library installed beside it, found from where the program is.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orvanta-render" --sample -o "$prefix/x.svg" ||
    fail "the installed orvanta-render cannot write an SVG file"
grep -q "<svg" "$prefix/x.svg" || fail "the installed orvanta-render writes no SVG file"
rm "$prefix/x.svg"
grep -q "^\.TH ORVANTA-RENDER 1 .* \"Orvanta $version\"" "$prefix/share/man/man1/orvanta-render.1" ||
    fail "the manual page of orvanta-render is not of version $version"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/orvanta-render.1" 2>&1 >/dev/null) ||
    fail "man cannot show the manual page of orvanta-render: $warnings"
[ -z "$warnings" ] || fail "the manual page of orvanta-render has warnings: $warnings"

# Each manual page points to the other command's, and the program's tells what it does beyond
# its windows: the animation and the picture's ways out, the only files it writes.
for pair in "orvanta orvanta-render" "orvanta-render orvanta"; do
    page=${pair%% *}
    other=${pair#* }
    LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/$page.1" 2>/dev/null |
        sed -n '/^SEE ALSO/,$p' | grep -q "$other(1)" || fail "the manual page of $page has no SEE ALSO $other(1)"
done
text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$prefix/share/man/man1/orvanta.1" 2>/dev/null)
for words in F5 "Copia immagine" "Salva immagine" "Stampa" "Ctrl+S" "FILES"; do
    grep -qF "$words" <<<"$text" || fail "the manual page of orvanta does not mention $words"
done
# The Italian pages, of the same version, shown by man without a warning.
for page in orvanta orvanta-render; do
    file=$prefix/share/man/it/man1/$page.1
    grep -q "^\.TH ${page^^} 1 .* \"Orvanta $version\"" "$file" || fail "the Italian page of $page is not of version $version"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null) ||
        fail "man cannot show the Italian page of $page: $warnings"
    [ -z "$warnings" ] || fail "the Italian page of $page has warnings: $warnings"
done
grep -qx 'MimeType=application/x-orvanta;' "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry names no MimeType application/x-orvanta"
grep -qx 'Exec=orvanta %f' "$prefix/share/applications/$id.desktop" ||
    fail "the desktop entry does not pass the file to orvanta"
grep -q '<mediatype>application/x-orvanta</mediatype>' "$metainfo" || fail "the metadata provides no mediatype"
# After the list of files: the database that update-mime-database makes is not installed.
update-mime-database "$prefix/share/mime" || fail "update-mime-database refuses the type"
printf '{"format": "orvanta-plots", "version": 1, "decimalSeparator": ".", "plots": []}\n' >"$prefix/sample.orvanta"
type=$(XDG_DATA_DIRS=$prefix/share XDG_DATA_HOME=$prefix/none gio info -a standard::content-type \
    "$prefix/sample.orvanta" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-orvanta ] || fail "a file of plots is of type '$type', not application/x-orvanta"

# The installed renderer finds its modules; a still picture loads neither the films' module nor the encoders' libraries.
scratch=$(mktemp -d)
trap 'rm -rf "$prefix" "$scratch"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/orvanta-render" --sample --animate --size 64x36 \
    --fps 5 -o "$scratch/moto.gif" 2>/dev/null || fail "the installed orvanta-render writes no GIF"
[ "$(head -c 6 "$scratch/moto.gif")" = "GIF89a" ] || fail "the installed orvanta-render's GIF is no GIF"
loaded=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_DEBUG=files "$prefix/bin/orvanta-render" --sample \
    -o "$scratch/still.png" 2>&1 | grep -oE 'file=[^ ]*(gif|webp|avcodec|avformat|swscale|movie-encoders|render-films)[^ ]*' || true)
[ -z "$loaded" ] || fail "a still picture loads the encoders: $loaded"

for size in "${sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    # A PNG file's width and height are the two big-endian 32-bit numbers from byte 16 on.
    read -r -a header < <(od -An -tu1 -j16 -N8 "$icon")
    width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
    height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
    [ "${width}x$height" = "${size}x$size" ] || fail "the ${size}x$size icon is ${width}x$height"
done

paths=$(readelf -d "$prefix/bin/orvanta" | grep -E 'RUNPATH|RPATH' || true)
[ -z "$paths" ] || fail "the installed program has a search path for libraries: $paths"
paths=$(readelf -d "$prefix/bin/orvanta-render" | grep -E 'RUNPATH|RPATH' || true)
[ -z "$paths" ] || fail "the installed orvanta-render has a search path for libraries: $paths"
paths=$(readelf -d "$prefix/libexec/orvanta/orvanta-render-vectors.so" | grep -E 'RUNPATH|RPATH' || true)
[ -z "$paths" ] || fail "the installed library of vector files has a search path for libraries: $paths"
for module in orvanta-render-films orvanta-movie-encoders; do
    paths=$(readelf -d "$prefix/libexec/orvanta/$module.so" | grep -E 'RUNPATH|RPATH' || true)
    [ -z "$paths" ] || fail "the installed module $module has a search path for libraries: $paths"
done

echo "Installed and checked: ${#expected[@]} files, version $version."
