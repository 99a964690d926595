#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built editor started beside a lang.sel that is no plain file, under a private X server
# and a time limit: with a pipe and with a folder of that name the start neither waits nor
# breaks, the language window comes as for a missing file, the choice brings the error box
# of a language file that cannot be written and then the main window, and lang.sel stays
# what it was.
# Usage: langsel_e2e.sh PATH_TO_zofograf
set -u
exe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh" || exit 1
require_tools Xvfb xdotool

[ -x "$exe" ] || fail "no program at $exe"

work=$(mktemp -d)
mkdir "$work/runtime"
chmod 700 "$work/runtime"

app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work/xvfb.log"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime HOME=$work
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

# wait_window REGEX WHAT: waits up to 10 s for a shown window whose title matches.
win=
wait_window() {
    win=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$win" ] || fail "$2 did not appear; program output: $(cat "$work"/app*.log 2>/dev/null)"
}

for kind in pipe folder; do
    echo "== lang.sel is a $kind"
    prog=$work/$kind
    mkdir "$prog"
    # The program keeps lang.sel beside its executable: a copy in a folder of its own.
    cp "$exe" "$prog/zofograf"
    if [ "$kind" = pipe ]; then
        mkfifo "$prog/lang.sel"
    else
        mkdir "$prog/lang.sel"
    fi
    # The time limit ends a start that waits on the pipe, and the test fails then.
    timeout 60 "$prog/zofograf" >"$work/app-$kind.log" 2>&1 &
    app_pid=$!
    wait_window '^Z\.O\.F\.$' "the language window"
    timeout 5 xdotool windowfocus --sync "$win" || fail "the language window takes no focus"
    timeout 5 xdotool key Return || fail "xdotool key Return"
    echo "ok: the language window came and took Enter (German)"
    # The switch cannot write the file: its error box, then the main window.
    wait_window '^Z\.O\.F\.$' "the error box of the language file"
    timeout 5 xdotool windowfocus --sync "$win" || fail "the error box takes no focus"
    timeout 5 xdotool key Return || fail "xdotool key Return"
    wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
    echo "ok: the error box came and the main window after it"
    if [ "$kind" = pipe ]; then
        [ -p "$prog/lang.sel" ] || fail "lang.sel is no longer a pipe"
    else
        [ -d "$prog/lang.sel" ] || fail "lang.sel is no longer a folder"
    fi
    echo "ok: lang.sel is still a $kind"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
done
echo "PASS"
