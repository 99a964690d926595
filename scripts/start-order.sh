#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes cmake/StartOrder.ld: the sections of the program's code that run from its start to the
# idle main window, which the link puts in one block at the front of the code. The built
# editor runs under callgrind on a private Xvfb, once in each language, until its window is up
# and idle; every instruction it ran is looked up in the link map (build/zofograf.map). A
# section that the code no longer has is passed over by the linker and new code lands behind
# the block, so a stale list costs memory, never correctness; run this again after large
# changes to the start.
#
# Usage: scripts/start-order.sh [BUILD]     (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
# shellcheck source=tests/e2e/xvfb.sh
source tests/e2e/xvfb.sh
require_tools valgrind python3 xdotool Xvfb

cmake --build "$build" --target zofograf
map=$root/$build/zofograf.map
[ -f "$map" ] || fail "no link map at $map (configure with ZOF_START_ORDER=ON)"

work=$(mktemp -d)
cleanup() {
  stop_xvfb
  [ -n "${ZOF_KEEP_RUNS:-}" ] || rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work/xvfb.log"
mkdir -m 700 "$work/runtime"
mkdir "$work/prog"
cp "$build/zofograf" "$work/prog/zofograf"

for language in 1 2; do
  printf '%s\r\n' "$language" >"$work/prog/lang.sel"
  rm -rf "${work:?}/home" && mkdir -p "$work/home/.config"
  (cd "$work" && HOME=$work/home XDG_CONFIG_HOME=$work/home/.config \
    XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8 QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus \
    exec valgrind --tool=callgrind --demangle=no --dump-instr=yes --compress-pos=no \
    --callgrind-out-file="$work/run$language" ./prog/zofograf >"$work/log$language" 2>&1) &
  pid=$!
  for _ in $(seq 1 600); do
    xdotool search --name '^Z\.O\.F\. - ' >/dev/null 2>&1 && break
    kill -0 "$pid" 2>/dev/null || fail "the editor ended: $(tail -5 "$work/log$language")"
    sleep 0.1
  done
  # What comes after the first frame, under the slow emulation.
  sleep 5
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  [ -s "$work/run$language" ] || fail "callgrind wrote nothing"
done

python3 - "$map" "$work"/run1 "$work"/run2 >"$work/StartOrder.ld" <<'PYTHON'
import bisect
import re
import sys

# The input sections of the program's code, with their place, from the link map.
sections = []
lines = open(sys.argv[1], errors="replace").read().splitlines()
for k, line in enumerate(lines):
    m = re.match(r"^ (\.text\S*)(?:\s+(0x[0-9a-f]+)\s+(0x[0-9a-f]+))?", line)
    if not m:
        continue
    if m.group(2):
        start, size = int(m.group(2), 16), int(m.group(3), 16)
    else:  # a long name, its place on the next line
        rest = lines[k + 1].split() if k + 1 < len(lines) else []
        if len(rest) < 2 or not rest[0].startswith("0x"):
            continue
        start, size = int(rest[0], 16), int(rest[1], 16)
    if size > 0:
        sections.append((start, size, m.group(1)))
sections.sort()
starts = [s[0] for s in sections]
main = next(s[0] for s in sections if s[2] == ".text.startup.main")

names = {"ob": {}, "fn": {}}
pattern = re.compile(r"(c?)(ob|fn)=\((\d+)\)(?: (.*))?")
ran = set()
for run in sys.argv[2:]:
    names = {"ob": {}, "fn": {}}
    program = False
    function = None
    executed = []
    for line in open(run, errors="replace"):
        m = pattern.match(line.rstrip("\n"))
        if m:
            called, kind, number, name = m.groups()
            if name:
                names[kind][number] = name
            if not called and kind == "ob":
                # Valgrind names no object for code outside the section .text: the block
                # of an earlier list, where the start runs.
                name = names["ob"].get(number, "")
                program = name.endswith("/zofograf") or name == "???"
            if not called and kind == "fn":
                function = names["fn"].get(number)
            continue
        if program and line.startswith("0x"):
            executed.append((int(line.split()[0], 16), function))
    # The program is loaded where the emulator chose: main's first instruction tells where.
    base = min(a for a, f in executed if f == "main") - main
    for address, _ in executed:
        i = bisect.bisect_right(starts, address - base) - 1
        if i >= 0 and sections[i][0] <= address - base < sections[i][0] + sections[i][1]:
            ran.add(sections[i][2])
ran.discard(".text")  # the C library's start files, not ours to place

print("/* SPDX-FileCopyrightText: 2026 The Zofograf developers */")
print("/* SPDX-License-Identifier: GPL-3.0-or-later */")
print("/* Written by scripts/start-order.sh: the code that runs from the start to the idle */")
print("/* window, in one block before the rest of the program's code. */")
print("SECTIONS")
print("{")
print("    .text.start :")
print("    {")
for name in sorted(ran):
    print(f"        *({name})")
print("    }")
print("}")
print("INSERT BEFORE .text;")
PYTHON
mv "$work/StartOrder.ld" cmake/StartOrder.ld
echo "cmake/StartOrder.ld: $(grep -c '^        \*(' cmake/StartOrder.ld) sections"
