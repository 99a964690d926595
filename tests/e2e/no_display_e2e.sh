#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built editor where no display can be reached: it prints its own line and ends with 1,
# never the toolkit's abort, whatever the platform request; --help and --version need no
# display. With a reachable X server and a request for Wayland alone (no Wayland compositor
# here), it falls back to X and shows its window.
# Usage: no_display_e2e.sh EXECUTABLE
set -euo pipefail

program=$1
# shellcheck source=tests/e2e/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$(dirname "$0")/session.sh"

new_work
message="zofograf: cannot open a display (DISPLAY and WAYLAND_DISPLAY unset or unreachable); zofograf --help works without one"

# run_without_display NAME VAR=VALUE...: the program in a bare environment with the given
# variables; it must end at once with exit code 1 and print the message alone.
run_without_display() {
  local name=$1 rc=0
  shift
  mkdir -p "$work/$name"
  env -i PATH=/usr/bin:/bin HOME="$work/$name" XDG_RUNTIME_DIR="$work/runtime" "$@" \
    timeout 20 "$program" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  [ "$rc" -eq 1 ] || fail "$name: exit code $rc instead of 1; output: $(cat "$work/$name.err")"
  [ "$(cat "$work/$name.err")" = "$message" ] ||
    fail "$name: printed instead of the one line:"$'\n'"$(cat "$work/$name.err")"
  [ ! -s "$work/$name.out" ] || fail "$name: printed on stdout: $(cat "$work/$name.out")"
  [ -z "$(find "$work/$name" -mindepth 1 -print -quit)" ] ||
    fail "$name: wrote $(find "$work/$name" -mindepth 1)"
  echo "ok: $name ends with 1 and its own message"
}

run_without_display no-variables
run_without_display unreachable-x DISPLAY=:99999
run_without_display wayland-asked QT_QPA_PLATFORM=wayland
run_without_display xcb-asked QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-99999
run_without_display wayland-session XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-99999

for option in --help --version; do
  out=$(env -i PATH=/usr/bin:/bin "$program" "$option") || fail "$option failed without a display"
  grep -q . <<<"$out" || fail "$option printed nothing"
done
echo "ok: --help and --version need no display"

require_tools Xvfb xdotool
start_xvfb "$work/xvfb.log"
copy_program "$program" 2
start_app 1 env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=wayland "$prog/zofograf"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window (Wayland asked for, X reached)"
echo "ok: a request for Wayland falls back to X"
