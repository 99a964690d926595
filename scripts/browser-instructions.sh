#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Counts what opening the browser costs, in figures that a busy machine does not blur: the
# instructions (callgrind), the X requests sent and the X round trips waited for (calls of
# xcb's send and wait functions), from the list chosen in the open dialog until the browser
# has closed again, for the editor and for the stock icon-mode list of bench/floor. Each
# program runs under valgrind, driven by bench/xtime as in scripts/bench.sh: opened OPENS
# times in one process (Return in the dialog, then the window manager's close).
# Counted: the editor from the list's reading on (readChosenList), the floor from its list's
# reading on (showList), both until the browser's modal loop has ended, without what the
# open dialog's file list does in that loop; the first open, and the median of the further
# ones, which pay nothing that a process pays once.
# It prints figures only; not part of the tests.
#
# Usage: scripts/browser-instructions.sh [OPENS [SIZES...]]   (default 5 opens; 1 60 61 299)
# ZOF_BENCH_BUILD: the build folder (default build), built with ZOF_BENCH=ON.
# ZOF_INSTRUCTIONS_EDITOR: another editor executable to count (an older build, to compare).
# ZOF_INSTRUCTIONS_KEEP: a folder to keep callgrind's files in, for callgrind_annotate.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tests/e2e/xvfb.sh
source tests/e2e/xvfb.sh
require_tools valgrind callgrind_annotate Xvfb

opens=${1:-5}
if ! [[ $opens =~ ^[0-9]+$ ]] || [ "$opens" -lt 2 ]; then
  fail "OPENS must be a number of 2 or more"
fi
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 60 61 299)
build=${ZOF_BENCH_BUILD:-build}
editor=${ZOF_INSTRUCTIONS_EDITOR:-$PWD/$build/zofograf}
floor=$PWD/$build/bench/zof_floor
xtime=$PWD/$build/bench/zof_xtime
for exe in "$editor" "$floor" "$xtime"; do
  [ -x "$exe" ] || fail "$exe was not built (cmake -DZOF_BENCH=ON)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/zof-instructions.XXXXXX")
cleanup() {
  stop_xvfb
  if [ -n "${ZOF_INSTRUCTIONS_KEEP:-}" ]; then
    mkdir -p "$ZOF_INSTRUCTIONS_KEEP" && cp "$work"/*.out* "$ZOF_INSTRUCTIONS_KEEP"/ 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work/xvfb.log"
mkdir -p "$work/prog" "$work/runtime" "$work/lists"
chmod 700 "$work/runtime"
cp "$editor" "$work/prog/zofograf"
printf '1\r\n' >"$work/prog/lang.sel"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/runtime
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

for n in "${sizes[@]}"; do
  for ((k = 1; k <= n; k++)); do
    printf '#aIcon%04d=%02X%02X%02X%02X%02X%02X%02X%02X\r\n' "$k" \
      $((k % 256)) $((k * 3 % 256)) $((k * 7 % 256)) $((k * 11 % 256)) \
      $((k * 13 % 256)) $((k * 17 % 256)) $((k * 19 % 256)) $((k * 23 % 256))
  done >"$work/lists/list$n.txt"
done

# measure NAME FUNCTION PROGRAM...: one run under callgrind, opening the browser $opens times;
# callgrind starts counting afresh as FUNCTION (its full name: no wildcards here) is entered
# and writes what it counted as it returns, one file for each open.
measure() {
  local name=$1 function=$2 out
  shift 2
  out=$work/$name-$n.out
  rm -rf "${work:?}/home"
  mkdir -p "$work/home/.config"
  if ! (cd "$work" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    "$xtime" --timeout 280 --quiet 400 --settle 3000 --open "$work/lists/list$n.txt" \
    --opens "$opens" -- valgrind --tool=callgrind "--zero-before=$function" \
    "--dump-after=$function" --callgrind-out-file="$out" "$@" \
    >"$work/xtime.out" 2>"$work/xtime.err"); then
    fail "$name: $(cat "$work/xtime.err")"
  fi
  # The program is ended by a signal once measured: wait for valgrind's last file.
  for _ in $(seq 1 100); do
    grep -q '^totals:' "$out" 2>/dev/null && break
    sleep 0.2
  done
}

# figures FILE: instructions, X requests and round trips of one open. Instructions are the
# window's thread's, and leave out what the open dialog's file list does when the details of
# its folder arrive from its thread (the same stock model in both programs, at no fixed time).
figures() {
  local total
  total=$(callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null | awk '
    /PROGRAM TOTALS/ { gsub(",", "", $1); total = $1 }
    /:QFileSystemModel::event\(QEvent\*\)/ { gsub(",", "", $1); other += $1 }
    /:start_thread / { gsub(",", "", $1); other += $1 }
    END { print total - other }')
  # Every request goes out through xcb_send_request_with_fds64.
  echo "$total $(callgrind_calls "$1" xcb_send_request_with_fds64) $(callgrind_calls "$1" \
    xcb_wait_for_reply xcb_wait_for_reply64 xcb_request_check)"
}

# report NAME: the first open, and the median of the further ones.
report() {
  local name=$1 k first
  first=$(figures "$work/$name-$n.out.1")
  for ((k = 2; k <= opens; k++)); do
    figures "$work/$name-$n.out.$k"
  done | sort -n | awk -v name="$name" -v n="$n" -v first="$first" '
    { t[NR] = $1; s[NR] = $2; w[NR] = $3 }
    END {
      split(first, f, " ")
      m = int((NR + 1) / 2)
      printf "%-7s %3d entries  first open %6.2f M instructions %4d requests %3d round trips" \
        "   further opens (median) %5.2f M %4d requests %3d round trips\n", name, n,
        f[1] / 1e6, f[2], f[3], t[m] / 1e6, s[m], w[m]
    }'
}

# callgrind_calls FILE FUNCTION...: how often the FUNCTIONs were called, from callgrind's
# "calls=" lines, leaving out their calls of one another.
callgrind_calls() {
  local file=$1
  shift
  awk -v wanted="$*" '
    BEGIN { n = split(wanted, w, " "); for (i = 1; i <= n; i++) set[w[i]] = 1 }
    # "fn=(7) name" names function 7 the first time, "fn=(7)" after that.
    function nameOf(field,   id, name) {
      id = field; sub(/\).*/, ")", id)
      name = field; sub(/^\([0-9]+\) ?/, "", name)
      if (name != "") names[id] = name
      return names[id]
    }
    /^fn=/ { f = $0; sub(/^fn=/, "", f); caller = nameOf(f); next }
    /^cfn=/ { f = $0; sub(/^cfn=/, "", f); callee = nameOf(f); next }
    /^calls=/ {
      c = $0; sub(/^calls=/, "", c); sub(/ .*/, "", c)
      if ((callee in set) && !(caller in set)) s += c
    }
    END { print s + 0 }' "$file"
}

echo "The browser opened $opens times in one process; each from the list's reading to the close"
for n in "${sizes[@]}"; do
  measure editor '(anonymous namespace)::readChosenList(Editor&, QFile&)' "$work/prog/zofograf"
  report editor
  measure floor '(anonymous namespace)::showList(QWidget*, QString const&)' "$floor" widgets
  report floor
done
