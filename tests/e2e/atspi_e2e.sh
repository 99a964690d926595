#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser as a screen reader sees it, in German and in English: the built editor under a
# private X server and a private session bus with the accessibility bus of at-spi2-core, read
# through python3-pyatspi: a list of 90 named items, the focused one, and the focus event
# that an arrow key sends; the window "As on the handheld": its day view, its 52 named cells and
# the entries past 52; then the pixel grid: 64 named check boxes, and the focus and checked
# events of the keyboard.
# Usage: atspi_e2e.sh EXECUTABLE
set -euo pipefail

program=$1
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/xvfb.sh
source "$here/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$here/session.sh"
require_tools Xvfb xdotool dbus-run-session dbus-update-activation-environment python3
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIPPED: python3-pyatspi or at-spi2-core is missing"
  exit 77
fi

if [ -z "${ZOF_IN_SESSION_BUS:-}" ]; then
  # Everything below runs on a session bus of its own.
  exec env ZOF_IN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi

new_work
start_xvfb "$work/xvfb.log"
private_accessibility_bus
list=$work/Liste.txt
: >"$list"
for k in $(seq 1 90); do
  if [ "$k" -eq 2 ]; then name=; else name=Icon$k; fi
  code=$(printf '%02X' "$k")
  printf '#a%s=%s\r\n' "$name" "$code$code$code$code$code$code$code$code" >>"$list"
done

run=0
for language in de en; do
  run=$((run + 1))
  copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
  start_app "$run" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "$prog/zofograf" "$list"
  wait_window '^Icons (der geladenen DATEBK3-Datei|from loaded DATEBK3 File)$' "the browser"
  focus "$win"
  /usr/bin/python3 "$here/atspi_browser.py" "$language" "$win" ||
    fail "$language: the browser as AT-SPI reads it; program output: $(app_log)"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$prog"
done

# The window "As on the handheld", opened by F7 in the browser: its parts by their names.
for language in de en; do
  run=$((run + 1))
  copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
  start_app "$run" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$prog/zofograf" "$list"
  wait_window '^Icons (der geladenen DATEBK3-Datei|from loaded DATEBK3 File)$' "the browser"
  focus "$win"
  xdotool key --window "$win" F7
  wait_window '^(Wie auf dem Handheld|As on the handheld)$' "the window as on the handheld"
  /usr/bin/python3 "$here/atspi_handheld.py" "$language" ||
    fail "$language: the window as on the handheld as AT-SPI reads it; program output: $(app_log)"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$prog"
done

# The pixel grid: 64 named check boxes, the focus and the checked state as the keys move.
for language in de en; do
  run=$((run + 1))
  copy_program "$program" "$([ "$language" = de ] && echo 1 || echo 2)"
  start_app "$run" env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 \
    HOME="$work" XDG_RUNTIME_DIR="$work/runtime" "$prog/zofograf"
  wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
  main=$win
  main_geometry "$main"
  focus "$main"
  # The top left pixel: client point 8 + 16, 100 + 16 below the menu bar.
  /usr/bin/python3 "$here/atspi_grid.py" "$language" "$main" $((X + 24)) $((Y + menubar + 116)) ||
    fail "$language: the pixel grid as AT-SPI reads it; program output: $(app_log)"
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
  rm -rf "$prog"
done
