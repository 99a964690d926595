#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built editor driven like a person would drive it, under a private X server: the first
# start asks for the language and stores it beside the program, a clicked pixel and a pasted
# code line come back through the real clipboard, closing a changed icon asks first, and a
# second start takes the stored language without asking.
# Usage: editor_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh" || exit 1
require_tools Xvfb xdotool xclip python3
# ImageMagick by the names Debian gives it, so that no other "import" or "convert" stands in.
capture=$(command -v import-im6.q16 || command -v import || true)
im=$(command -v convert-im6.q16 || command -v convert || true)
[ -n "$capture" ] && [ -n "$im" ] || { echo "SKIPPED: ImageMagick (imagemagick) is not installed"; exit 77; }

[ -x "$exe" ] || fail "no program at $exe"

new_work
# The program keeps lang.sel beside its executable, so it runs as a copy in a folder of
# its own and never writes into the build folder; there is no lang.sel yet.
copy_program "$exe"
start_xvfb "$work/xvfb.log"
export_session

main_title='^Z\.O\.F\. - Zofograf$'
box_title='^Z\.O\.F\.$'        # the language window and most message boxes
closing_title='^Z\.O\.F$'      # the closing question about a changed icon

expect_title() {
    local got
    got=$(timeout 5 xdotool getwindowname "$1" || true)
    [ "$got" = "$2" ] || fail "window title '$got' instead of '$2'"
    echo "ok: window titled '$got'"
}

expect_lang_sel() {
    printf ' 1\r\n' >"$work/want_lang"
    [ -f "$prog/lang.sel" ] || fail "lang.sel was not written"
    cmp -s "$work/want_lang" "$prog/lang.sel" ||
        fail "lang.sel holds $(od -An -tx1 "$prog/lang.sel") instead of 20 31 0d 0a"
    echo "ok: lang.sel holds$(od -An -tx1 "$prog/lang.sel")"
}

# copy_expect WINDOW CODE: Ctrl+C in the main window puts exactly CODE on the clipboard.
# The clipboard first holds another text, so that only the copy can make the check pass.
copy_expect() {
    printf %s "vorher" | timeout 5 xclip -selection clipboard >/dev/null 2>&1 ||
        fail "xclip cannot take the clipboard"
    printf %s "$2" >"$work/want_clip"
    focus "$1"
    press ctrl+c
    for _ in $(seq 1 25); do
        if timeout 5 xclip -o -selection clipboard >"$work/got_clip" 2>/dev/null &&
            cmp -s "$work/want_clip" "$work/got_clip"; then
            echo "ok: Ctrl+C put exactly $(wc -c <"$work/got_clip") bytes on the clipboard: $2"
            return 0
        fi
        sleep 0.2
    done
    fail "the clipboard holds '$(od -c "$work/got_clip" | head -n 3)' instead of '$2'"
}

# quit_via_menu WINDOW: Datei > Z.O.F. beenden, by the keyboard; the access keys are the
# German ones, so this also shows that the menu speaks German.
quit_via_menu() {
    focus "$1"
    press alt+d
    # The open menu is a popup window of the program beside the main window.
    # Looked for during 15 s at most, however slowly each search answers.
    local popup= deadline=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$deadline" ]; do
        popup=$(timeout 5 xdotool search --onlyvisible --classname '^(zofograf|zof)$' 2>/dev/null |
            grep -vx "$1" | head -n 1 || true)
        [ -n "$popup" ] && break
        sleep 0.1
    done
    [ -n "$popup" ] || fail "Alt+D did not open the Datei menu"
    press b
}

# 1. First start without lang.sel: the language window comes first; Enter picks German.
echo "== first start, no lang.sel"
start_app 1 "$prog/zofograf"
wait_window "$box_title" "the language window"
lang=$win
expect_title "$lang" "Z.O.F."
[ -z "$(visible_window "$main_title")" ] || fail "the main window is shown before the language is picked"
[ ! -e "$prog/lang.sel" ] || fail "lang.sel exists before the language is picked"
echo "ok: the language window comes first, the main window waits"
focus "$lang"
press Return
wait_window "$main_title" "the main window"
main=$win
wait_gone "$box_title" "the language window"
expect_title "$main" "Z.O.F. - Zofograf"
expect_lang_sel

main_geometry "$main"
[ "$WIDTH" -eq 308 ] || fail "main window is $WIDTH px wide instead of 308"
echo "ok: main window ${WIDTH}x$HEIGHT at $X,$Y, menu bar $menubar px"

