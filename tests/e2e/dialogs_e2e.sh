#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file dialog of the editor (the list's and the icon's, and the picture dialogs of the
# grid's context menu), answered as a user who types: a full path typed into the name field
# and Return; the options of the picture saved by keyboard, read back by ImageMagick. Afterwards no window of the dialog (its list of matching names
# included) may stay on the screen, and the next window shortcut (Ctrl+X, which cuts the
# icon's code line to the clipboard) must work at once, with no click in between. A picture
# loaded goes through its options dialog by keyboard (Alt+L, Return; Escape). Runs once
# without a window manager and once under openbox when it is installed.
# Usage: dialogs_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh"
require_tools Xvfb xdotool xclip xwininfo

[ -x "$exe" ] || fail "no program at $exe"

wm_pid=
stop_wm() {
    if [ -n "$wm_pid" ]; then
        kill "$wm_pid" 2>/dev/null || true
        wait "$wm_pid" 2>/dev/null || true
        wm_pid=
    fi
}

# only_main WHAT: waits until the main window is the program's only window on the screen.
only_main() {
    local shown=
    for _ in $(seq 1 25); do
        shown=$(shown_windows)
        [ "$shown" -eq 1 ] && return 0
        sleep 0.2
    done
    fail "after $1, $shown windows of the program are still shown"
}

# cut_gives CODE WHAT: Ctrl+X at once, without a click or a focus of our own; the clipboard
# must then hold CODE.
cut_gives() {
    press ctrl+x
    local got=
    for _ in $(seq 1 25); do
        got=$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)
        [ "$got" = "$1" ] && {
            echo "ok: Ctrl+X worked right after $2"
            return 0
        }
        sleep 0.2
    done
    fail "Ctrl+X after $2 left '$got' on the clipboard instead of $1"
}

# open_from_menu LETTER: chooses the entry of the Datei menu with this access key; what it
# opens is waited for by the caller.
open_from_menu() {
    local before
    before=$(shown_windows)
    press alt+d
    for _ in $(seq 1 50); do
        [ "$(shown_windows)" -gt "$before" ] && break
        sleep 0.1
    done
    press "$1"
}

# type_path DIALOG_TITLE PATH: waits for the dialog, types the full path into its name field
# as a user does (so that its list of matching names comes up) and presses Return.
type_path() {
    wait_window "$1" "the dialog '$1'"
    focus "$win"
    sleep 0.3
    press ctrl+a
    timeout 10 xdotool type --delay 40 "$2" || fail "cannot type $2"
    sleep 0.3
    press Return
    wait_gone "$1" "the dialog '$1'"
}


