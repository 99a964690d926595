# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shell functions shared by the scripts that run a program under the private X server of
# xvfb.sh: the work folder and its cleanup, the program's environment and log, and the waits,
# keys and clicks that drive its windows with xdotool. Source it after xvfb.sh.
# Every wait gives up after about 10 s (a window to appear: 20 s, as a start can take that long
# on a machine busy with the other tests) and ends the script through fail.

work=
app_pid=
win=

# new_work: makes the work folder $work with a private runtime folder $work/runtime (mode 700)
# and sets the EXIT trap end_session.
new_work() {
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime"
    trap end_session EXIT
}

# end_session: ends the program of app_pid, stops Xvfb and removes $work (read-only parts too).
end_session() {
    if [ -n "$app_pid" ]; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=
    fi
    stop_xvfb
    if [ -n "$work" ]; then
        chmod -R u+w "$work" 2>/dev/null || true
        rm -rf "$work"
    fi
}

# private_accessibility_bus: on the private session bus of dbus-run-session, with Xvfb running,
# has the accessibility bus (which the session bus starts when it is first asked for) put its
# socket into $work/runtime rather than into the user's cache folder, where the bus of another
# test running beside this one would take its place or remove it.
private_accessibility_bus() {
    XDG_RUNTIME_DIR=$work/runtime dbus-update-activation-environment XDG_RUNTIME_DIR DISPLAY ||
        fail "the session bus takes no environment"
}

# copy_program EXECUTABLE [LANGUAGE]: copies the program to $prog/zofograf ($prog=$work/prog),
# since it keeps its files beside its executable; with LANGUAGE (1 German, 2 English) a
# lang.sel that has it stored, so that no language window comes up.
prog=
copy_program() {
    prog=$work/prog
    mkdir "$prog"
    cp "$1" "$prog/zofograf"
    if [ $# -ge 2 ]; then
        printf ' %s\r\n' "$2" >"$prog/lang.sel"
    fi
}

# session_vars HOME: sets the array session_env to the program's environment: the X platform,
# C.UTF-8, HOME, $work/runtime, and a session bus address where no bus is, so that the
# program reaches neither the desktop of whoever runs the test nor an autolaunched bus.
session_env=()
session_vars() {
    session_env=(QT_QPA_PLATFORM=xcb LANG=C.UTF-8 "HOME=$1" "XDG_RUNTIME_DIR=$work/runtime"
        "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus")
}

# export_session: exports that environment with HOME=$work for every program started later.
export_session() {
    session_vars "$work"
    export "${session_env[@]?}"
}

# start_app N COMMAND [ARG...]: starts COMMAND in the background, its output in $work/appN.log,
# and sets app_pid.
start_app() {
    local n=$1
    shift
    "$@" >"$work/app$n.log" 2>&1 &
    app_pid=$!
}

# app_log: what every program started by start_app wrote so far.
app_log() {
    cat "$work"/app*.log 2>/dev/null || true
}

# visible_window REGEX: the id of the first shown window whose title matches, or nothing.
visible_window() {
    timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true
}

# wait_window REGEX WHAT: waits for a shown window whose title matches and sets win to its id.
# (Not run in a subshell, so that its failure ends the script.)
wait_window() {
    win=
    local until=$((SECONDS + 20))
    # xdotool's search ends at once, with an X error and nothing found, when a window goes away
    # while it walks the windows (a menu closing as a dialog opens): it is asked again until
    # the time is up.
    while [ -z "$win" ] && [ "$SECONDS" -lt "$until" ]; do
        win=$(timeout $((until - SECONDS)) xdotool search --sync --onlyvisible --name "$1" \
            2>/dev/null | head -n 1 || true)
        [ -n "$win" ] || sleep 0.1
    done
    [ -n "$win" ] || fail "$2 did not appear; program output: $(app_log)"
}

# wait_other_window REGEX NOT WHAT: like wait_window, for a window other than the window NOT.
wait_other_window() {
    win=
    for _ in $(seq 1 50); do
        win=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$2" |
            head -n 1 || true)
        [ -n "$win" ] && return 0
        sleep 0.2
    done
    fail "$3 did not appear; program output: $(app_log)"
}

# wait_gone REGEX WHAT: waits until no shown window's title matches.
wait_gone() {
    for _ in $(seq 1 50); do
        [ -z "$(visible_window "$1")" ] && return 0
        sleep 0.2
    done
    fail "$2 is still shown"
}

# focus WINDOW: gives the window the keyboard focus, which without a window manager nobody
# hands out.
focus() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "window $1 does not take the focus"
}

# press KEY...: types the keys into the focused window.
press() {
    timeout 5 xdotool key "$@" || fail "xdotool key $*"
}

# click_at X Y: a left click at that point of the screen.
# shown_windows: how many windows of the program of app_pid are shown (menus count too).
shown_windows() {
    { timeout 5 xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; } | wc -l
}