# 2. Click the top-left pixel (row 0, index 7): its bit is the high bit of the first byte.
row=0
index=7
px=$((X + 232 - 32 * index + 16))
py=$((Y + menubar + 100 + 32 * row + 16))
click_at "$px" "$py"
echo "ok: clicked the pixel of row $row, index $index at $px,$py"
copy_expect "$main" 8000000000000000

# 3. Paste a code line over the changed icon: the delete question comes first, No keeps
# the editor as it is and the paste still draws the code line.
code=8142241818244281
printf %s "$code" | timeout 5 xclip -selection clipboard >/dev/null 2>&1 ||
    fail "xclip cannot take the clipboard"
focus "$main"
press ctrl+v
wait_window "$box_title" "the delete question"
question=$win
expect_title "$question" "Z.O.F."
focus "$question"
press n
wait_gone "$box_title" "the delete question"
echo "ok: the delete question was answered No with its access key"
copy_expect "$main" "$code"

# What the X server shows of the grid: each pixel's middle black where the code's bit is set
# and silver where not, read from a capture of the window by ImageMagick.
expect_shown_grid() {
    "$capture" -window "$1" "$work/shown.png" 2>/dev/null || fail "ImageMagick cannot capture the window"
    "$im" "$work/shown.png" -depth 8 txt:- >"$work/shown.txt" || fail "ImageMagick cannot read the capture"
    python3 - "$work/shown.txt" "$2" "$menubar" <<'PY' || fail "the window shows another icon than $2"
import re
import sys

path, code, menubar = sys.argv[1], sys.argv[2], int(sys.argv[3])
colours = {}
for line in open(path):
    m = re.match(r"(\d+),(\d+): \((\d+),(\d+),(\d+)", line)
    if m:
        x, y, r, g, b = map(int, m.groups())
        colours[(x, y)] = (r, g, b)
wrong = []
for row in range(8):
    byte = int(code[2 * row:2 * row + 2], 16)
    for index in range(8):
        want = (0, 0, 0) if byte >> index & 1 else (192, 192, 192)
        at = (232 - 32 * index + 16, menubar + 100 + 32 * row + 16)
        if colours.get(at) != want:
            wrong.append("row %d index %d at %s is %s" % (row, index, at, colours.get(at)))
if wrong:
    print("\n".join(wrong[:8]))
    sys.exit(1)
PY
    echo "ok: the window shows the icon $2"
}
expect_shown_grid "$main" "$code"
# A click shows at once, over what the window showed before (the pointer leaves the pixel
# first, since a move onto where it stands is never reported).
timeout 5 xdotool mousemove --sync 0 0 || fail "cannot move the pointer"
click_at "$px" "$py"
expect_shown_grid "$main" 0142241818244281
copy_expect "$main" 0142241818244281

# 4. Close through the menu: the changed icon is asked about under the title without the
# final dot; No ends the program without saving.
quit_via_menu "$main"
wait_window "$closing_title" "the closing question"
closing=$win
expect_title "$closing" "Z.O.F"
focus "$closing"
press n
wait_exit
files=$(find "$prog" -mindepth 1 -printf '%P\n' | sort | tr '\n' ' ')
[ "$files" = "lang.sel zofograf " ] || fail "the program folder holds: $files"
expect_lang_sel
echo "ok: nothing was saved beside the program"

# 5. Second start, through a symbolic link in another folder: the language file beside the
# real executable counts, so there is no question at start or close.
echo "== second start through a link, lang.sel holds \" 1\""
mkdir "$work/links"
ln -s "$prog/zofograf" "$work/links/zof"
start_app 2 "$work/links/zof"
main=$(timeout 10 xdotool search --sync --onlyvisible --name "$main_title" 2>/dev/null |
    head -n 1 || true)
if [ -z "$main" ]; then
    [ -n "$(visible_window "$box_title")" ] && fail "the language window was shown again"
    fail "the main window did not appear; program output: $(app_log)"
fi
[ -z "$(visible_window "$box_title")" ] || fail "a window titled Z.O.F. is shown at start"
expect_title "$main" "Z.O.F. - Zofograf"
echo "ok: no language window, the main window came directly"
expect_lang_sel
quit_via_menu "$main"
wait_exit "$closing_title|$box_title"
links=$(find "$work/links" -mindepth 1 -printf '%P\n' | tr '\n' ' ')
[ "$links" = "zof " ] || fail "the folder of the link holds: $links"
echo "ok: nothing was written beside the link"
echo PASSED
