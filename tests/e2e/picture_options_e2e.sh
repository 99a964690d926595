#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The options dialogs of pictures read and written, in English and in German, used by keyboard
# alone in the real editor under a private X server and a private accessibility bus, and read
# through AT-SPI (python3-pyatspi) while they are up: the names of the fields Tab reaches and of
# the preview (the count of icons, the size in pixels). From the browser's menu, a picture of
# two cells is appended with "light is on" (its access key) and the list exported as a PNG with
# the scale and the columns typed; in the main window the grid's menu loads the same picture,
# proposed with what the append chose, and saves the icon as a PNG at another scale. ImageMagick
# reads both files back, and the sizes the dialogs showed must be theirs.
# Usage: picture_options_e2e.sh EXECUTABLE
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xvfb.sh
source "$here/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$here/session.sh"
require_tools Xvfb xdotool dbus-run-session dbus-update-activation-environment python3 identify \
  convert
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: python3-pyatspi or at-spi2-core is missing"
  exit 77
fi
[ -x "$program" ] || fail "no program at $program"

if [ -z "${ZOF_IN_SESSION_BUS:-}" ]; then
  # Everything below runs on a session bus of its own.
  exec env ZOF_IN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

new_work
start_xvfb "$work/xvfb.log"
private_accessibility_bus

# type_path TITLE PATH: waits for the file dialog, types the full path into its name field and
# presses Return.
type_path() {
  wait_window "$1" "the dialog '$1'"
  focus "$win"
  sleep 0.3
  press ctrl+a
  timeout 10 xdotool type --delay 30 "$2" || fail "cannot type $2"
  sleep 0.3
  press Return
  wait_gone "$1" "the dialog '$1'"
}

# from_menu LETTER WHAT: opens the focused window's context menu (Shift+F10), waits until it
# shows and chooses the entry of that access key; the dialog it opens is waited for by the caller.
from_menu() {
  local before
  before=$(shown_windows)
  press shift+F10
  for _ in $(seq 1 50); do
    [ "$(shown_windows)" -gt "$before" ] && break
    sleep 0.1
  done
  [ "$(shown_windows)" -gt "$before" ] || fail "$2 did not open"
  press "$1"
}

# read_aloud LANGUAGE KIND WINDOW: the dialog as AT-SPI reads it; sets told to the preview's text.
told=
read_aloud() {
  local out
  out=$(/usr/bin/python3 "$here/atspi_picture_options.py" "$@") ||
    fail "$1: the $2 options as AT-SPI reads them: $out; program output: $(app_log)"
  printf '%s\n' "$out" | sed '$d'
  told=$(printf '%s\n' "$out" | tail -n 1)
}

# type_into KEY TEXT: the field of the access key KEY, its text typed over.
type_into() {
  press "$1"
  sleep 0.2
  press ctrl+a
  timeout 10 xdotool type --delay 30 "$2" || fail "cannot type $2"
  sleep 0.3
}

# on_at FILE X Y: 1 where the picture has an opaque black pixel, 0 where white or transparent.
on_at() {
  identify -format "%[fx:round(p{$2,$3}.a*(1-p{$2,$3}.r))]" "$1"
}

# expect_pixels FILE WHAT X,Y=BIT...: the pixels of the picture as ImageMagick reads them.
expect_pixels() {
  local file=$1 what=$2 point got
  shift 2
  for point in "$@"; do
    IFS=',=' read -r x y bit <<<"$point"
    got=$(on_at "$file" "$x" "$y") || fail "ImageMagick cannot read $file"
    [ "$got" = "$bit" ] || fail "$what: pixel $x,$y is $got, not $bit"
  done
  echo "ok: $what has the pixels $*"
}

