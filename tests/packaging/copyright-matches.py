#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks that debian/copyright says of every file of the sources what their REUSE data says.

The REUSE data are the files' SPDX lines and .reuse/dep5, as `reuse spdx` reports them; in
debian/copyright the last Files paragraph whose pattern matches a file is the one that holds
for it (a `*` matching a slash too), and its licence names are Debian's short names.
    tests/packaging/copyright-matches.py SOURCE-DIR
"""

import fnmatch
import re
import subprocess
import sys
from pathlib import Path

# The SPDX identifiers the sources use, and Debian's short names for them.
DEBIAN_NAMES = {"GPL-3.0-or-later": "GPL-3+", "FSFAP": "FSFAP"}
# What stands before the holder in a copyright line; spelt in two parts, so that REUSE does not
# take this line for one of this file's own.
COPYRIGHT_PREFIX = re.compile("^(SPDX-" + r"FileCopyrightText:|Copyright)\s*")


def paragraphs(text):
    """The paragraphs of a deb822 file, each a dict of its fields' values."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1].isspace() and name:
                fields[name] += "\n" + line.strip()
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def reuse_data(root):
    """Each file's licences and copyright holders, as `reuse spdx` says them."""
    report = subprocess.run(["reuse", "--root", str(root), "spdx"], check=True, capture_output=True, text=True).stdout
    files, current = {}, None
    for line in report.splitlines():
        if line.startswith("FileName: "):
            current = line.removeprefix("FileName: ").removeprefix("./")
            files[current] = (set(), set())
        elif current and line.startswith("LicenseInfoInFile: "):
            files[current][0].add(line.removeprefix("LicenseInfoInFile: "))
        elif current and line.startswith("FileCopyrightText: "):
            for text in re.findall(r"<text>(.*?)</text>", line, re.S):
                for holder in text.splitlines():
                    files[current][1].add(COPYRIGHT_PREFIX.sub("", holder).strip())
    return files


def main():
    root = Path(sys.argv[1])
    stanzas = paragraphs((root / "debian/copyright").read_text(encoding="utf-8"))
    header, rules = stanzas[0], [s for s in stanzas if "Files" in s]
    texts = {s["License"].split("\n")[0] for s in stanzas if "License" in s and "Files" not in s}
    problems = []
    if not header.get("Format", "").startswith("https://www.debian.org/doc/packaging-manuals/copyright-format/1.0"):
        problems.append("debian/copyright is not in the machine-readable format 1.0")
    for rule in rules:
        if rule["License"] not in texts:
            problems.append(f"debian/copyright names the licence {rule['License']} without its text")

    files = reuse_data(root)
    for path, (licences, holders) in sorted(files.items()):
        matching = [r for r in rules if any(fnmatch.fnmatchcase(path, p) for p in r["Files"].split())]
        if not matching:
            problems.append(f"{path}: no Files paragraph of debian/copyright matches it")
            continue
        rule = matching[-1]
        wanted = {DEBIAN_NAMES.get(licence, licence) for licence in licences}
        if {rule["License"]} != wanted:
            problems.append(f"{path}: debian/copyright says {rule['License']}, its REUSE data {' and '.join(sorted(wanted))}")
        said = {line.strip() for line in rule["Copyright"].splitlines()}
        if holders != said:
            problems.append(f"{path}: debian/copyright gives the holders {'; '.join(sorted(said))}, "
                            f"its REUSE data {'; '.join(sorted(holders))}")

    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"debian/copyright says of each of the {len(files)} files what its REUSE data says.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
