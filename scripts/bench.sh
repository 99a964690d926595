#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the built editor against floors of stock Qt (bench/floor) under a private Xvfb and
# prints these figures, each as medians with their spread and the ratio editor / floor:
#   1  start -> main window mapped (against an empty QMainWindow and against stock widgets),
#      and start -> its first frame drawn, against stock widgets both with the style's
#      standard icons on the tool buttons (decoded PNGs) and without them (the editor decodes
#      no picture at its start)
#   2  peak memory (VmHWM) once the window is up and idle, against both
#   3  Return in the open dialog on lists of 1, 60, 61 and 299 entries -> browser window
#      mapped, -> its first frame and -> its last damage (against a stock icon-mode
#      QListWidget; both keep their file dialog), the browser opened and closed again and
#      again in one process, as a user does
#   4  pixel click: button release -> the window's last damage before it is idle (against a
#      stock painted 8 x 8 grid)
#   5  the invert key I: press -> the window's last damage (against the same grid), pressed
#      again and again in one process, after a tap of Shift that makes the test keyboard
#      the X server's current one
# The timing is done from outside by bench/xtime (fork/exec, MapNotify, XTest, XDamage).
# It prints figures only: nothing in it passes or fails on a time. Not part of the tests.
#
# Usage: scripts/bench.sh [ROUNDS]     (default 15; the first round is not counted)
# Settings from the environment:
#   ZOF_BENCH_ROUNDS     rounds, when not given as the argument
#   ZOF_BENCH_BUILD      build folder (default build; made by scripts/setup.sh when missing)
#   ZOF_BENCH_QUIET      milliseconds without damage that count as idle (default 150)
#   ZOF_BENCH_OPENS      runs of the open figure in every round and program (default 1)
#   ZOF_BENCH_REOPENS    opens of the browser in each of those runs (default 5)
#   ZOF_BENCH_KEYS       presses of the invert key in each run (default 10)
#   ZOF_BENCH_LANG_FILE  where the editor finds its language file, relative to the run's
#                        folder, which holds prog/ (the copied executable) and home/ (HOME,
#                        with XDG_CONFIG_HOME=home/.config); default prog/lang.sel
#   ZOF_BENCH_LANG       the language number written there (default 1)
#   ZOF_BENCH_TMP        where the run's folder is made (default /dev/shm when writable)
#   ZOF_BENCH_KEEP       a folder to copy the single measurements into (one file a value)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
source scripts/lib/packages.sh
# shellcheck source=tests/e2e/xvfb.sh
source tests/e2e/xvfb.sh

rounds=${1:-${ZOF_BENCH_ROUNDS:-15}}
build=${ZOF_BENCH_BUILD:-build}
quiet=${ZOF_BENCH_QUIET:-150}
opens=${ZOF_BENCH_OPENS:-1}
reopens=${ZOF_BENCH_REOPENS:-5}
keys=${ZOF_BENCH_KEYS:-10}
lang_file=${ZOF_BENCH_LANG_FILE:-prog/lang.sel}
lang_number=${ZOF_BENCH_LANG:-1}
if ! [[ $rounds =~ ^[0-9]+$ ]] || [ "$rounds" -lt 2 ]; then
  fail "ROUNDS must be a number of 2 or more"
fi
[[ $opens =~ ^[1-9][0-9]*$ ]] || fail "ZOF_BENCH_OPENS must be a number of 1 or more"
[[ $reopens =~ ^[1-9][0-9]*$ ]] || fail "ZOF_BENCH_REOPENS must be a number of 1 or more"
[[ $keys =~ ^[1-9][0-9]*$ ]] || fail "ZOF_BENCH_KEYS must be a number of 1 or more"

main_title='Z.O.F. - Zofograf'
client_height=365        # the client area below the menu bar, in both programs
click_at=120,212         # client point on the pixel button of row 3, bit 4
list_sizes=(1 60 61 299)

# ---- Building ---------------------------------------------------------------------------

install_missing libx11-dev libxext-dev libxdamage-dev libxtst-dev libbenchmark-dev \
  xvfb xauth xdotool
if [ ! -f "$build/CMakeCache.txt" ]; then
  if [ "$build" = build ]; then
    scripts/setup.sh
  else
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOF_TESTS=OFF
  fi
fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOF_BENCH=ON >/dev/null
cmake --build "$build" --parallel --target zofograf zof_floor zof_xtime
editor=$root/$build/zofograf
floor=$root/$build/bench/zof_floor
xtime=$root/$build/bench/zof_xtime
for exe in "$editor" "$floor" "$xtime"; do
  [ -x "$exe" ] || fail "$exe was not built"
done

# ---- The private X server and the run's folder --------------------------------------------