run_all() {
    local label=$1
    printf ' %s\r\n' 1 >"$prog/lang.sel"
    # The first run starts from no settings; the second keeps what the first chose for reading a
    # picture (it is proposed that) and starts the written picture's options as at first.
    local settings="$XDG_CONFIG_HOME/Zofograf/settings.ini"
    if [ "$label" = 1 ]; then
        rm -f "$settings"
    elif [ -f "$settings" ]; then
        awk '/^\[/ { keep = ($0 != "[export]") } keep' "$settings" >"$settings.new" &&
            mv "$settings.new" "$settings"
    fi
    rm -rf "$work/files"
    mkdir "$work/files"
    printf '#aEins=0102040810204080\r\n#aZwei=FF00FF00FF00FF00\r\n' >"$work/files/liste.txt"
    printf 'FF818181818181FF\r\n' >"$work/files/Stern.zof"

    start_app "$label" "$prog/zofograf"
    wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
    local main=$win
    main_geometry "$main"
    client_origin "$main"
    pixel() {
        click_at $((X + 232 - 32 * $2 + 16)) $((Y + menubar + 100 + 32 * $1 + 16))
    }

    # Opening a list: the browser comes up; Escape closes it without a choice.
    pixel 0 7
    focus "$main"
    press ctrl+o
    type_path '^Z\.O\.F\. Öffnen einers DATEBK3-Icondatei$' "$work/files/liste.txt"
    wait_window '^Icons der geladenen DATEBK3-Datei$' "the browser"
    focus "$win"
    press Escape
    wait_gone '^Icons der geladenen DATEBK3-Datei$' "the browser"
    only_main "opening a list"
    cut_gives 8000000000000000 "opening a list ($label)"

    # Saving the list under a new name.
    pixel 1 7
    focus "$main"
    press ctrl+s
    type_path '^Z\.O\.F\. Speichern einer DATEBK3-Datei$' "$work/files/neu.txt"
    wait_file "$work/files/neu.txt" || fail "the list was not saved"
    only_main "saving a list"
    cut_gives 0080000000000000 "saving a list ($label)"

    # Loading an icon file from the Datei menu.
    focus "$main"
    open_from_menu a
    type_path '^Z\.O\.F\. Laden eines ZOF-Icons$' "$work/files/Stern.zof"
    only_main "loading an icon"
    cut_gives FF818181818181FF "loading an icon ($label)"

    # Saving the icon under a new name.
    pixel 2 7
    focus "$main"
    open_from_menu p
    type_path '^Z\.O\.F Speichern eines ZOF-Icons$' "$work/files/Punkt.zof"
    wait_file "$work/files/Punkt.zof" || fail "the icon was not saved"
    only_main "saving an icon"
    cut_gives 0000800000000000 "saving an icon ($label)"

    # The picture dialogs of the grid's context menu: counted from its end (Up from the bottom:
    # "As on the handheld", Describe the icon), the third entry saves the icon as a picture,
    # the fourth loads one.
    if command -v convert >/dev/null; then
        convert -size 8x8 xc:white -fill black -draw 'point 0,0' "$work/files/punkt.png"
        pixel 3 3
        press shift+F10
        sleep 0.3
        press Up Up Up Up Return
        type_path '^Z\.O\.F\. Icon aus einem Bild laden$' "$work/files/punkt.png"
        # The picture's options come up first and are used by keyboard alone. In the first run
        # Alt+L ("He&ll ist an") turns light into set pixels; the second run is proposed that
        # from the settings file and takes it with Return as it stands.
        wait_window '^Z\.O\.F\. Bild einlesen$' "the picture's options"
        focus "$win"
        sleep 0.3
        if [ "$label" = 1 ]; then
            press alt+l
            sleep 0.5
        fi
        press Return
        only_main "loading a picture"
        cut_gives 7FFFFFFFFFFFFFFF "loading a picture with light on ($label)"
        grep -qx 'lightIsOn=true' "$XDG_CONFIG_HOME/Zofograf/settings.ini" ||
            fail "light is on was not kept in settings.ini"

        # Escape in the options, after a threshold typed, leaves the icon as it was.
        pixel 5 7
        press shift+F10
        sleep 0.3
        press Up Up Up Up Return
        type_path '^Z\.O\.F\. Icon aus einem Bild laden$' "$work/files/punkt.png"
        wait_window '^Z\.O\.F\. Bild einlesen$' "the picture's options"
        focus "$win"
        sleep 0.3
        press alt+s
        timeout 10 xdotool type --delay 40 "9" || fail "cannot type the threshold"
        press Escape
        only_main "cancelling the picture's options"
        cut_gives 0000000000800000 "cancelling the picture's options ($label)"

        pixel 4 7
        press shift+F10
        sleep 0.3
        press Up Up Up Return
        type_path '^Z\.O\.F\. Icon als Bild speichern$' "$work/files/bild.png"
        # Its options, by keyboard as they come up: the scale typed over, Tab past the columns
        # and the gap (off for a single icon) to the transparency, Space, Return.
        wait_window '^Optionen für bild\.png$' "the picture's options"
        focus "$win"
        sleep 0.3
        press ctrl+a
        timeout 10 xdotool type --delay 40 2 || fail "cannot type the scale"
        sleep 0.3
        press Tab space Return
        wait_gone '^Optionen für bild\.png$' "the picture's options"
        wait_file "$work/files/bild.png" || fail "the picture was not saved"
        # As ImageMagick reads it: 16 x 16, transparent where the icon is off, black where on.
        local read
        read=$(identify -format '%w x %h %[fx:p{0,0}.a] %[fx:p{1,9}.a] %[fx:p{1,9}.r]' \
            "$work/files/bild.png") || fail "ImageMagick cannot read the picture"
        [ "$read" = "16 x 16 0 1 0" ] || fail "the picture written is $read, not 16 x 16 0 1 0"
        grep -q '^scale-png=2$' "$XDG_CONFIG_HOME/Zofograf/settings.ini" ||
            fail "the scale was not kept in settings.ini"
        only_main "saving a picture"
        cut_gives 0000000080000000 "saving a picture ($label)"
    else
        echo "note: ImageMagick is not installed; the picture dialogs were left out"
    fi

    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

new_work
trap 'stop_wm; end_session' EXIT
copy_program "$exe" 1
start_xvfb "$work/xvfb.log"
export_session
export XDG_CONFIG_HOME=$work/config

run_all 1
if command -v openbox >/dev/null; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    sleep 1
    run_all 2
    echo "ok: the same under openbox"
else
    echo "note: openbox is not installed; ran without a window manager only"
fi
echo PASSED
