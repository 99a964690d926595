#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memo databases against an independent reader and writer, Debian's Palm::PDB and Palm::Memo
# (tests/e2e/memo_pdb.pl): a user's MemoDB written by Perl, the list put into it by
# `zofograf convert` without any display, every other record read back unchanged, the memo's
# text exact and its icons as the handheld's birthday program reads them; the way back to a
# list file, a new database, the exit codes. Then the editor under a private X server: the
# database on its command line, an icon changed, applied and saved back with the keyboard,
# and read back by Perl.
# Usage: memo_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
require_tools perl Xvfb xdotool
if ! perl -MPalm::PDB -MPalm::Memo -e 1 2>/dev/null; then
    echo "SKIPPED: the Perl modules Palm::PDB and Palm::Memo (libpalm-perl) are not installed"
    exit 77
fi
[ -x "$exe" ] || fail "no program at $exe"

new_work
pdb() { perl "$here/memo_pdb.pl" "$@"; }

db=$work/MemoDB.pdb
pdb make "$db" '#aBall=003C7E7E7E7E3C00' '#aLeer=0000000000000000'
pdb dump "$db" >"$work/user.dump"
cp "$db" "$work/user.pdb"

# The list: five entries, one name with a Windows-1252 letter (0xE4), CR LF.
printf '#aBall=003C7E7E7E7E3C00\r\n#aK\344se=FF818181818181FF\r\n#aHerz=66FFFFFF7E3C1800\r\n#aStern=1054387C38541000\r\n#aLeer=0000000000000000\r\n' >"$work/list.txt"
codes=$'003C7E7E7E7E3C00\nFF818181818181FF\n66FFFFFF7E3C1800\n1054387C38541000\n0000000000000000'

# 1. Into the user's database, without a display.
expect_exit 0 "convert into MemoDB.pdb" "$work/list.txt" "$db"
[ ! -s "$work/err.log" ] || fail "warnings for a list the handheld takes: $(cat "$work/err.log")"
pdb dump "$db" >"$work/after.dump"
memo_line='C00002 2 Dirty,Secret,dirty,private DATEBK3\x0A#aBall=003C7E7E7E7E3C00\x0A#aK\xE4se=FF818181818181FF\x0A#aHerz=66FFFFFF7E3C1800\x0A#aStern=1054387C38541000\x0A#aLeer=0000000000000000\x0A\x0AMeine Notiz'
{ sed -n 1p "$work/user.dump"; echo "$memo_line"; sed -n '3,$p' "$work/user.dump"; } >"$work/want.dump"
diff "$work/want.dump" "$work/after.dump" || fail "the records read back differ"
printf 'DATEBK3\n#aBall=003C7E7E7E7E3C00\n#aK\344se=FF818181818181FF\n#aHerz=66FFFFFF7E3C1800\n#aStern=1054387C38541000\n#aLeer=0000000000000000\n\nMeine Notiz' >"$work/want.memo"
pdb memo "$db" >"$work/memo.txt"
cmp "$work/want.memo" "$work/memo.txt" || fail "the memo's text differs"
[ "$(pdb icons "$db")" = "$codes" ] || fail "the icons as the handheld reads them: $(pdb icons "$db")"
cmp "$work/user.pdb" "$db.bak" || fail "MemoDB.pdb.bak is not the file as it was"
echo "ok: convert wrote the list into the user's MemoDB; Palm::PDB reads every other record unchanged"

# 2. Back to a list file, byte for byte.
expect_exit 0 "convert to a list file" "$db" "$work/back.txt"
cmp "$work/list.txt" "$work/back.txt" || fail "the list file read back differs"
echo "ok: and back to the same list file"

# 3. A new database, made only when asked for: installed, it would replace every memo.
expect_exit 3 "a new database without --new-database" "$work/list.txt" "$work/Neu.pdb"
[ "$(cat "$work/err.log")" = "zofograf convert: cannot write $work/Neu.pdb: the new database “Neu.pdb” holds only this memo. Installed on a handheld or an emulator, it replaces every memo there. To keep them, write into the MemoDB.pdb of a backup; --new-database makes it anyway" ] ||
    fail "the refusal of a new database: $(cat "$work/err.log")"
