#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca says while the editor is used by keyboard alone, in German: the
# built editor and Orca (without a speech server, its debug log recording every utterance as
# "SPEECH OUTPUT") under a private X server and a private session bus. The browser
# opened names the framed entry; Shift+Tab into the grid names the pixel and its state, Space
# says "checked"; a transform, a step back, the apply, the save, a pick in the browser and a
# delete each say what they did.
# Usage: orca_e2e.sh EXECUTABLE
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xvfb.sh
source "$here/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$here/session.sh"
require_tools Xvfb xdotool dbus-run-session orca
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: at-spi2-core is missing"
  exit 77
fi

if [ -z "${ZOF_ORCA_LANGUAGE:-}" ]; then
  # Each language runs on a session bus of its own, with an Orca of its own: one that saw the
  # editor of an earlier run end waits in vain on its objects, and every key with it.
  for language in de; do
    env ZOF_ORCA_LANGUAGE=$language dbus-run-session -- bash "$0" "$@" || exit $?
  done
  exit 0
fi

new_work
start_xvfb "$work/xvfb.log"
orca_pid=
stop_orca() {
  if [ -n "$orca_pid" ]; then
    kill "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    orca_pid=
  fi
}
trap 'stop_orca; end_session' EXIT

# said: Orca's utterances, in the order of their time stamps. Orca writes its log late (and
# not always in that order): it is read once Orca has ended.
said() {
  grep -a 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null | sort | sed "s/^.*SPEECH OUTPUT: '//; s/'[ {].*$//" || true
}

# expect_said TEXT...: each TEXT (a fixed string) is in an utterance, in this order, after the
# ones checked before.
checked=0
expect_said() {
  local text line
  for text in "$@"; do
    line=$(said | tail -n +$((checked + 1)) | grep -n -F -m 1 -- "$text" | cut -d: -f1 || true)
    if [ -z "$line" ]; then
      fail "Orca did not say \"$text\"; after the checked ones it said: $(said | tail -n +$((checked + 1)) | tr '\n' '|')"
    fi
    checked=$((checked + line))
    echo "ok: Orca said \"$text\""
  done
}

export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config \
  XDG_DATA_HOME=$work/data
# No speech, no braille: the debug log hears everything.
orca -d speech -d braille -u "$work/orca-prefs" --debug-file="$work/orca.log" \
  >"$work/orca-out.log" 2>&1 &
orca_pid=$!
sleep 3
if ! kill -0 "$orca_pid" 2>/dev/null; then
  echo "SKIPPED: Orca does not run here: $(cat "$work/orca-out.log")"
  exit 77
fi

list=$work/Liste.txt
run=0
checked=0
expected=()
for language in $ZOF_ORCA_LANGUAGE; do
  run=$((run + 1))
  printf '#aHerz=6B30F90EC7DD01E4\r\n#aStern=0102040810204080\r\n#aMond=FF00FF00FF00FF00\r\n' >"$list"
  copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
  start_app "$run" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    "$prog/zofograf" "$list"
  if [ "$language" = de ]; then
    entry1="Herz, Eintrag 1 von 3" pixel="Zeile 8, Spalte 8" code=Codezeile yes=j delete=l
    applied="Icon 1 „Herz“ übernommen" saved="„Liste.txt“ gespeichert" deleted="Icon gelöscht"
    save_title='^Z\.O\.F\. Speichern einer DATEBK3-Datei$'
  else
    entry1="Herz, entry 1 of 3" pixel="Row 8, column 8" code="Code line" yes=y delete=d
    applied="Applied to entry 1, Herz" saved="Saved Liste.txt" deleted="Icon deleted"
    save_title='^Z\.O\.F\. Saving DATEBK3 file$'
  fi

  # The browser opened with the list: the framed entry.
  wait_window '^Icons (der geladenen DATEBK3-Datei|from loaded DATEBK3 File)$' "the browser"
  focus "$win"
  expected+=("$entry1")
  sleep 2
  press Return
  wait_window '^Z\.O\.F\. - Liste\.txt$' "the main window"
  main=$win
  focus "$main"
  sleep 1
  # Into the grid: the pixel with its state, then Space.
  press shift+Tab
  expected+=("$pixel check box not checked")
  sleep 2
  press space
  expected+=("checked")
  sleep 2
  # A transform and a step back: the new code line.
  press i
  expected+=("$code 94CF06F13822FE1A")
  sleep 2
  press ctrl+z
  expected+=("$code 6B30F90EC7DD01E5")
  sleep 2
  press ctrl+u
  expected+=("$applied")
  sleep 2
  # The save over the list.
  press ctrl+s
  wait_window "$save_title" "the save dialog"
  dialog=$win
  focus "$dialog"
  press Return
  wait_other_window "$save_title" "$dialog" "the overwrite question"
  focus "$win"
  press "$yes"
  wait_gone "$save_title" "the save dialog"
  focus "$main"
  expected+=("$saved")
  sleep 2
  # The browser from the menu: the framed entry, then the pick of the next one.
  press alt+t Return
  wait_window '^Icons (der geladenen DATEBK3-Datei|from loaded DATEBK3 File)$' "the browser"
  focus "$win"
  expected+=("$entry1")
  sleep 2
  press Right
  sleep 0.5
  press Return
  wait_gone '^Icons (der geladenen DATEBK3-Datei|from loaded DATEBK3 File)$' "the browser"
  focus "$main"
  expected+=("Stern, 0102040810204080")
  sleep 2
  # Deleted.
  press alt+t "$delete"
  wait_other_window '^Z\.O\.F\.$' "$main" "the delete question"
  focus "$win"
  press "$yes"
  wait_gone '^Z\.O\.F\.$' "the delete question"
  focus "$main"
  expected+=("$deleted")
  sleep 2

  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$prog"
done
stop_orca
expect_said "${expected[@]}"
