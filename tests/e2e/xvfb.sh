# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shell functions shared by the scripts that drive the editor under a private X server.
# Source this file; the caller defines nothing beforehand and calls stop_xvfb in its trap
# (end_session of session.sh, sourced after this file, does).

fail() {
    echo "FAIL: $*"
    exit 1
}

# require_tools TOOL...: prints SKIPPED and ends the script with 77 (CTest's "skipped") when a
# tool is missing, so a machine without it shows the test as skipped, not passed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed"
            exit 77
        fi
    done
}

# start_xvfb LOGFILE: starts Xvfb on a display that no other server holds, waits until it
# answers, exports DISPLAY and sets xvfb_pid. Ends the script through fail when it cannot.
# Xvfb picks the display itself (-displayfd), so scripts run side by side never race for one.
xvfb_pid=
start_xvfb() {
    local log=$1 numberfile=$1.display display=
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberfile" >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        display=$(head -n 1 "$numberfile" 2>/dev/null)
        [ -n "$display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$log")"
        sleep 0.1
    done
    [ -n "$display" ] || fail "Xvfb named no display within 10 s: $(cat "$log")"
    export DISPLAY=":$display"
    xvfb_answers || fail "Xvfb does not answer on $DISPLAY"
}

xvfb_answers() {
    timeout 5 xdpyinfo >/dev/null 2>&1 || timeout 5 xdotool getdisplaygeometry >/dev/null 2>&1
}

stop_xvfb() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    fi
}