run=0
for language in en de; do
  run=$((run + 1))
  files=$work/$language
  mkdir "$files"
  rm -rf "$work/config"
  printf '#aEins=0102040810204080\r\n#aZwei=FF00FF00FF00FF00\r\n' >"$files/liste.txt"
  # Two cells of 8 x 8: a dark point at the first's top left, one at the second's bottom right.
  convert -size 16x8 xc:white -fill black -draw 'point 0,0' -draw 'point 15,7' "$files/zwei.png"
  if [ "$language" = de ]; then
    browser_title='^Icons der geladenen DATEBK3-Datei$' append=b export=x load=a save=c
    append_title='^Z\.O\.F\. Icons aus einem Bild anhängen$' light=alt+l scale=alt+m columns=alt+s
    export_title='^Z\.O\.F\. Liste exportieren$' options_title='^Optionen für '
    load_title='^Z\.O\.F\. Icon aus einem Bild laden$' save_title='^Z\.O\.F\. Icon als Bild speichern$'
    read_title='^Z\.O\.F\. Bild einlesen$' two_icons="2 Icons" pixels=Pixel
  else
    browser_title='^Icons (from|of) loaded DATEBK3 (File|file)$' append=f export=x load=g save=v
    append_title='^Z\.O\.F\. Append icons from an image$' light=alt+l scale=alt+s columns=alt+c
    export_title='^Z\.O\.F\. Export the list$' options_title='^Options for '
    load_title='^Z\.O\.F\. Load an icon from an image$' save_title='^Z\.O\.F\. Save the icon as an image$'
    read_title='^Z\.O\.F\. Read the image$' two_icons="2 icons" pixels=pixels
  fi
  echo "== $language"
  copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
  start_app "$run" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$prog/zofograf" "$files/liste.txt"
  wait_window "$browser_title" "the browser"
  browser=$win
  focus "$browser"

  # Append from image: the picture's two icons, light taken as on.
  from_menu "$append" "the browser's menu"
  type_path "$append_title" "$files/zwei.png"
  wait_window "$read_title" "the options of the picture read"
  focus "$win"
  read_aloud "$language" read "$win"
  [ "$told" = "$two_icons" ] || fail "the picture's count is told as '$told', not '$two_icons'"
  press "$light"
  sleep 0.5
  press Return
  wait_gone "$read_title" "the options of the picture read"
  echo "ok: appended the picture's icons with light on"

  # Export list: four icons in a row of four at scale 2, typed into the fields.
  focus "$browser"
  from_menu "$export" "the browser's menu"
  type_path "$export_title" "$files/liste.png"
  wait_window "$options_title"'liste\.png$' "the options of the list written"
  focus "$win"
  type_into "$columns" 4
  type_into "$scale" 2
  read_aloud "$language" sheet "$win"
  [ "$told" = "64 x 16 $pixels" ] || fail "the sheet's size is told as '$told', not 64 x 16 $pixels"
  press Return
  wait_gone "$options_title"'liste\.png$' "the options of the list written"
  wait_file "$files/liste.png" || fail "the list was not exported"
  size=$(identify -format '%w x %h' "$files/liste.png") || fail "ImageMagick cannot read the sheet"
  [ "$size" = "64 x 16" ] || fail "the sheet is $size, not 64 x 16"
  # Eins (row 1: 01), Zwei (row 1: FF, row 2: 00), then the two cells with light on: all set
  # but the dark point.
  expect_pixels "$files/liste.png" "the sheet" 14,0=1 12,0=0 16,0=1 16,2=0 32,0=0 34,0=1 \
    62,14=0 60,14=1 46,14=1

  # The main window, after the browser closes: the grid's menu loads the picture with what the
  # append chose proposed (light on), so Return takes the first icon as it was appended.
  focus "$browser"
  press Escape
  wait_gone "$browser_title" "the browser"
  wait_window '^Z\.O\.F\. - liste\.txt$' "the main window"
  main=$win
  main_geometry "$main"
  client_origin "$main"
  # The pointer first away from the pixel, where the run before left it: a move to where it
  # already is waits in vain for its event.
  timeout 5 xdotool mousemove 0 0 || fail "cannot move the pointer"
  click_at $((X + 232 - 32 * 3 + 16)) $((Y + menubar + 100 + 32 * 3 + 16))
  focus "$main"
  from_menu "$load" "the grid's menu"
  type_path "$load_title" "$files/zwei.png"
  wait_window "$read_title" "the options of the picture read"
  focus "$win"
  read_aloud "$language" read "$win"
  [ "$told" = "$two_icons" ] || fail "the picture's count is told as '$told', not '$two_icons'"
  press Return
  wait_gone "$read_title" "the options of the picture read"

  # Save as image: one icon, its columns and gap off; scale 3.
  focus "$main"
  from_menu "$save" "the grid's menu"
  type_path "$save_title" "$files/icon.png"
  wait_window "$options_title"'icon\.png$' "the options of the icon written"
  focus "$win"
  type_into "$scale" 3
  read_aloud "$language" icon "$win"
  [ "$told" = "24 x 24 $pixels" ] || fail "the icon's size is told as '$told', not 24 x 24 $pixels"
  press Return
  wait_gone "$options_title"'icon\.png$' "the options of the icon written"
  wait_file "$files/icon.png" || fail "the icon was not saved as a picture"
  size=$(identify -format '%w x %h' "$files/icon.png") || fail "ImageMagick cannot read the icon"
  [ "$size" = "24 x 24" ] || fail "the icon's picture is $size, not 24 x 24"
  expect_pixels "$files/icon.png" "the icon's picture" 0,0=0 2,2=0 3,0=1 0,3=1 23,23=1

  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$prog"
done
echo PASSED
