#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves under real faults (run as root, which mounts, injects and becomes nobody):
# 1. a sync that fails (strace injects EIO into fdatasync) is a failed `convert`, the file as
#    it was and no temporary file left;
# 2. a save in place onto a full disk (a small loop-mounted ext4 filled up), as nobody in a
#    folder of root's: the old bytes stay and the failure says so;
# 3. a save in place killed in the middle (strace kills it at the cut to the new length): the
#    next start of the editor offers the copy; Yes writes the file back, No drops the copy.
# Usage: saves_e2e.sh PATH_TO_zofograf PATH_TO_zof_save_probe
set -euo pipefail
exe=$1
probe=$2
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
require_tools strace mkfs.ext4 losetup runuser Xvfb xdotool
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: mounting a file system and becoming nobody need root"
    exit 77
fi

mnt=
cleanup_mount() {
    if [ -n "$mnt" ] && mountpoint -q "$mnt"; then
        umount "$mnt" || umount -l "$mnt" || true
    fi
}
new_work
trap 'cleanup_mount; end_session' EXIT
chmod 755 "$work"

list_of() { # list_of N: a list of N entries, CR LF
    local k
    for k in $(seq 1 "$1"); do printf '#aEintrag%03d=%016X\r\n' "$k" "$k"; done
}
leftovers() { find "$1" -maxdepth 1 -name '.*.zofograf-*' | wc -l; }

# 1. A failed sync.
list_of 3 >"$work/in.txt"
list_of 5 >"$work/out.txt"
cp "$work/out.txt" "$work/out.before"
set +e
strace -f -qq -o /dev/null -e trace=fdatasync -e inject=fdatasync:error=EIO \
    "$exe" convert "$work/in.txt" "$work/out.txt" 2>"$work/err.log"
status=$?
set -e
[ "$status" -eq 3 ] || fail "a failed sync ended convert with $status, not 3: $(cat "$work/err.log")"
grep -q 'Input/output error' "$work/err.log" || fail "the cause is not named: $(cat "$work/err.log")"
cmp -s "$work/out.txt" "$work/out.before" || fail "a failed sync changed the file"
[ "$(leftovers "$work")" -eq 0 ] || fail "a temporary file stayed: $(ls -a "$work")"
echo "ok: a failed sync is a failed save, the file as it was"

# 1b. Five generations of backups, one for each run of convert, with the database's mode.
list_of 2 >"$work/first.txt"
"$exe" convert --new-database "$work/first.txt" "$work/MemoDB.pdb" 2>"$work/err.log" || fail "no database made: $(cat "$work/err.log")"
chmod 600 "$work/MemoDB.pdb"
for run in 1 2 3 4 5 6; do
    cp "$work/MemoDB.pdb" "$work/state$run.pdb"
    list_of $((run + 2)) >"$work/run.txt"
    "$exe" convert "$work/run.txt" "$work/MemoDB.pdb" 2>"$work/err.log" ||
        fail "convert run $run: $(cat "$work/err.log")"
done
cmp -s "$work/MemoDB.pdb.bak" "$work/state6.pdb" || fail "MemoDB.pdb.bak is not the newest backup"
for k in 1 2 3 4; do
    cmp -s "$work/MemoDB.pdb.bak.$k" "$work/state$((6 - k)).pdb" || fail "MemoDB.pdb.bak.$k is not run $((6 - k))'s"
done
[ ! -e "$work/MemoDB.pdb.bak.5" ] || fail "more than five generations"
[ "$(stat -c %a "$work/MemoDB.pdb.bak")" = 600 ] || fail "the backup of a private database is $(stat -c %a "$work/MemoDB.pdb.bak")"
echo "ok: five generations of backups, one a run of convert, each as private as the database"

# 2. A full disk, in place.
mnt=$work/disk
mkdir "$mnt"
dd if=/dev/zero of="$work/disk.img" bs=1k count=2048 status=none
mkfs.ext4 -q -F -m 0 "$work/disk.img"
if ! mount -o loop "$work/disk.img" "$mnt"; then
    echo "SKIPPED: a loop device cannot be mounted here"
    exit 77
fi
mkdir "$mnt/locked"
list_of 60 >"$mnt/locked/list.txt"
chmod 666 "$mnt/locked/list.txt"
chmod 555 "$mnt/locked"
cp "$mnt/locked/list.txt" "$work/list.before"
state=$work/state
mkdir -m 777 "$state"
dd if=/dev/zero of="$mnt/filler" bs=1k status=none 2>/dev/null || true
sync
list_of 299 >"$work/longer.txt"
chmod 644 "$work/longer.txt"
set +e
out=$(runuser -u nobody -- "$probe" "$mnt/locked/list.txt" "$work/longer.txt" "$state/zofograf")
status=$?
set -e
[ "$status" -eq 3 ] || fail "a save onto a full disk ended with $status: $out"
case $out in
*"No space left on device (list.txt). The file is as it was."*) ;;
*) fail "the failure does not say the file is as it was: $out" ;;
esac
cmp -s "$mnt/locked/list.txt" "$work/list.before" || fail "the full disk changed the file"
[ -z "$(ls -A "$state/zofograf")" ] || fail "the copy stayed: $(ls -A "$state/zofograf")"
echo "ok: a full disk leaves the file as it was, and says so"
rm -f "$mnt/filler"
sync

# 3. Killed in the middle of a save in place: the new bytes are over the old ones, the file
# not yet cut to their length.
printf "#aNeu=FF818181818181FF\r\n" >"$work/shorter.txt"
chmod 644 "$work/shorter.txt"
kill_save() {
    cp "$work/list.before" "$mnt/locked/list.txt" 2>/dev/null || {
        chmod 755 "$mnt/locked"
        cp "$work/list.before" "$mnt/locked/list.txt"
        chmod 555 "$mnt/locked"
    }
    set +e
    runuser -u nobody -- strace -f -qq -o /dev/null -e trace=ftruncate \
        -e inject=ftruncate:signal=KILL "$probe" "$mnt/locked/list.txt" "$work/shorter.txt" \
        "$state/zofograf" >"$work/kill.log" 2>&1
    set -e
    ! cmp -s "$mnt/locked/list.txt" "$work/list.before" || fail "the killed save wrote nothing: $(cat "$work/kill.log")"
    ! cmp -s "$mnt/locked/list.txt" "$work/shorter.txt" || fail "the killed save ended"
    [ -n "$(ls -A "$state/zofograf")" ] || fail "the killed save left no copy"
}

start_xvfb "$work/xvfb.log"
export_session
copy_program "$exe" 2
export XDG_STATE_HOME=$state

# next_start N KEY WANT WHAT: starts the editor after a killed save, answers its question with
# KEY, waits for the main window, and requires the list file to be WANT and the copy gone.
next_start() {
    start_app "$1" "$prog/zofograf"
    wait_window '^Z\.O\.F\.$' "the question about the cut-off save"
    focus "$win"
    press "$2"
    wait_window '^Z\.O\.F\. - Zofograf$' "the main window"
    cmp -s "$mnt/locked/list.txt" "$3" || fail "$4 left the wrong file"
    [ -z "$(ls -A "$state/zofograf")" ] || fail "$4 kept the copy"
    kill "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
}

kill_save
next_start 1 Return "$work/list.before" "Yes (Return, the default)"
echo "ok: the next start offers the copy, and Yes writes the file back"

kill_save
cp "$mnt/locked/list.txt" "$work/torn.txt"
next_start 2 Escape "$work/torn.txt" "No (Escape)"
echo "ok: No drops the copy"
echo "PASS"
