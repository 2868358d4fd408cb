#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every test of a build runs in a session of its own (tests/test-session.sh), and the program
that an end-to-end test starts reaches no bus but its test's: no dbus-launch is run, which
libdbus autolaunches when no bus is named, and no bus daemon outlives the test. This holds on
a machine without dbus-x11 as much as with it: the attempt to run dbus-launch is seen either way.
    tests/test-sessions.py BUILD-DIR SCRATCH END-TO-END-TEST
"""

import json
import os
import re
import subprocess
import sys

build, scratch, probe = sys.argv[1:4]
failures = []

listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                         capture_output=True, text=True).stdout
tests = json.loads(listing)["tests"]
if not tests:
    sys.exit(f"{build} holds no test")


def environment_of(test):
    for prop in test.get("properties", []):
        if prop["name"] == "ENVIRONMENT":
            return dict(item.split("=", 1) for item in prop["value"])
    return {}


for test in tests:
    command = test.get("command", [])
    if not command or (os.path.basename(command[0]) != "test-session.sh"
                       and "DBUS_SESSION_BUS_ADDRESS" not in environment_of(test)):
        failures.append(f"{test['name']} runs without a session of its own: {' '.join(command)}")

chosen = [test for test in tests if test["name"] == probe]
if len(chosen) != 1:
    sys.exit(f"no test {probe} in {build}")
test = chosen[0]
command = list(test["command"])
# In this test's scratch folder, not the probed test's, which may be running beside it.
if os.path.basename(command[0]) == "test-session.sh":
    command[1] = os.path.join(scratch, "session")
os.makedirs(scratch, exist_ok=True)
log = os.path.join(scratch, "execve.log")
environment = dict(os.environ)
environment.update(environment_of(test))
# The test itself runs with the bus of this one's session: the one it is given must be its own.
environment.pop("DBUS_SESSION_BUS_ADDRESS", None)
run = subprocess.run(["strace", "-f", "-qq", "--seccomp-bpf", "-e", "trace=execve", "-e", "signal=none",
                      "-o", log] + command, env=environment, capture_output=True, text=True)

with open(log, encoding="utf-8", errors="replace") as lines:
    started = [line.rstrip() for line in lines if re.search(r'execve\("[^"]*"', line)]
# What is checked is what the program did as it ran: the probed test's own verdict, which a
# loaded machine may upset under strace, is only told.
program = environment.get("ORVANTA_EXECUTABLE", "")
if not program or not any(f'execve("{program}"' in line and line.endswith("= 0") for line in started):
    failures.append(f"{probe} did not start the program {program}:\n{run.stdout}{run.stderr}")
elif run.returncode != 0:
    print(f"{probe} failed under strace ({run.returncode}), which is not this test's concern:\n{run.stdout}")
launched = [line for line in started if re.search(r'execve\("[^"]*/dbus-launch"', line)]
failures += [f"{probe} ran dbus-launch: {line}" for line in launched]
daemons = [int(line.split()[0]) for line in started if re.search(r'execve\("[^"]*/dbus-daemon".* = 0$', line)]
if not daemons:
    failures.append(f"{probe} started no bus of its own")
for pid in daemons:
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
            if b"dbus-daemon" in cmdline.read():
                failures.append(f"the bus daemon {pid} of {probe} outlived it")
    except FileNotFoundError:
        pass

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
