#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the screen reader Orca says while the editor is used by keyboard alone, in German and in
# English: the built editor and Orca (without a speech server, its debug log recording every
# utterance as "SPEECH OUTPUT") under a private X server, a private session bus and a private
# accessibility bus. The list given at the start opens the browser, which names the framed
# entry, and its pick says the list opened and the icon loaded; Shift+Tab into the grid names
# the pixel and its state, Space says "checked", KP_Enter ("where am I") its row's code; a
# transform, a step back, D (the icon's rows), a paste, the apply, the save, the browser's pick
# and a delete each say what they did; the About window says its version, and its closing the
# pixel again.
# Every wait has a limit, and each language's run as a whole too: Orca that stops answering
# (it then holds up every key the editor gets) fails the test rather than hangs it.
# Usage: orca_e2e.sh EXECUTABLE
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xvfb.sh
source "$here/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$here/session.sh"
require_tools Xvfb xdotool dbus-run-session dbus-update-activation-environment orca python3
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: at-spi2-core is missing"
  exit 77
fi

if [ -z "${ZOF_ORCA_LANGUAGE:-}" ]; then
  # Each language runs on a session bus of its own, with an Orca of its own: one that saw the
  # editor of an earlier run end waits in vain on its objects, and every key with it.
  each_language 200 "de en" "$@"
fi

new_work
# shellcheck source=tests/e2e/orca_session.sh
source "$here/orca_session.sh"

list=$work/Liste.txt
printf '#aHerz=6B30F90EC7DD01E4\r\n#aStern=0102040810204080\r\n#aMond=FF00FF00FF00FF00\r\n' >"$list"
language=$ZOF_ORCA_LANGUAGE
copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
start_app 1 env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prog/zofograf" "$list"
# shellcheck disable=SC1111 # the German quotation marks are the editor's own
if [ "$language" = de ]; then
  entry1="Herz, Eintrag 1 von 3" opened="Liste „Liste.txt“ geöffnet, 3 Einträge. Herz, 6B30F90EC7DD01E4"
  pixel="Zeile 8, Spalte 8" header="Code der Zeile 8: E5" code=Codezeile yes=j no=n delete=l
  applied="Icon 1 „Herz“ übernommen" saved="„Liste.txt“ gespeichert" deleted="Icon gelöscht"
  rows="Zeile 1: aus, 2 an, aus, an, aus, 2 an | Zeile 2: 2 aus, 2 an, 4 aus | Zeile 3: 5 an, 2 aus, an | Zeile 4: 4 aus, 3 an, aus | Zeile 5: 2 an, 3 aus, 3 an | Zeile 6: 2 an, aus, 3 an, aus, an | Zeile 7: 7 aus, an | Zeile 8: 3 an, 2 aus, an, aus, an"
  save_title='^Z\.O\.F\. Speichern einer DATEBK3-Datei$'
else
  entry1="Herz, entry 1 of 3" opened="Opened list Liste.txt, 3 entries. Herz, 6B30F90EC7DD01E4"
  pixel="Row 8, column 8" header="Code of row 8: E5" code="Code line" yes=y no=n delete=d
  applied="Applied to entry 1, Herz" saved="Saved Liste.txt" deleted="Icon deleted"
  rows="Row 1: off, 2 on, off, on, off, 2 on | Row 2: 2 off, 2 on, 4 off | Row 3: 5 on, 2 off, on | Row 4: 4 off, 3 on, off | Row 5: 2 on, 3 off, 3 on | Row 6: 2 on, off, 3 on, off, on | Row 7: 7 off, on | Row 8: 3 on, 2 off, on, off, on"
  save_title='^Z\.O\.F\. Saving DATEBK3 file$'
fi
browser_title='^Icons (der geladenen DATEBK3-Datei|(from|of) loaded DATEBK3 (File|file))$'

# The browser opened with the list: the framed entry; its pick: the list opened, the icon loaded.
wait_window "$browser_title" "the browser"
focus "$win"
expect_said "$entry1"
key Return
wait_window '^Z\.O\.F\. - Liste\.txt$' "the main window"
main=$win
focus "$main"
expect_said "$opened"
# Into the grid: the pixel with its state, then Space, then where am I: the row's code.
key shift+Tab
expect_said "$pixel check box not checked"
key space
expect_said "checked"
key KP_Enter
expect_said "$header"
# A transform and a step back: the new code line; D: the rows.
key i
expect_said "$code 94CF06F13822FE1A"
key ctrl+z
expect_said "$code 6B30F90EC7DD01E5"
key d
expect_said "$rows"
# A paste: the icon copied before a click comes back (the question whether to delete the changed
# icon first answered No). One pixel changes: a whole new picture's 64 events, on top of the
# question's, can flood Orca (slowed down by its debug log) until it drops the notification.
key ctrl+c space
expect_said "not checked"
key ctrl+v
wait_other_window '^Z\.O\.F\.$' "$main" "the delete question of the paste"
focus "$win"
key "$no"
wait_gone '^Z\.O\.F\.$' "the delete question of the paste"
focus "$main"
expect_said "$code 6B30F90EC7DD01E5"
key ctrl+u
expect_said "$applied"
# The save over the list.
key ctrl+s
wait_window "$save_title" "the save dialog"
dialog=$win
focus "$dialog"
key Return
wait_other_window "$save_title" "$dialog" "the overwrite question"
focus "$win"
key "$yes"
wait_gone "$save_title" "the save dialog"
focus "$main"
expect_said "$saved"
# The browser from the menu: the framed entry, then the pick of the next one.
menu t Return "the Tools menu"
wait_window "$browser_title" "the browser"
focus "$win"
expect_said "$entry1"
key Right
expect_said "Stern"
key Return
wait_gone "$browser_title" "the browser"
focus "$main"
expect_said "Stern, 0102040810204080"
# Deleted.
menu t "$delete" "the Tools menu"
wait_other_window '^Z\.O\.F\.$' "$main" "the delete question"
focus "$win"
key "$yes"
wait_gone '^Z\.O\.F\.$' "the delete question"
focus "$main"
expect_said "$deleted"
# The About window: its version with the rest; closed, the pixel again.
menu i Return "the Info menu"
wait_window '^Info zu Z\.O\.F\. - Zofograf$' "the About window"
focus "$win"
expect_said "Z.O.F. - Zofograf, Version 1.0.0"
key Escape
wait_gone '^Info zu Z\.O\.F\. - Zofograf$' "the About window"
focus "$main"
expect_said "$pixel check box not checked"