[ ! -e "$work/Neu.pdb" ] || fail "a new database made without --new-database"
expect_exit 0 "convert into a new database" --new-database "$work/list.txt" "$work/Neu.pdb"
pdb dump "$work/Neu.pdb" >"$work/new.dump"
[ "$(wc -l <"$work/new.dump")" -eq 2 ] || fail "a new database of other than one record: $(cat "$work/new.dump")"
grep -q '^name=MemoDB type=DATA creator=memo categories=Unfiled,Business,Personal$' "$work/new.dump" ||
    fail "the new database's header or categories: $(cat "$work/new.dump")"
grep -q '^[0-9A-F]\{6\} 0 Dirty,dirty DATEBK3\\x0A#aBall=' "$work/new.dump" ||
    fail "the new database's memo: $(cat "$work/new.dump")"
[ "$(pdb icons "$work/Neu.pdb")" = "$codes" ] || fail "the new database's icons"
[ ! -e "$work/Neu.pdb.bak" ] || fail "a backup of a file that did not exist"
echo "ok: a new MemoDB that Palm::Memo reads, with the standard categories"

# 4. The exit codes, and the output left as it was.
expect_exit 1 "no files"
expect_exit 2 "a missing input" "$work/fehlt.txt" "$work/x.pdb"
grep -q 'cannot read' "$work/err.log" || fail "no reason given: $(cat "$work/err.log")"
rc=0
env -u DISPLAY LC_ALL= LC_MESSAGES= LANG=de_DE.UTF-8 "$exe" convert "$work/fehlt.txt" "$work/x.pdb" \
    2>"$work/err.log" || rc=$?
[ "$rc" -eq 2 ] && grep -q 'kann nicht gelesen werden' "$work/err.log" ||
    fail "German from LANG=de_DE: $rc $(cat "$work/err.log")"
printf 'Notiz' >"$work/plain.txt"
pdb make "$work/Leer.pdb"
expect_exit 3 "an empty list into a list file" "$work/Leer.pdb" "$work/plain.txt"
[ "$(cat "$work/plain.txt")" = "Notiz" ] || fail "the list file was changed"
cp "$work/list.txt" "$work/fake.pdb"
expect_exit 3 "a .pdb that is no memo database" "$work/list.txt" "$work/fake.pdb"
cmp "$work/list.txt" "$work/fake.pdb" || fail "the .pdb that is no memo database was changed"
echo "ok: exit 1 for a usage error, 2 for the input, 3 for the output, which stays as it was"

# 5. The editor: the database on the command line, entry 1 chosen, its top-left pixel
# clicked, applied and saved back over the file with the keyboard.
cp "$db" "$work/before-gui.pdb"
copy_program "$exe" 2
start_xvfb "$work/xvfb.log"
export_session
start_app 1 "$prog/zofograf" "$db"
wait_window '^Icons from loaded DATEBK3 File$' "the browser"
browser=$win
main=$(visible_window '^Z\.O\.F\. - MemoDB\.pdb$')
[ -n "$main" ] || fail "the main window does not name the database"
focus "$browser"
press Home
press Return
wait_gone '^Icons from loaded DATEBK3 File$' "the browser"
main_geometry "$main"
click_at $((X + 8 + 16)) $((Y + menubar + 100 + 16))
apply_and_save_into_database "$main"
changed=$'803C7E7E7E7E3C00\nFF818181818181FF\n66FFFFFF7E3C1800\n1054387C38541000\n0000000000000000'
for _ in $(seq 1 25); do
    [ "$(pdb icons "$db" 2>/dev/null)" = "$changed" ] && break
    sleep 0.2
done
[ "$(pdb icons "$db")" = "$changed" ] || fail "the saved icons: $(pdb icons "$db")"
pdb dump "$db" >"$work/gui.dump"
diff <(sed 's/803C7E7E7E7E3C00/003C7E7E7E7E3C00/' "$work/gui.dump") "$work/after.dump" ||
    fail "the editor's save changed more than the one icon"
cmp "$work/before-gui.pdb" "$db.bak" || fail "the editor's backup is not the file as it was"
echo "ok: the editor saved the changed icon back into MemoDB.pdb; Palm::PDB reads the rest unchanged"

focus "$main"
menu_choice alt+f q "the File menu"
wait_exit
echo PASSED
