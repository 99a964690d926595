#!/bin/bash
# The built editor driven like a person would drive it, under a private X server: the first
# start asks for the language and stores it beside the program, a clicked pixel and a pasted
# code line come back through the real clipboard, closing a changed icon asks first, and a
# second start takes the stored language without asking.
# Usage: editor_e2e.sh PATH_TO_zofograf
set -u
exe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh" || exit 1
require_tools Xvfb xdotool xclip

[ -x "$exe" ] || fail "no program at $exe"

work=$(mktemp -d)
# The program keeps lang.sel beside its executable, so it runs as a copy in a folder of
# its own and never writes into the build folder.
prog=$work/prog
mkdir "$prog" "$work/runtime"
chmod 700 "$work/runtime"
cp "$exe" "$prog/zofograf"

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
# No session bus either: the program must not reach the desktop of whoever runs the test,
# and without an address libdbus would try to autolaunch a bus through the private display.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

main_title='^Z\.O\.F\. - Zofograf$'
box_title='^Z\.O\.F\.$'        # the language window and most message boxes
closing_title='^Z\.O\.F$'      # the closing question about a changed icon

# start_app N [EXECUTABLE]: starts the program (the copy, unless another path is given).
start_app() {
    "${2:-$prog/zofograf}" >"$work/app$1.log" 2>&1 &
    app_pid=$!
}

app_log() {
    cat "$work"/app*.log 2>/dev/null
}

# visible_window REGEX: the id of the first shown window whose title matches, or nothing.
visible_window() {
    timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
}

# wait_window REGEX WHAT: waits up to 10 s for a shown window whose title matches and sets
# win to its id. (Not run in a subshell, so that its failure ends the script.)
win=
wait_window() {
    win=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$win" ] || fail "$2 did not appear; program output: $(app_log)"
}

# wait_gone REGEX WHAT: waits up to 10 s until no shown window's title matches.
wait_gone() {
    for _ in $(seq 1 50); do
        [ -z "$(visible_window "$1")" ] && return 0
        sleep 0.2
    done
    fail "$2 is still shown"
}

# Without a window manager nobody hands out the keyboard focus: give it to the window that
# the next keys are meant for.
focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 does not take the focus"
}

press() {
    timeout 5 xdotool key "$@" || fail "xdotool key $*"
}

expect_title() {
    local got
    got=$(timeout 5 xdotool getwindowname "$1")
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
    printf %s "vorher" | timeout 5 xclip -selection clipboard >/dev/null 2>&1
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
    local popup=
    for _ in $(seq 1 50); do
        popup=$(timeout 5 xdotool search --onlyvisible --classname '^(zofograf|zof)$' 2>/dev/null |
            grep -vx "$1" | head -n 1)
        [ -n "$popup" ] && break
        sleep 0.1
    done
    [ -n "$popup" ] || fail "Alt+D did not open the Datei menu"
    press b
}

# wait_exit: the program ends within 10 s with status 0.
wait_exit() {
    local start rc
    start=$(date +%s%N)
    for _ in $(seq 1 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program is still running 10 s after closing"
    wait "$app_pid"
    rc=$?
    app_pid=
    [ "$rc" -eq 0 ] || fail "the program ended with status $rc; output: $(app_log)"
    echo "ok: the program ended with status 0 ($((($(date +%s%N) - start) / 1000000)) ms of waiting)"
}

# 1. First start without lang.sel: the language window comes first; Enter picks German.
echo "== first start, no lang.sel"
start_app 1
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

geometry=$(timeout 5 xdotool getwindowgeometry --shell "$main") || fail "no geometry of window $main"
eval "$geometry"
[ "$WIDTH" -eq 308 ] || fail "main window is $WIDTH px wide instead of 308"
menubar=$((HEIGHT - 365))
if [ "$menubar" -le 0 ] || [ "$menubar" -ge 80 ]; then
    fail "main window is $HEIGHT px high: no room for a menu bar above the 365 px client area"
fi
echo "ok: main window ${WIDTH}x$HEIGHT at $X,$Y, menu bar $menubar px"

# 2. Click the top-left pixel (row 0, index 7): its bit is the high bit of the first byte.
row=0
index=7
px=$((X + 232 - 32 * index + 16))
py=$((Y + menubar + 100 + 32 * row + 16))
timeout 5 xdotool mousemove --sync "$px" "$py" click 1 || fail "cannot click at $px,$py"
echo "ok: clicked the pixel of row $row, index $index at $px,$py"
copy_expect "$main" 8000000000000000

# 3. Paste a code line over the changed icon: the delete question comes first, No keeps
# the editor as it is and the paste still draws the code line.
code=8142241818244281
printf %s "$code" | timeout 5 xclip -selection clipboard >/dev/null 2>&1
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
main=$(timeout 10 xdotool search --sync --onlyvisible --name "$main_title" 2>/dev/null | head -n 1)
if [ -z "$main" ]; then
    [ -n "$(visible_window "$box_title")" ] && fail "the language window was shown again"
    fail "the main window did not appear; program output: $(app_log)"
fi
[ -z "$(visible_window "$box_title")" ] || fail "a window titled Z.O.F. is shown at start"
expect_title "$main" "Z.O.F. - Zofograf"
echo "ok: no language window, the main window came directly"
expect_lang_sel
quit_via_menu "$main"
for _ in $(seq 1 25); do
    kill -0 "$app_pid" 2>/dev/null || break
    [ -z "$(visible_window "$closing_title|$box_title")" ] ||
        fail "a question was shown on closing an unchanged editor"
    sleep 0.2
done
wait_exit
links=$(find "$work/links" -mindepth 1 -printf '%P\n' | tr '\n' ' ')
[ "$links" = "zof " ] || fail "the folder of the link holds: $links"
echo "ok: nothing was written beside the link"
echo PASSED
