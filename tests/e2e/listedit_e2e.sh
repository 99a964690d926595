#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a DATEBK3 list from nothing in the real editor under a private X server: three icons
# drawn, named and appended with Ctrl+Shift+A (the first one starting an untitled list), one
# moved a place earlier from the browser's context menu by the keyboard, then saved through
# the save dialog, which proposes NoName in the program's folder; the file's bytes are
# compared with the list that was built.
# Usage: listedit_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool

[ -x "$exe" ] || fail "no program at $exe"

new_work
# The copy has German stored, so that no language window comes up.
copy_program "$exe" 1
start_xvfb "$work/xvfb.log"
export_session
export XDG_CONFIG_HOME=$work/config

start_app 1 "$prog/zofograf"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
main=$win
main_geometry "$main"

# pixel ROW INDEX: clicks one pixel of the grid (row 0 at the top, index 0 at the right).
pixel() {
    click_at $((X + 232 - 32 * $2 + 16)) $((Y + menubar + 100 + 32 * $1 + 16))
}

# append_named NAME: types the name into the name field and appends with Ctrl+Shift+A.
append_named() {
    click_at $((X + 44 + 60)) $((Y + menubar + 44 + 10))
    focus "$main"
    press ctrl+a
    timeout 5 xdotool type --delay 20 "$1" || fail "cannot type $1"
    press ctrl+shift+a
    echo "ok: appended $1"
}

pixel 0 7      # 80 00 00 00 00 00 00 00
append_named Eins
wait_title "$main" "Z.O.F. - Unbenannte Liste"
pixel 7 0      # ... 01
append_named Zwei
pixel 3 3      # row 3: 08
append_named Drei

# The browser: its frame starts on the entry picked last (Drei, the last appended); Home and
# Right take it to the second thumbnail; its context menu from the keyboard, and
# "Eine Stelle nach vorn" by its access key; Escape closes the window with no choice.
click_at $((X + 3090 / 15 + 15)) $((Y + menubar + 60 / 15 + 15))  # cmdBrowser
wait_window '^Icons der geladenen DATEBK3-Datei$' "the browser"
browser=$win
focus "$browser"
press Home Right
menu_choice shift+F10 v "the browser's menu"
press Escape
wait_gone '^Icons der geladenen DATEBK3-Datei$' "the browser"
echo "ok: moved Zwei one place earlier in the browser"

# Save: the dialog proposes NoName in the program's folder; Return takes it.
focus "$main"
press ctrl+s
wait_window '^Z\.O\.F\. Speichern einer DATEBK3-Datei$' "the save dialog"
focus "$win"
sleep 0.3
press Return
wait_gone '^Z\.O\.F\. Speichern einer DATEBK3-Datei$' "the save dialog"
wait_title "$main" "Z.O.F. - NoName.txt"

printf '#aZwei=8000000000000001\r\n#aEins=8000000000000000\r\n#aDrei=8000000800000001\r\n' \
    >"$work/want.txt"
[ -f "$prog/NoName.txt" ] || fail "no NoName.txt in the program folder: $(ls "$prog")"
cmp "$work/want.txt" "$prog/NoName.txt" ||
    fail "the saved list holds $(od -c "$prog/NoName.txt")"
echo "ok: NoName.txt holds the three entries byte for byte"

# Everything is saved: Datei > Z.O.F. beenden asks nothing and ends the program with 0.
focus "$main"
menu_choice alt+d b "the Datei menu"
wait_exit '^Z\.O\.F\.?$'
echo "ok: closed without a question, status 0"
echo PASSED
