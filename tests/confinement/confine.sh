#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Orvanta developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a program so that it can change nothing outside a scratch folder, whoever runs it. For the
# tests that drive the real program with random input: its file dialogs reach every file that
# its user may delete or overwrite, and a private HOME does not hold them back.
#   confine.sh --check                 says on stdout how a program would be confined here
#   confine.sh SCRATCH PROGRAM [ARG...]  runs PROGRAM confined to SCRATCH, in place of this script
#
# Run as root, the program runs as nobody, in a mount namespace where everything but its
# scratch folder is read-only; where the machine gives no mount namespace, as nobody alone.
# Run by anyone else, it runs as that user in a user and mount namespace where everything but
# the scratch folder is read-only; without one there is no confinement to be had.
# Exit status of --check: 0 with the read-only mounts, 3 with the unprivileged user alone,
# 77 (a skip, for CTest) when the program cannot be confined, each with a line that says why.
#
# SCRATCH is an empty folder of the caller's, reachable by nobody. The program gets
# SCRATCH/writable/home as HOME and working folder, SCRATCH/writable/runtime (0700) as
# XDG_RUNTIME_DIR and SCRATCH/writable/tmp as TMPDIR, all its own; SCRATCH/writable is all it
# may change. It runs from a copy of itself in SCRATCH/program, so that it starts wherever the
# build is (a clone under /root is out of nobody's reach); the copy is made once per scratch
# folder. Every step is an exec, so the program keeps this script's process id, and nothing is
# written to the error output on the way: the tests read the program's. Hence POSIX sh (dash)
# and not bash, which warns there about a locale that is not installed, and the tests try the
# program under locales that the machine may lack.
set -eu

unprivileged=65534 # nobody and nogroup

# The way this machine lets a program be confined: mounts (as nobody, read-only mounts),
# nobody (as nobody alone), userns (the caller in a user and mount namespace), or none, with
# the reason in $why.
choose_mode() {
    why=
    if [ "$(id -u)" -eq 0 ]; then
        if ! setpriv --reuid=$unprivileged --regid=$unprivileged --clear-groups true 2>/dev/null; then
            mode=none why="cannot switch to the unprivileged user $unprivileged with setpriv"
        elif why=$(unshare --mount true 2>&1); then
            mode=mounts
        else
            mode=nobody why="no mount namespace (unshare --mount: $why)"
        fi
    elif why=$(unshare --user --map-root-user --mount true 2>&1); then
        mode=userns
    else
        mode=none why="not root, and no user and mount namespace (unshare --user --map-root-user --mount: $why)"
    fi
}

# Inside the new mount namespace: the writable folder becomes a mount of its own, then every
# other mount point is remounted read-only, keeping the flags it has (a user namespace may not
# drop them), and the result is checked before anything runs.
make_read_only() {
    mount -n --bind "$1" "$1"
    mounts=$(cat /proc/self/mountinfo)
    printf '%s\n' "$mounts" | while read -r id parent device root point flags rest; do
        point=$(printf '%b' "$point")
        [ "$point" != "$1" ] || continue
        case ,$flags, in *,ro,*) continue ;; esac
        remount=remount,bind,ro
        for flag in $(printf '%s' "$flags" | tr ',' ' '); do
            [ "$flag" = rw ] || remount=$remount,$flag
        done
        mount -n -o "$remount" "$point"
    done
    # The last line of a mount point is the mount on top, the one that paths reach.
    awk '{ writable[$5] = $6 !~ /(^|,)ro(,|$)/ } END { for (point in writable) print writable[point], point }' \
        /proc/self/mountinfo | while read -r writable point; do
        point=$(printf '%b' "$point")
        if [ "$point" = "$1" ]; then
            [ "$writable" = 1 ] || { echo "confine.sh: $point did not stay writable" >&2; exit 125; }
        elif [ "$writable" = 1 ]; then
            echo "confine.sh: $point is still writable" >&2
            exit 125
        fi
    done
}

