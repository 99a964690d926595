#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built editor started with a 299-entry DATEBK3 list on its command line, under a private
# X server: the browser comes up on its own, an entry is chosen by keyboard, changed by
# dragging the pointer across the grid, applied (Ctrl+U) and saved over the same file
# (Ctrl+S, Return, overwrite confirmed); the file then holds exactly the expected bytes.
# Then a missing file on the command line: the window comes up with the failure message.
# Usage: cmdline_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1

# The entry chosen in the browser, counted from 1. Its code line must leave the top-left
# pixel off (every entry here does), so that the drag draws black.
entry=${ZOF_E2E_ENTRY:-299}
count=299

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh" || exit 1
require_tools Xvfb xdotool

[ -x "$exe" ] || fail "no program at $exe"
if [ "$entry" -lt 1 ] || [ "$entry" -gt "$count" ]; then
    fail "entry $entry is not in the list"
fi

new_work
# English is stored: no language question, and the toolkit's own buttons read Yes and No.
copy_program "$exe" 2
start_xvfb "$work/xvfb.log"
export_session

# code_of K: the code line of entry K, every row the byte K mod 128 (the left pixel off).
code_of() {
    local byte
    byte=$(printf '%02X' $(($1 % 128)))
    printf '%s%s%s%s%s%s%s%s' "$byte" "$byte" "$byte" "$byte" "$byte" "$byte" "$byte" "$byte"
}

list=$work/Liste.txt
: >"$list"
for k in $(seq 1 "$count"); do
    printf '#aIcon%d=%s\r\n' "$k" "$(code_of "$k")" >>"$list"
done

# 1. The list on the command line: the main window, then the browser on its own.
start_app 1 "$prog/zofograf" "$list"
wait_window '^Icons from loaded DATEBK3 File$' "the browser"
browser=$win
main=$(visible_window '^Z\.O\.F\. - Liste\.txt$')
[ -n "$main" ] || fail "the main window does not name the list"
echo "ok: 'zofograf Liste.txt' opened the list and showed the browser"

# 2. The entry by keyboard: Home shows the focus on entry 1, Right moves on (End to the last),
# Return chooses; the browser scrolls the focused entry into view.
focus "$browser"
press Home
if [ "$entry" -eq "$count" ]; then
    press End
elif [ "$entry" -gt 1 ]; then
    timeout 120 xdotool key --delay 5 --repeat $((entry - 1)) Right || fail "xdotool Right"
fi
press Return
wait_gone '^Icons from loaded DATEBK3 File$' "the browser"
echo "ok: entry $entry chosen by keyboard"

# 3. Drag across the grid: along the top row, down the right column, back along the bottom
# row, in three jumps with the button held. The pauses let the program see each position
# (the toolkit merges pointer motions that queue up, as it should).
main_geometry "$main"
# pixel_x COLUMN, pixel_y ROW: the centre of a pixel on the screen (column 0 at the left).
pixel_x() { echo $((X + 8 + 32 * $1 + 16)); }
pixel_y() { echo $((Y + menubar + 100 + 32 * $1 + 16)); }
timeout 10 xdotool mousemove --sync "$(pixel_x 0)" "$(pixel_y 0)" mousedown 1 sleep 0.2 \
    mousemove --sync "$(pixel_x 7)" "$(pixel_y 0)" sleep 0.2 \
    mousemove --sync "$(pixel_x 7)" "$(pixel_y 7)" sleep 0.2 \
    mousemove --sync "$(pixel_x 0)" "$(pixel_y 7)" sleep 0.2 mouseup 1 ||
    fail "cannot drag across the grid"
echo "ok: dragged across the grid"

# 4. Apply and save over the same file.
apply_and_save_over "$main"
echo "ok: saved over Liste.txt"

# 5. The file: every entry as before, the chosen one with the drawn rows. The top and
# bottom rows are full, the rows between gained their right pixel.
byte=$(($(printf '%d' "0x$(code_of "$entry" | cut -c1-2)") | 1))
middle=$(printf '%02X' "$byte")
drawn=FF$middle$middle$middle$middle$middle${middle}FF
: >"$work/want.txt"
for k in $(seq 1 "$count"); do
    if [ "$k" -eq "$entry" ]; then
        printf '#aIcon%d=%s\r\n' "$k" "$drawn" >>"$work/want.txt"
    else
        printf '#aIcon%d=%s\r\n' "$k" "$(code_of "$k")" >>"$work/want.txt"
    fi
done
for _ in $(seq 1 25); do
    cmp -s "$work/want.txt" "$list" && break
    sleep 0.2
done
cmp "$work/want.txt" "$list" || fail "the saved list differs: $(diff <(tr -d '\r' <"$work/want.txt") <(tr -d '\r' <"$list") | head -n 5)"
echo "ok: the saved list is byte for byte as expected ($(wc -c <"$list") bytes, entry $entry = $drawn)"

# 6. Nothing is left unsaved: quitting asks nothing.
focus "$main"
menu_choice alt+f q "the File menu"
wait_exit

# 7. A file that does not exist: the main window comes up and shows the failure message.
start_app 2 "$prog/zofograf" "$work/Fehlt.zof"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
main=$win
wait_window '^Z\.O\.F\.$' "the failure message"
focus "$win"
press Return
wait_gone '^Z\.O\.F\.$' "the failure message"
echo "ok: a missing file on the command line gives a message once the window is up"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the message"
echo PASSED
