#!/bin/bash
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
require_tools Xvfb xdotool

[ -x "$exe" ] || fail "no program at $exe"

work=$(mktemp -d)
# The program keeps its files beside its executable: a copy in a folder of its own, with
# German already chosen, so that no language window comes up.
prog=$work/prog
mkdir "$prog" "$work/runtime"
chmod 700 "$work/runtime"
cp "$exe" "$prog/zofograf"
printf ' 1\r\n' >"$prog/lang.sel"

app_pid=
cleanup() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    stop_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

start_xvfb "$work/xvfb.log"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime HOME=$work
export XDG_CONFIG_HOME=$work/config
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

app_log() {
    cat "$work/app.log" 2>/dev/null || true
}

visible_window() {
    timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

win=
wait_window() {
    win=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
    [ -n "$win" ] || fail "$2 did not appear; program output: $(app_log)"
}

wait_gone() {
    for _ in $(seq 1 50); do
        [ -z "$(visible_window "$1")" ] && return 0
        sleep 0.2
    done
    fail "$2 is still shown"
}

# Without a window manager nobody hands out the keyboard focus.
focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 does not take the focus"
}

press() {
    timeout 5 xdotool key "$@" || fail "xdotool key $*"
}

click_at() {
    timeout 5 xdotool mousemove --sync "$1" "$2" click 1 || fail "cannot click at $1,$2"
}

# wait_title WINDOW TITLE: waits up to 10 s until the window bears exactly this title.
wait_title() {
    local got=
    for _ in $(seq 1 50); do
        got=$(timeout 5 xdotool getwindowname "$1" || true)
        if [ "$got" = "$2" ]; then
            echo "ok: window titled '$got'"
            return 0
        fi
        sleep 0.2
    done
    fail "window title '$got' instead of '$2'"
}

"$prog/zofograf" >"$work/app.log" 2>&1 &
app_pid=$!
wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
main=$win
eval "$(timeout 5 xdotool getwindowgeometry --shell "$main")"
menubar=$((HEIGHT - 365))
if [ "$menubar" -le 0 ] || [ "$menubar" -ge 80 ]; then
    fail "main window is $HEIGHT px high: no room for a menu bar above the client area"
fi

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

# The browser: the frame to the second thumbnail, its context menu from the keyboard, and
# "Eine Stelle nach vorn" by its access key; Escape closes the window with no choice.
click_at $((X + 3090 / 15 + 15)) $((Y + menubar + 60 / 15 + 15))  # cmdBrowser
wait_window '^Icons der geladenen DATEBK3-Datei$' "the browser"
browser=$win
focus "$browser"
press Right
press shift+F10
sleep 0.5
press v
sleep 0.3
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
press alt+d
sleep 0.5
press b
for _ in $(seq 1 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    [ -z "$(visible_window '^Z\.O\.F\.?$')" ] || fail "a question was shown on closing"
    sleep 0.2
done
kill -0 "$app_pid" 2>/dev/null && fail "the program is still running 10 s after closing"
rc=0
wait "$app_pid" || rc=$?
app_pid=
[ "$rc" -eq 0 ] || fail "the program ended with status $rc; output: $(app_log)"
echo "ok: closed without a question, status 0"
echo PASSED
