#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# `zofograf convert --check INPUT` of the built program, without a display: a list of 60
# entries with icons held twice prints its findings one a line on standard output and ends
# with 4, a memo database made from it is checked as it stands and left byte for byte, a list
# of 52 different icons prints nothing and ends with 0; nothing is written anywhere.
# Usage: check_e2e.sh EXECUTABLE
set -euo pipefail

exe=$1
# shellcheck source=tests/e2e/xvfb.sh
source "$(dirname "$0")/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$(dirname "$0")/session.sh"
new_work

# make_list FILE COUNT: entries "#aIcon<k>=" whose every row is k, CR LF; entries 5 and 40
# hold the icon of entry 3, entry 40 in small letters.
make_list() {
  local file=$1 count=$2 k pair
  : >"$file"
  for k in $(seq 1 "$count"); do
    case $k in 5) pair=03 ;; 40) pair=03 ;; *) pair=$(printf %02X "$k") ;; esac
    printf '#aIcon%d=%s%s%s%s%s%s%s%s\r\n' "$k" "$pair" "$pair" "$pair" "$pair" "$pair" \
      "$pair" "$pair" "$pair" >>"$file"
  done
}

# check NAME WANT_EXIT ARGS...: runs the check in a bare environment; its output in NAME.out.
check() {
  local name=$1 want=$2 rc=0
  shift 2
  env -i PATH=/usr/bin:/bin HOME="$work/home" LANG="${CHECK_LANG:-C.UTF-8}" \
    timeout 20 "$exe" convert --check "$@" >"$work/$name.out" 2>"$work/$name.err" || rc=$?
  [ "$rc" -eq "$want" ] || fail "$name: exit $rc instead of $want: $(cat "$work/$name.out" "$work/$name.err")"
}

mkdir -p "$work/home" "$work/in"
make_list "$work/in/sixty.txt" 60
sum_before=$(cd "$work/in" && sha256sum ./*)
check sixty 4 "$work/in/sixty.txt"
printf '%s\n' "past the first 52 entries, not usable in notes: entries 53-60" \
  "the same icon 0303030303030303: entries 3, 5, 40" >"$work/sixty.want"
cmp -s "$work/sixty.want" "$work/sixty.out" || fail "the findings: $(cat "$work/sixty.out")"
[ ! -s "$work/sixty.err" ] || fail "printed on standard error: $(cat "$work/sixty.err")"
echo "ok: 60 entries: $(wc -l <"$work/sixty.out") findings, exit 4"

CHECK_LANG=de_DE.UTF-8 check german 4 "$work/in/sixty.txt"
head -n 1 "$work/german.out" | grep -qx "nach den ersten 52 Einträgen, in Notizen nicht verwendbar: Einträge 53-60" ||
  fail "German: $(cat "$work/german.out")"

# A memo database made from the list.
"$exe" convert --new-database "$work/in/sixty.txt" "$work/in/MemoDB.pdb" 2>/dev/null ||
  fail "the memo database was not made"
sum_before=$(cd "$work/in" && sha256sum ./*)
check database 4 "$work/in/MemoDB.pdb"
grep -qx "past the first 52 entries, not usable in notes: entries 53-60" "$work/database.out" ||
  fail "the database's findings: $(cat "$work/database.out")"
[ "$(cd "$work/in" && sha256sum ./*)" = "$sum_before" ] || fail "the check wrote into its folder"
echo "ok: the memo database is checked and left as it was"

printf '#aIcon1=0101010101010101\r\n#aIcon2=0202020202020202\r\n' >"$work/in/clean.txt"
check clean 0 "$work/in/clean.txt"
[ ! -s "$work/clean.out" ] || fail "a clean list: $(cat "$work/clean.out")"
check usage 1
check missing 2 "$work/in/fehlt.txt"
[ -z "$(find "$work/home" -mindepth 1 -print -quit)" ] || fail "wrote into HOME: $(find "$work/home")"
echo "ok: a clean list says nothing (0), a usage error 1, a missing file 2"
echo PASSED
