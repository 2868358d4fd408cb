#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""read-description.py APPLICATION NAME: prints the description of the accessible object
called NAME in the running application APPLICATION, as a screen reader reads it over AT-SPI.
Waits up to twenty seconds for it to appear; fails when it does not."""

import sys
import time

import pyatspi


def find(application, name):
    stack = [application]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.name == name:
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def main():
    application_name, name = sys.argv[1], sys.argv[2]
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == application_name:
                node = find(application, name)
                if node is not None:
                    print(node.description)
                    return 0
        time.sleep(0.5)
    print(f"no accessible {name!r} in {application_name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