# The run's folder (HOME, the list, the copied program) lies in memory where it can: closing
# a file dialog makes Qt write its settings with fdatasync, and a disk's sync times would
# drown the open figure.
if [ -z "${ZOF_BENCH_TMP:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  ZOF_BENCH_TMP=/dev/shm
fi
work=$(mktemp -d "${ZOF_BENCH_TMP:-${TMPDIR:-/tmp}}/zof-bench.XXXXXX")
cleanup() {
  stop_xvfb
  [ -n "${ZOF_BENCH_KEEP:-}" ] && cp -r "$work/values" "$ZOF_BENCH_KEEP"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

start_xvfb "$work/xvfb.log"
mkdir -p "$work/prog" "$work/runtime" "$work/values"
chmod 700 "$work/runtime"
# The editor keeps its language file beside the executable, so it runs as a copy.
cp "$editor" "$work/prog/zofograf"
mkdir -p "$(dirname "$work/$lang_file")"
printf '%s\r\n' "$lang_number" >"$work/$lang_file"

for n in "${list_sizes[@]}"; do
  for ((k = 1; k <= n; k++)); do
    printf '#aIcon%04d=%02X%02X%02X%02X%02X%02X%02X%02X\r\n' "$k" \
      $((k % 256)) $((k * 3 % 256)) $((k * 7 % 256)) $((k * 11 % 256)) \
      $((k * 13 % 256)) $((k * 17 % 256)) $((k * 19 % 256)) $((k * 23 % 256))
  done >"$work/list$n.txt"
done
# The browser's size: 308 x 210, with a scroll bar beside more than 60 entries.
browser_size() {
  if [ "$1" -gt 60 ]; then echo 322x210; else echo 308x210; fi
}

export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
# No session bus: neither program may reach the desktop of whoever runs this.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

# measure NAME XTIME_OPTIONS... -- PROGRAM...: one run of the timer in the run's folder with a
# fresh HOME; its "key value" lines go to $work/out. Tries twice before giving up.
measure() {
  local what=$1 attempt
  shift
  for attempt in 1 2; do
    rm -rf "${work:?}/home"
    mkdir -p "$work/home/.config"
    [[ $lang_file == home/* ]] && mkdir -p "$(dirname "$work/$lang_file")" &&
      printf '%s\r\n' "$lang_number" >"$work/$lang_file"
    if (cd "$work" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
      "$xtime" --quiet "$quiet" "$@" >"$work/out" 2>"$work/err"); then
      return 0
    fi
    echo "  $what, attempt $attempt: $(cat "$work/err")" >&2
  done
  fail "$what failed twice"
}

# keep PREFIX [KEY]: adds the values of the last run (only KEY's, when given) to
# $work/values/PREFIX_KEY.
keep() {
  local key value
  while read -r key value; do
    if [ -z "${2:-}" ] || [ "$key" = "$2" ]; then
      echo "$value" >>"$work/values/$1_$key"
    fi
  done <"$work/out"
}

run_floor_empty() {
  measure "empty floor" -- "$floor" empty
  $counted && keep empty
  return 0
}
run_floor_widgets() {
  measure "widget floor" --rss -- "$floor" widgets
  $counted && keep floor
  return 0
}
run_floor_plain() {
  measure "widget floor without icons" --rss -- "$floor" plain
  $counted && keep plain
  return 0
}
run_floor_grid() {
  measure "grid floor" --click "$click_at" --client-height "$client_height" --key i \
    --keys "$keys" \
    -- "$floor" grid
  $counted && keep grid
  return 0
}
run_editor() {
  measure "editor" --title "$main_title" --rss --click "$click_at" \
    --client-height "$client_height" --key i --keys "$keys" -- "$work/prog/zofograf"
  $counted && keep editor
  return 0
}
run_floor_open() {
  measure "widget floor, open $1" --open "$work/list$1.txt" --open-size "$(browser_size "$1")" \
    --opens "$reopens" -- "$floor" widgets
  $counted && keep "floor$1"
  return 0
}
run_editor_open() {
  measure "editor, open $1" --title "$main_title" --open "$work/list$1.txt" \
    --open-size "$(browser_size "$1")" --opens "$reopens" -- "$work/prog/zofograf"
  $counted && keep "editor$1"
  return 0
}

echo "Timing $rounds rounds (the first is not counted) on $DISPLAY ..."
began=$SECONDS
for ((round = 1; round <= rounds; round++)); do
  counted=false
  [ "$round" -gt 1 ] && counted=true
  # Each figure's two programs run one right after the other, so that this host's speed,
  # which drifts from second to second, is the same for both; every other round the editor
  # goes first.
  if ((round % 2)); then
    run_floor_empty
    run_floor_widgets
    run_floor_plain
    run_floor_grid
    run_editor
  else
    run_editor
    run_floor_grid
    run_floor_plain
    run_floor_widgets
    run_floor_empty
  fi
  for n in "${list_sizes[@]}"; do
    for ((o = 0; o < opens; o++)); do
      if (((round + o) % 2)); then
        run_floor_open "$n"
        run_editor_open "$n"
      else
        run_editor_open "$n"
        run_floor_open "$n"
      fi
    done
  done
  printf '.'
done
echo " $((SECONDS - began)) s"

# ---- Figures ----------------------------------------------------------------------------

# stats FILE [SCALE]: median q1 q3 min max of the values in FILE, divided by SCALE.
stats() {
  sort -g "$1" | awk -v scale="${2:-1}" '
    { v[NR] = $1 / scale }
    function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + 1] - v[l]) }
    END { v[NR + 1] = v[NR]; printf "%g %g %g %g %g\n", q(0.5), q(0.25), q(0.75), v[1], v[NR] }'
}

# row LABEL UNIT DIGITS EDITOR_FILE FLOOR_FILE GOAL [SCALE]
row() {
  local label=$1 unit=$2 digits=$3 e f goal=$6 scale=${7:-1}
  read -r -a e <<<"$(stats "$work/values/$4" "$scale")"
  read -r -a f <<<"$(stats "$work/values/$5" "$scale")"
  awk -v l="$label" -v u="$unit" -v d="$digits" -v goal="$goal" \
    -v em="${e[0]}" -v e1="${e[1]}" -v e3="${e[2]}" -v elo="${e[3]}" -v ehi="${e[4]}" \
    -v fm="${f[0]}" -v f1="${f[1]}" -v f3="${f[2]}" -v flo="${f[3]}" -v fhi="${f[4]}" 'BEGIN {
      fmt = "%." d "f"
      printf "%s\n", l
      printf "  editor %s %s   IQR %s-%s   min-max %s-%s\n", sprintf(fmt, em), u,
        sprintf(fmt, e1), sprintf(fmt, e3), sprintf(fmt, elo), sprintf(fmt, ehi)
      printf "  floor  %s %s   IQR %s-%s   min-max %s-%s\n", sprintf(fmt, fm), u,
        sprintf(fmt, f1), sprintf(fmt, f3), sprintf(fmt, flo), sprintf(fmt, fhi)
      ratio = fm > 0 ? em / fm : 0
      low = f1 > 0 ? e1 / f1 : 0
      printf "  ratio  %.2f x   (goal <= %.2f x: %s)   of the lower quartiles %.2f x\n", ratio,
        goal, ratio <= goal ? "met" : "not met", low
    }'
}

qt_version=$(dpkg-query -W -f='${Version}' libqt6core6 2>/dev/null || echo unknown)
cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo
echo "Zofograf against stock Qt, $((rounds - 1)) counted rounds ($reopens opens of the browser" \
  "and $keys presses of I in each run); medians"
echo "Qt $qt_version, Xvfb 1024x768x24 without window manager, $(nproc) x ${cpu:-unknown CPU}"
echo "run folder $work ($(stat -f -c %T "$work")); load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo
row "1a start -> main window mapped, against an empty QMainWindow" ms 1 \
  editor_start_ms empty_start_ms 1.10
row "1b start -> main window mapped, against the same window in stock widgets" ms 1 \
  editor_start_ms floor_start_ms 1.05
row "1c start -> first frame drawn, against the same window in stock widgets" ms 1 \
  editor_frame_ms floor_frame_ms 0.90
row "1d start -> main window mapped, against the same widgets without decoded icons" ms 1 \
  editor_start_ms plain_start_ms 1.00
row "1e start -> first frame drawn, against the same widgets without decoded icons" ms 1 \
  editor_frame_ms plain_frame_ms 1.00
row "2  peak RSS (VmHWM) once mapped and idle, against stock widgets" MiB 1 \
  editor_hwm_kb floor_hwm_kb 1.00 1024
row "2b peak RSS (VmHWM) once mapped and idle, against the same widgets without icons" MiB 1 \
  editor_hwm_kb plain_hwm_kb 1.00 1024
for n in "${list_sizes[@]}"; do
  row "3  Return in the open dialog ($n entries) -> browser mapped, against an icon-mode list" \
    ms 1 "editor${n}_open_ms" "floor${n}_open_ms" 1.00
  row "   ($n entries) -> the browser's first frame" \
    ms 1 "editor${n}_open_frame_ms" "floor${n}_open_frame_ms" 1.00
  row "   ($n entries) -> the browser's last damage" \
    ms 1 "editor${n}_open_done_ms" "floor${n}_open_done_ms" 1.00
done
row "4  pixel click: button release -> last damage, against a stock painted grid" ms 2 \
  editor_click_done_ms grid_click_done_ms 1.00
row "   (release -> first damage; for information)" ms 2 \
  editor_click_ms grid_click_ms 1.00
row "5  the invert key I: press -> last damage, against a stock painted grid" ms 2 \
  editor_key_done_ms grid_key_done_ms 1.00
