#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package from a copy of the sources, as a packager would, and checks it: a
# build without a warning of the compiler or of dpkg's tools; lintian without an error or a
# warning (its informational tags are printed); the package unpacked into a scratch root, whose
# programs answer --version and draw the sample; and in the package exactly the files that
# cmake --install puts into a prefix, but for the documents that Debian keeps its own way.
# The tests have run before, so the package is built with nocheck. Nothing is installed into
# the system: everything happens in SCRATCH-DIR, which is emptied first and keeps the package.
# Where the packaging tools are missing, it says so and checks nothing.
#   tests/packaging/debian-package.sh SOURCE-DIR SCRATCH-DIR [JOBS]
set -euo pipefail
root=$1
scratch=$2
jobs=${3:-$(nproc)}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

missing=()
for tool in dpkg-buildpackage:dpkg-dev dh:debhelper lintian:lintian; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "The Debian package is not built: it needs ${missing[*]} (scripts/setup.sh --tests installs them)."
    exit 0
fi

version=$(sed -n 's/^project(Orvanta VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no version in project() of CMakeLists.txt"
rm -rf "$scratch"
source=$scratch/orvanta-$version
mkdir -p "$source"

# The sources as they are, changes not yet committed included, without the build folders.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf -) | tar -xf - -C "$source"
else
    (cd "$root" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$source"
fi

echo "Building the package in $scratch (the build's output in $scratch/build.log)"
(cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" dpkg-buildpackage -us -uc -b -Pnocheck) \
    >"$scratch/build.log" 2>&1 || fail "dpkg-buildpackage fails:
$(tail -n 40 "$scratch/build.log")"
warnings=$(grep -E ': warning: |^CMake Warning' "$scratch/build.log" || true)
[ -z "$warnings" ] || fail "the package's build warns:
$warnings"

revision=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
[ "${revision%-*}" = "$version" ] ||
    fail "debian/changelog is of version $revision, CMakeLists.txt of $version"
architecture=$(dpkg --print-architecture)
deb=$scratch/orvanta_${revision}_$architecture.deb
changes=$scratch/orvanta_${revision}_$architecture.changes
[ -f "$deb" ] || fail "dpkg-buildpackage made no ${deb##*/}"

# Every tag is printed, the informational and the overridden ones too; an error or a warning
# that no override explains fails. lintian's own --fail-on counts the overridden tags too once
# they are shown, so the verdict is read from its lines (E: and W:; O: is overridden).
lintian --fail-on none --display-info --show-overrides "$changes" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian cannot check the package:
$(cat "$scratch/lintian.log")"
! grep -q '^[EW]: ' "$scratch/lintian.log" || fail "lintian has errors or warnings:
$(cat "$scratch/lintian.log")"
if grep -q '^[A-Z]: ' "$scratch/lintian.log"; then
    echo "lintian's remarks (no error, no warning but those overridden, with their reasons):"
    grep '^[A-Z]: ' "$scratch/lintian.log"
else
    echo "lintian has no remark."
fi

# The package in a scratch root, its programs run from there.
system=$scratch/root
dpkg -x "$deb" "$system"
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
answer=$("${nodisplay[@]}" "$system/usr/bin/orvanta-render" --version) || fail "the packaged orvanta-render --version fails"
[ "$answer" = "orvanta-render $version" ] || fail "the packaged orvanta-render --version says '$answer'"
answer=$("${nodisplay[@]}" "$system/usr/bin/orvanta" --version) || fail "the packaged orvanta --version fails"
[ "$answer" = "orvanta $version" ] || fail "the packaged orvanta --version says '$answer'"
"${nodisplay[@]}" "$system/usr/bin/orvanta-render" --sample -o "$scratch/sample.png" ||
    fail "the packaged orvanta-render cannot draw the sample"
[ "$(od -An -tx1 -N8 "$scratch/sample.png" | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "the packaged orvanta-render's sample is no PNG file"
# A vector file comes from the module in the package's libexec/orvanta, found beside the program.
"${nodisplay[@]}" "$system/usr/bin/orvanta-render" --sample -o "$scratch/sample.svg" ||
    fail "the packaged orvanta-render cannot draw the sample as SVG"
grep -q "<svg" "$scratch/sample.svg" || fail "the packaged orvanta-render's SVG file is no SVG"

# The package's files against what cmake --install puts into a prefix from the same build. Debian
# compresses the manual pages, keeps its own copyright and changelog in place of LICENSE, and
# the package's lintian overrides, whose reasons stand beside them.
build=$source/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
installed=$(cd "$scratch/prefix" && find . -type f -o -type l | sed 's|^\./||' |
    grep -vx 'share/doc/orvanta/LICENSE' | LC_ALL=C sort)
packaged=$(cd "$system/usr" && find . -type f -o -type l | sed 's|^\./||' |
    grep -vxE 'share/doc/orvanta/(copyright|changelog\.Debian\.gz)|share/lintian/overrides/orvanta' | sed -E 's|^(share/man/.*)\.gz$|\1|' |
    LC_ALL=C sort)
[ "$installed" = "$packaged" ] || fail "the package's files are not those cmake --install puts there:
$(diff <(echo "$installed") <(echo "$packaged"))"
[ -z "$(cd "$system" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "the package has files outside /usr"

echo "The package ${deb##*/} is built, clean for lintian, runs from a scratch root and holds $(wc -l <<<"$packaged") files."