# menu_choice KEYS LETTER WHAT: opens a menu with KEYS, waits until it shows, chooses LETTER
# and waits until the menu has gone, so that no key reaches the wrong window on a slow machine.
menu_choice() {
    local before
    before=$(shown_windows)
    press "$1"
    for _ in $(seq 1 50); do
        [ "$(shown_windows)" -gt "$before" ] && break
        sleep 0.1
    done
    [ "$(shown_windows)" -gt "$before" ] || fail "$3 did not open"
    press "$2"
    for _ in $(seq 1 50); do
        [ "$(shown_windows)" -le "$before" ] && return 0
        sleep 0.1
    done
    fail "$3 did not close"
}

click_at() {
    timeout 5 xdotool mousemove --sync "$1" "$2" click 1 || fail "cannot click at $1,$2"
}

# main_geometry WINDOW: sets X, Y, WIDTH and HEIGHT of the main window and menubar, the height
# of the menu bar above its 365 px client area; fails when there is no room for one.
menubar=
main_geometry() {
    local geometry
    geometry=$(timeout 5 xdotool getwindowgeometry --shell "$1") || fail "no geometry of window $1"
    eval "$geometry"
    menubar=$((HEIGHT - 365))
    if [ "$menubar" -le 0 ] || [ "$menubar" -ge 80 ]; then
        fail "main window is $HEIGHT px high: no room for a menu bar above the 365 px client area"
    fi
}

# client_origin WINDOW: sets X and Y to the place of the window's client area on the screen;
# under a window manager its frame lies around it.
client_origin() {
    X=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    Y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    [ -n "$X" ] && [ -n "$Y" ] || fail "no place of window $1"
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

# wait_exit [REGEX]: the program of app_pid ends with status 0; while it closes, no window whose
# title matches REGEX may be shown.
# shellcheck disable=SC2120 # REGEX is optional
wait_exit() {
    local start rc=0
    start=$(date +%s%N)
    for _ in $(seq 1 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        if [ $# -ge 1 ] && [ -n "$(visible_window "$1")" ]; then
            fail "a question was shown on closing"
        fi
        sleep 0.2
    done
    if kill -0 "$app_pid" 2>/dev/null; then
        fail "the program is still running 10 s after closing"
    fi
    wait "$app_pid" || rc=$?
    app_pid=
    [ "$rc" -eq 0 ] || fail "the program ended with status $rc; output: $(app_log)"
    echo "ok: the program ended with status 0 ($((($(date +%s%N) - start) / 1000000)) ms of waiting)"
}

# apply_and_save_over WINDOW: in the main window WINDOW, Ctrl+U applies the icon and Ctrl+S
# saves the list over its own file: Return in the save dialog, Yes to the overwrite question.
apply_and_save_over() {
    focus "$1"
    press ctrl+u
    press ctrl+s
    wait_window '^Z\.O\.F\. Saving DATEBK3 file$' "the save dialog"
    local dialog=$win
    focus "$dialog"
    press Return
    wait_other_window '^Z\.O\.F\. Saving DATEBK3 file$' "$dialog" "the overwrite question"
    focus "$win"
    press y
    wait_gone '^Z\.O\.F\. Saving DATEBK3 file$' "the save dialog"
}

# apply_and_save_into_database MAIN: as apply_and_save_over, for a memo database: the dialog
# asks nothing of its own, and the editor's question about writing into the database is
# answered with Return (its default, Yes).
apply_and_save_into_database() {
    focus "$1"
    press ctrl+u
    press ctrl+s
    wait_window '^Z\.O\.F\. Saving DATEBK3 file$' "the save dialog"
    focus "$win"
    press Return
    wait_gone '^Z\.O\.F\. Saving DATEBK3 file$' "the save dialog"
    wait_window '^Z\.O\.F\.$' "the question about writing into the database"
    focus "$win"
    press Return
    wait_gone '^Z\.O\.F\.$' "the question about writing into the database"
}

# headless ARG...: `convert` (the program in $exe) with no display to reach and the X platform asked for, so that
# any window system it started would fail; English messages.
headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
        "$exe" convert "$@"
}
# expect_exit STATUS WHAT ARG...: runs headless ARG... and checks its exit status.
expect_exit() {
    local want=$1 what=$2 rc=0
    shift 2
    headless "$@" >"$work/out.log" 2>"$work/err.log" || rc=$?
    [ "$rc" -eq "$want" ] || fail "$what: exit status $rc, not $want; $(cat "$work/err.log")"
}

# wait_file PATH: waits up to 10 s for the file to be there and not empty; the editor writes it
# (and syncs it to the disk) only after its dialog has gone.
wait_file() {
    for _ in $(seq 1 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# each_language SECONDS "LANGUAGE..." ARG...: runs this script again with ARG... for each
# language (as $ZOF_ORCA_LANGUAGE) on a session bus of its own, ended with all it started when
# it overstays SECONDS, and exits: the first run that fails ends it with its status.
each_language() {
    local seconds=$1 languages=$2 language rc
    shift 2
    for language in $languages; do
        echo "== $language"
        rc=0
        env ZOF_ORCA_LANGUAGE="$language" timeout -k 10 "$seconds" dbus-run-session -- \
            bash "$0" "$@" || rc=$?
        if [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
            fail "$language: the run did not end within $seconds s"
        fi
        [ "$rc" -eq 0 ] || exit "$rc"
    done
    echo PASSED
    exit 0
}
