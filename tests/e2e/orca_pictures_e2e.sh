#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca says in the options dialogs of pictures, in German and in English,
# used by keyboard alone (the session of orca_session.sh): the grid's menu loads a picture of
# two cells; its options dialog names the threshold, Tab names each field by its label and, on
# OK, how many icons the picture gives; Return loads the icon, and the grid's menu saves it as a
# picture, whose options tell its size and name the scale and, Tab past the columns and the gap
# that a single icon has not, the transparency; Escape leaves them.
# Usage: orca_pictures_e2e.sh EXECUTABLE
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xvfb.sh
source "$here/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$here/session.sh"
require_tools Xvfb xdotool dbus-run-session dbus-update-activation-environment orca python3 convert
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: at-spi2-core is missing"
  exit 77
fi

if [ -z "${ZOF_ORCA_LANGUAGE:-}" ]; then
  # Each language on a session bus and with an Orca of its own.
  each_language 120 "en de" "$@"
fi

new_work
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh"

# from_menu LETTER WHAT: the focused window's context menu (Shift+F10) and, once it shows, the
# entry of that access key.
from_menu() {
  local before
  caught_up
  before=$(shown_windows)
  press shift+F10
  for _ in $(seq 1 100); do
    [ "$(shown_windows)" -gt "$before" ] && break
    sleep 0.2
  done
  [ "$(shown_windows)" -gt "$before" ] || fail "$2 did not open"
  key "$1"
}

# type_path TITLE PATH: the file dialog's name field typed over with the path, and Return.
type_path() {
  wait_window "$1" "the dialog '$1'"
  focus "$win"
  key ctrl+a
  timeout 30 xdotool type --delay 20 "$2" || fail "cannot type $2"
  key Return
  wait_gone "$1" "the dialog '$1'"
}

language=$ZOF_ORCA_LANGUAGE
convert -size 16x8 xc:white -fill black -draw 'point 0,0' -draw 'point 15,7' "$work/zwei.png"
if [ "$language" = de ]; then
  load=a save=c load_title='^Z\.O\.F\. Icon aus einem Bild laden$' read_title='^Z\.O\.F\. Bild einlesen$'
  save_title='^Z\.O\.F\. Icon als Bild speichern$' options_title='^Optionen für icon\.png$'
  threshold="Schwellwert: 128 spin button" two="2 Icons" light="Hell ist an check box not checked"
  width="Zellenbreite: 8 spin button" height="Zellenhöhe: 8 spin button"
  scale="Maßstab (Bildpixel je Iconpixel): 16 spin button" size="128 x 128 Pixel" transparent="Durchsichtig statt weiß"
else
  load=g save=v load_title='^Z\.O\.F\. Load an icon from an image$' read_title='^Z\.O\.F\. Read the image$'
  save_title='^Z\.O\.F\. Save the icon as an image$' options_title='^Options for icon\.png$'
  threshold="Threshold: 128 spin button" two="2 icons" light="Light is on check box not checked"
  width="Cell width: 8 spin button" height="Cell height: 8 spin button"
  scale="Scale (picture pixels per icon pixel): 16 spin button" size="128 x 128 pixels" transparent="Transparent rather than white"
fi
copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
start_app 1 env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prog/zofograf"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
main=$win
main_geometry "$main"
client_origin "$main"
# Into the grid: a click on a pixel.
click_at $((X + 232 - 32 * 3 + 16)) $((Y + menubar + 100 + 32 * 3 + 16))
focus "$main"

from_menu "$load" "the grid's menu"
type_path "$load_title" "$work/zwei.png"
wait_window "$read_title" "the options of the picture read"
focus "$win"
expect_said "$threshold"
key Tab
expect_said "$light"
key Tab
expect_said "$width"
key Tab
expect_said "$height"
# The count of icons with the button that takes them.
key Tab
expect_said "OK push button" "$two"
key Return
wait_gone "$read_title" "the options of the picture read"
focus "$main"

from_menu "$save" "the grid's menu"
# The dialog opens in the folder of the picture loaded: the name alone, as Orca echoes each key.
type_path "$save_title" icon.png
wait_window "$options_title" "the options of the icon written"
focus "$win"
# The size of the picture as the dialog comes up, then the field focused.
expect_said "$size" "$scale"
key Tab
expect_said "$transparent"
key Escape
wait_gone "$options_title" "the options of the icon written"
[ ! -e "$work/icon.png" ] || fail "Escape in the options wrote the picture"
