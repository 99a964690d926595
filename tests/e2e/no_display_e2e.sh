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
no_display="zofograf: cannot open a display (DISPLAY and WAYLAND_DISPLAY unset or unreachable); zofograf --help works without one"
no_wayland_plugin="zofograf: cannot open a display: the toolkit's Wayland plugin is missing (package qt6-wayland), and no X display (DISPLAY) could be reached either; zofograf --help works without one"
# Where Wayland is tried, what is missing is the plugin when the toolkit has none.
wayland_message=$no_display
if ! compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland*.so" >/dev/null; then
  wayland_message=$no_wayland_plugin
  echo "The toolkit has no Wayland plugin here: the Wayland cases name it"
fi

# run_without_display NAME MESSAGE VAR=VALUE...: the program in a bare environment with the
# given variables; it must end at once with exit code 1 and print MESSAGE alone.
run_without_display() {
  local name=$1 message=$2 rc=0
  shift 2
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

run_without_display no-variables "$no_display"
run_without_display unreachable-x "$no_display" DISPLAY=:99999
run_without_display wayland-asked "$wayland_message" QT_QPA_PLATFORM=wayland
run_without_display xcb-asked "$no_display" QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-99999
run_without_display wayland-session "$wayland_message" XDG_SESSION_TYPE=wayland \
  WAYLAND_DISPLAY=wayland-99999

for option in --help --help-all --version; do
  out=$(env -i PATH=/usr/bin:/bin "$program" "$option") || fail "$option failed without a display"
  grep -q . <<<"$out" || fail "$option printed nothing"
done
# The toolkit's options are listed by --help-all alone, also without a display.
out=$(env -i PATH=/usr/bin:/bin "$program" --help-all)
for listed in "-platform <name[:options]>" "-display <display>" "-style <style>"; do
  grep -qF -- "$listed" <<<"$out" || fail "--help-all does not list $listed"
done
! env -i PATH=/usr/bin:/bin "$program" --help | grep -q -- "-platform" ||
  fail "--help lists the toolkit's options"
echo "ok: --help, --help-all and --version need no display"

require_tools Xvfb xdotool
start_xvfb "$work/xvfb.log"
copy_program "$program" 2
start_app 1 env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$work" \
  XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=wayland "$prog/zofograf"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window (Wayland asked for, X reached)"
echo "ok: a request for Wayland falls back to X"
