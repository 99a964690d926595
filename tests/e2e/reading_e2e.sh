#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading files under real faults and counted from outside with strace. First `zofograf
# convert` without a display, its reads of the input failing with EIO (injected with strace):
# a memo database, a backup zip, a list file and a PNG each give the read error's message and
# exit code 2, and no output is written; a PNG and a list converted are each opened once and
# read once. Then the editor under a private X server with a 4 MB memo database, a backup zip
# holding it, a list file and an icon file on its command line: each file is opened once and
# its bytes read once until the list or icon is shown (the change check's digest comes from
# them); and the
# database whose reads fail: the window comes up with the failure message and no list.
# Usage: reading_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
require_tools strace perl python3 Xvfb xdotool
if ! perl -MPalm::PDB -MPalm::Memo -e 1 2>/dev/null; then
    echo "SKIPPED: the Perl modules Palm::PDB and Palm::Memo (libpalm-perl) are not installed"
    exit 77
fi
# strace needs ptrace, which a container may forbid.
if ! strace -f -qq -o /dev/null true 2>/dev/null; then
    echo "SKIPPED: strace cannot trace here"
    exit 77
fi
[ -x "$exe" ] || fail "no program at $exe"

new_work
db=$work/MemoDB.pdb
perl "$here/memo_pdb.pl" big "$db" '#aBall=003C7E7E7E7E3C00' '#aLeer=0000000000000000'
size=$(stat -c %s "$db")
[ "$size" -gt 4000000 ] || fail "the database has only $size bytes"
zip=$work/Backup.zip
python3 - "$db" "$zip" <<'EOF'
import sys, zipfile
with zipfile.ZipFile(sys.argv[2], "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("AddressDB.pdb", b"\0" * 5000)
    z.write(sys.argv[1], "MemoDB.pdb")
EOF
list=$work/Liste.txt
printf '#aBall=003C7E7E7E7E3C00\r\n#aLeer=0000000000000000\r\n' >"$list"
png=$work/Sheet.png
env -u DISPLAY "$exe" convert "$list" "$png" || fail "no PNG made to read back"

# 1. convert, its reads of INPUT failing from the Nth on (a disk with a bad block fails
# every read that reaches it), or only the first (the look at its head that tells its kind).
for input in "$db" "$zip" "$list" "$png"; do
    for when in 1+ 2+ 1; do
        out=$work/out.txt
        rm -f "$out"
        rc=0
        env -u DISPLAY LC_ALL=C.UTF-8 strace -f -qq -o /dev/null -P "$input" -e trace=read \
            -e inject=read:error=EIO:when=$when "$exe" convert "$input" "$out" \
            >"$work/out.log" 2>"$work/err.log" || rc=$?
        want="zofograf convert: cannot read $input: Input/output error ($(basename "$input"))"
        [ "$rc" -eq 2 ] || fail "$(basename "$input"), reads $when failing: exit $rc, $(cat "$work/err.log")"
        [ "$(cat "$work/err.log")" = "$want" ] ||
            fail "$(basename "$input"), reads $when failing: '$(cat "$work/err.log")'"
        [ ! -e "$out" ] || fail "$(basename "$input"): an output written from a failed read"
    done
done
echo "ok: convert gives the read error of a database, a zip, a list and a PNG, and writes nothing"

# opened_and_read TRACE FILE WHAT: fails unless the trace (strace -f -y) shows FILE opened
# once and every byte of it read once.
opened_and_read() {
    local trace=$1 file=$2 what=$3 opens read
    opens=$(grep -cE "open(at)?\\(.*\"$file\"" "$trace" || true)
    [ "$opens" -eq 1 ] || fail "$what opened $opens times: $(grep -E "open(at)?\\(.*\"$file\"" "$trace")"
    # Every read on a descriptor of the file (strace -y names it), summed.
    read=$(grep -E "(read|pread64)\\([0-9]+<$file>" "$trace" | sed -E 's/.*= ([0-9]+).*/\1/' |
        awk '{ s += $1 } END { print s + 0 }')
    [ "$read" -eq "$(stat -c %s "$file")" ] ||
        fail "$what: $read bytes read of $(stat -c %s "$file")"
    echo "ok: $what ($(stat -c %s "$file") bytes) opened once and read once"
}

# 2. convert opens INPUT once and reads it once, whether it is a picture or a list: what is
# looked at to tell its kind is what is read.
for input in "$png" "$list"; do
    out=$work/once.$([ "$input" = "$png" ] && echo txt || echo png)
    rm -f "$out"
    env -u DISPLAY strace -f -qq -o "$work/convert.trace" -e trace=openat,open,read,pread64 -y \
        "$exe" convert "$input" "$out" || fail "convert $(basename "$input") under strace"
    [ -s "$out" ] || fail "convert $(basename "$input") wrote nothing"
    opened_and_read "$work/convert.trace" "$input" "convert's $(basename "$input")"
done

# quit_traced WINDOW: quits the editor that strace (app_pid) runs through its File menu, whose
# windows are those of the traced program, and waits until both have ended.
quit_traced() {
    local tracer=$app_pid
    app_pid=$(pgrep -P "$tracer" -x zofograf) || fail "no traced editor"
    focus "$1"
    menu_choice alt+f q "the File menu"
    app_pid=$tracer
    wait_exit
}

copy_program "$exe" 2
start_xvfb "$work/xvfb.log"
export_session

# 3. Each file on the command line: opened once, its bytes read once.
for file in "$db" "$zip" "$list"; do
    name=$(basename "$file")
    trace=$work/trace-$name
    start_app 1 strace -f -qq -o "$trace" -e trace=openat,open,read,pread64 -y "$prog/zofograf" "$file"
    wait_window '^Icons from loaded DATEBK3 File$' "the browser of $name"
    focus "$win"
    press Escape
    wait_gone '^Icons from loaded DATEBK3 File$' "the browser of $name"
    main=$(visible_window "^Z\\.O\\.F\\. - $name")
    [ -n "$main" ] || fail "the main window does not name $name"
    # Taken before the quit, which looks at the file again for changes made by others.
    cp "$trace" "$trace.open"
    quit_traced "$main"
    opened_and_read "$trace.open" "$file" "$name"
done
# An icon file: its line and its digest from one read, though the line is all it shows. The
# file is closed once both are taken.
zof=$work/Ball.zof
{
    printf '003C7E7E7E7E3C00\r\n'
    head -c 40000 /dev/zero | tr '\0' 'x'
} >"$zof"
trace=$work/trace-Ball.zof
start_app 1 strace -f -qq -o "$trace" -e trace=openat,open,read,pread64,close -y "$prog/zofograf" "$zof"
wait_window '^Z\.O\.F\. - ' "the main window with Ball.zof"
main=$win
until=$((SECONDS + 20))
until grep -qE "close\\([0-9]+<$zof>" "$trace"; do
    [ "$SECONDS" -lt "$until" ] || fail "Ball.zof was never closed: $(app_log) $(grep -F "$zof" "$trace")"
    sleep 0.2
done
cp "$trace" "$trace.open"
# The loaded icon counts as changed: quitting would ask to save it, so the editor is ended.
editor=$(pgrep -P "$app_pid" -x zofograf) || fail "no traced editor"
kill "$editor"
wait "$app_pid" || true
opened_and_read "$trace.open" "$zof" "Ball.zof"

# 4. The database whose reads fail: the window, then the failure message (the one that
# convert words above), and no list.
start_app 2 strace -f -qq -o /dev/null -P "$db" -e trace=read -e inject=read:error=EIO:when=2+ \
    "$prog/zofograf" "$db"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
main=$win
wait_window '^Z\.O\.F\.$' "the failure message"
focus "$win"
press Return
wait_gone '^Z\.O\.F\.$' "the failure message"
[ -z "$(visible_window '^Icons from loaded DATEBK3 File$')" ] || fail "a browser on a failed read"
[ "$(timeout 5 xdotool getwindowname "$main")" = "Z.O.F. - Zofograf" ] ||
    fail "the main window names a list after a failed read: $(xdotool getwindowname "$main")"
echo "ok: a database whose reads fail gives the message and leaves no list"
quit_traced "$main"
echo PASSED
