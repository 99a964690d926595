#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The step history in the real editor under a private X server: a list opened from the command
# line, an entry picked, a pixel drawn, the icon inverted, applied, an entry deleted in the
# browser; then Ctrl+Z steps back through all of it, and the list saved under a new name holds
# exactly the bytes of the file it came from.
# Usage: history_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool xwininfo

[ -x "$exe" ] || fail "no program at $exe"

new_work
copy_program "$exe" 1
start_xvfb "$work/xvfb.log"
export_session
export XDG_CONFIG_HOME=$work/config

mkdir "$work/files"
printf '#aEins=0102040810204080\r\n#aZwei=FF00FF00FF00FF00\r\n#aDrei=00000000000000FF\r\n' \
    >"$work/files/liste.txt"

start_app 1 "$prog/zofograf" "$work/files/liste.txt"
wait_window '^Icons der geladenen DATEBK3-Datei$' "the browser of the opened list"
focus "$win"
press Right Return  # the frame starts on the first entry: Zwei
wait_gone '^Icons der geladenen DATEBK3-Datei$' "the browser"
wait_window '^Z\.O\.F\. - liste\.txt$' "the main window"
main=$win
main_geometry "$main"
client_origin "$main"

# Draw a pixel, invert the icon with I, apply with Ctrl+U.
click_at $((X + 232 - 32 * 0 + 16)) $((Y + menubar + 100 + 32 * 7 + 16))
press i
press ctrl+u
echo "ok: drew, inverted and applied"

# The browser: its frame stands on Zwei; Delete asks, Return answers Yes, Escape closes.
click_at $((X + 3090 / 15 + 15)) $((Y + menubar + 60 / 15 + 15))  # cmdBrowser
wait_window '^Icons der geladenen DATEBK3-Datei$' "the browser"
browser=$win
focus "$browser"
press Delete
wait_other_window '^Z\.O\.F\.$' "$main" "the delete question"
focus "$win"
press Return
wait_gone '^Z\.O\.F\.$' "the delete question"
focus "$browser"
press Escape
wait_gone '^Icons der geladenen DATEBK3-Datei$' "the browser"
echo "ok: deleted Zwei in the browser"

# Back through all of it, and once more than there are steps.
focus "$main"
for _ in 1 2 3 4 5; do
    press ctrl+z
    sleep 0.2
done

focus "$main"
press ctrl+s
wait_window '^Z\.O\.F\. Speichern einer DATEBK3-Datei$' "the save dialog"
focus "$win"
sleep 0.3
press ctrl+a
timeout 10 xdotool type --delay 30 "$work/files/neu.txt" || fail "cannot type the name"
press Return
wait_gone '^Z\.O\.F\. Speichern einer DATEBK3-Datei$' "the save dialog"
wait_title "$main" "Z.O.F. - neu.txt"
cmp "$work/files/liste.txt" "$work/files/neu.txt" ||
    fail "the list saved after stepping back holds $(od -c "$work/files/neu.txt")"
echo "ok: after stepping back the saved list is the opened one, byte for byte"

# Nothing is unsaved: closing asks nothing.
focus "$main"
menu_choice alt+d b "the Datei menu"
wait_exit '^Z\.O\.F\.?$'
echo PASSED
