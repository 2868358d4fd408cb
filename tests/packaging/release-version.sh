#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version is set once, in project() of CMakeLists.txt, and the programs, the metadata and
# the manual pages take it from there (the install test checks them); the Debian package's
# changelog and the news cannot, so they are checked against it here: the changelog's latest
# entry is of that version, and the news begin with it, on the day of the release.
#   tests/packaging/release-version.sh SOURCE-DIR VERSION RELEASE-DATE
set -euo pipefail
root=$1
version=$2
date=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

entry=$(head -n 1 "$root/debian/changelog")
[[ $entry =~ ^orvanta\ \(([^\)]*)\) ]] || fail "debian/changelog does not begin with an entry of orvanta: $entry"
revision=${BASH_REMATCH[1]}
[ "${revision%-*}" = "$version" ] || fail "debian/changelog's latest entry is of $revision, CMakeLists.txt says $version"

heading=$(grep -m 1 '^## ' "$root/NEWS.md" || true)
[ "$heading" = "## $version ($date)" ] || fail "NEWS.md begins with '$heading', not '## $version ($date)'"

echo "debian/changelog ($revision) and NEWS.md are of version $version."