if [ "${1:-}" = --inside ]; then
    # Called through unshare, in the new namespaces: $2 is the mode, $3 the writable folder.
    mode=$2 writable=$3
    shift 3
    make_read_only "$writable"
    cd "$HOME"
    if [ "$mode" = mounts ]; then
        exec setpriv --reuid=$unprivileged --regid=$unprivileged --clear-groups --inh-caps=-all \
            --bounding-set=-all --no-new-privs -- "$@"
    fi
    # Root of the user namespace only, which is the caller outside it: without capabilities it
    # can mount nothing back.
    exec setpriv --inh-caps=-all --bounding-set=-all --no-new-privs -- "$@"
fi

if [ "${1:-}" = --check ]; then
    choose_mode
    if [ "$mode" = none ]; then
        echo "the program cannot be confined: $why"
        exit 77
    fi
    # A real run of a probe: it must write in its home and nowhere else, and reach the display.
    probe=$(mktemp -d)
    trap 'rm -rf "$probe"' EXIT
    mkdir "$probe/scratch" "$probe/outside"
    # With read-only mounts, even a folder that anyone may write in is out of reach.
    [ "$mode" = nobody ] || chmod 0777 "$probe/outside"
    chmod 0755 "$probe"
    # shellcheck disable=SC2016 # expanded by the probe's shell
    if ! failure=$("$0" "$probe/scratch" sh -c '
            touch "$HOME/probe" || { echo "it cannot write in its own home"; exit 1; }
            if touch "$1/probe" 2>/dev/null; then echo "it could write outside its scratch folder"; exit 1; fi
            if [ -n "${DISPLAY:-}" ] && ! xprop -root -len 0 _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1; then
                echo "it cannot reach the display $DISPLAY"; exit 1
            fi' sh "$probe/outside" 2>&1); then
        echo "the program cannot be confined: a probe run so: $(printf '%s' "$failure" | tr '\n' ' ')"
        exit 77
    fi
    case $mode in
    mounts) echo "as nobody, in a mount namespace where all but its scratch folder is read-only"
            exit 0 ;;
    nobody) echo "as nobody alone: $why"
            exit 3 ;;
    userns) echo "as $(id -un), in a user and mount namespace where all but its scratch folder is read-only"
            exit 0 ;;
    esac
fi

if [ $# -lt 2 ]; then
    echo "usage: $0 --check | $0 SCRATCH PROGRAM [ARG...]" >&2
    exit 2
fi
scratch=$(realpath "$1")
program=$(command -v "$2")
shift 2
choose_mode
if [ "$mode" = none ]; then
    echo "confine.sh: no confinement to be had: $why" >&2
    exit 125
fi

writable=$scratch/writable
copy=$scratch/program/$(basename "$program")
if [ ! -e "$copy" ]; then
    mkdir -p "$scratch/program" "$writable/home" "$writable/runtime" "$writable/tmp"
    cp "$program" "$copy"
    chmod 0755 "$scratch" "$scratch/program" "$copy"
    chmod 0700 "$writable" "$writable/runtime"
    # The program may change its own folder and nothing of the copy it runs from.
    [ "$mode" = userns ] || chown -R $unprivileged:$unprivileged "$writable"
fi
export HOME=$writable/home XDG_RUNTIME_DIR=$writable/runtime TMPDIR=$writable/tmp
case $mode in
mounts) exec unshare --mount --propagation private -- "$0" --inside mounts "$writable" "$copy" "$@" ;;
userns) exec unshare --user --map-root-user --mount --propagation private -- "$0" --inside userns "$writable" "$copy" "$@" ;;
nobody) cd "$HOME"
        exec setpriv --reuid=$unprivileged --regid=$unprivileged --clear-groups --inh-caps=-all \
            --bounding-set=-all --no-new-privs -- "$copy" "$@" ;;
esac
