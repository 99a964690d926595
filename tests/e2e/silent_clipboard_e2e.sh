#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A clipboard whose holder has stopped answering (xclip, sent SIGSTOP) under a private X
# server: Paste (Ctrl+V), reading the list from the clipboard (the Edit menu) and Paste image
# (the grid's context menu) each show their failure box within 3 s; the editor changed nothing
# and still answers; once the holder is gone the clipboard works again. (The box's text is
# checked letter by letter by the commands' tests.)
# Usage: silent_clipboard_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
require_tools Xvfb xdotool xclip
[ -x "$exe" ] || fail "no program at $exe"

holder_pid=
# end_holder: lets the stopped holder go on and ends it.
end_holder() {
    if [ -n "$holder_pid" ]; then
        kill -CONT "$holder_pid" 2>/dev/null || true
        kill "$holder_pid" 2>/dev/null || true
        wait "$holder_pid" 2>/dev/null || true
        holder_pid=
    fi
}
new_work
trap 'end_holder; end_session' EXIT
copy_program "$exe" 2 # English
start_xvfb "$work/xvfb.log"
export_session

main_title='^Z\.O\.F\. - Zofograf$'
box_title='^Z\.O\.F\.$'

start_app 1 "$prog/zofograf"
wait_window "$main_title" "the main window"
main=$win
main_geometry "$main"

# xclip holds a code line in the foreground (-quiet) and is stopped once it has answered.
printf %s 0123456789ABCDEF | xclip -selection clipboard -quiet >"$work/xclip.log" 2>&1 &
holder_pid=$!
for _ in $(seq 1 50); do
    [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = 0123456789ABCDEF ] && break
    sleep 0.1
done
[ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = 0123456789ABCDEF ] ||
    fail "xclip does not hold the clipboard: $(cat "$work/xclip.log")"
kill -STOP "$holder_pid"
if timeout 1 xclip -o -selection clipboard >/dev/null 2>&1; then
    fail "the stopped xclip still answers"
fi
echo "ok: xclip holds the clipboard and no longer answers"

# wait_more_windows COUNT WHAT: waits until the program shows more than COUNT windows (a menu
# has opened).
wait_more_windows() {
    for _ in $(seq 1 100); do
        [ "$(shown_windows)" -gt "$1" ] && return 0
        sleep 0.05
    done
    fail "$2 did not open"
}

# expect_box_since START WHAT: the failure box is shown within 3 s of START (date +%s%N, taken
# just before the key that runs the command), titled "Z.O.F." as the failure boxes are, and goes
# with Return.
expect_box_since() {
    local start=$1 box='' ms
    while [ -z "$box" ]; do
        box=$(visible_window "$box_title")
        ms=$((($(date +%s%N) - start) / 1000000))
        [ -n "$box" ] || [ "$ms" -le 3000 ] || fail "$2: no box within 3 s"
        [ -n "$box" ] || sleep 0.05
    done
    echo "ok: $2 shows its box after $ms ms"
    focus "$box"
    press Return
    wait_gone "$box_title" "the box of $2"
}

# 1. Paste.
focus "$main"
start=$(date +%s%N)
press ctrl+v
expect_box_since "$start" "Paste"

# 2. The list from the clipboard: Edit > Insert DATEBK3 file from Clipboard.
focus "$main"
before=$(shown_windows)
press alt+e
wait_more_windows "$before" "the Edit menu"
start=$(date +%s%N)
press i
expect_box_since "$start" "reading the list from the clipboard"

# 3. Paste image, from the grid's context menu: its fifth entry from the end (after it come
# Load image, Save as image, Describe the icon and "As on the handheld").
pixel_x=$((X + 232 - 32 * 7 + 16))
pixel_y=$((Y + menubar + 100 + 16))
focus "$main"
before=$(shown_windows)
timeout 5 xdotool mousemove --sync "$pixel_x" "$pixel_y" click 3 || fail "cannot right-click the grid"
wait_more_windows "$before" "the grid's context menu"
press Up Up Up Up Up
start=$(date +%s%N)
press Return
expect_box_since "$start" "Paste image"

# The editor answers at once and changed nothing: Copy puts the empty icon on the clipboard
# (the application now holds it, the stopped xclip no longer does), the title names no list.
focus "$main"
press ctrl+c
ok=
for _ in $(seq 1 10); do
    if [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = 0000000000000000 ]; then
        ok=1
        break
    fi
    sleep 0.2
done
[ -n "$ok" ] || fail "Copy after the failures did not put the unchanged icon on the clipboard"
wait_title "$main" "Z.O.F. - Zofograf"
echo "ok: the editor answers and shows the icon and title it had"
end_holder

# With an answering holder again, Paste draws its code line.
code=8142241818244281
printf %s "$code" | timeout 5 xclip -selection clipboard >/dev/null 2>&1 ||
    fail "xclip cannot take the clipboard"
focus "$main"
press ctrl+v
sleep 0.3
[ -z "$(visible_window "$box_title")" ] || fail "Paste from an answering holder showed a box"
press ctrl+c
ok=
for _ in $(seq 1 10); do
    if [ "$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)" = "$code" ]; then
        ok=1
        break
    fi
    sleep 0.2
done
[ -n "$ok" ] || fail "Paste from an answering holder did not draw $code"
echo "ok: Paste reads an answering holder again"
echo PASSED
