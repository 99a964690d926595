#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Backup zips against independent writers and readers: twelve databases written by Perl's
# Palm::PDB, packed by Python's zipfile (deflated and stored entries, an entry comment, an
# archive comment) and by Info-ZIP into a pipe (data descriptors); the list put into each by
# `zofograf convert`, every other entry read back by Python unchanged (name, compressed
# bytes at its local header, CRC, sizes, time, extra fields, comment), `unzip -t` and
# `zipinfo` content, the memo's text exact by Palm::PDB. Then the editor under a private X
# server: the zip on its command line, the title, an icon changed, applied and saved back.
# Usage: zip_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
require_tools perl python3 zip unzip zipinfo Xvfb xdotool
if ! perl -MPalm::PDB -MPalm::Memo -MPalm::Raw -e 1 2>/dev/null; then
    echo "SKIPPED: the Perl modules Palm::PDB and Palm::Memo (libpalm-perl) are not installed"
    exit 77
fi
[ -x "$exe" ] || fail "no program at $exe"

new_work
pdb() { perl "$here/memo_pdb.pl" "$@"; }

# 1. Twelve databases of a handheld: the user's MemoDB and eleven others of Palm::Raw.
mkdir "$work/db"
pdb make "$work/db/MemoDB.pdb" '#aBall=003C7E7E7E7E3C00' '#aLeer=0000000000000000'
for n in AddressDB DatebookDB ToDoDB MailDB ExpenseDB Graffiti Net Prefs Security Welcome Clock; do
    perl -MPalm::PDB -MPalm::Raw -e '
        my ($file, $name) = @ARGV;
        my $p = Palm::Raw->new;
        $p->{name} = $name; $p->{type} = "DATA"; $p->{creator} = "z" . substr($name, 0, 3);
        for my $k (1 .. 3) { my $r = $p->append_Record; $r->{data} = "$name record $k " x (20 * $k); }
        $p->Write($file);' "$work/db/$n.pdb" "$n"
done
[ "$(ls "$work/db" | wc -l)" -eq 12 ] || fail "not twelve databases"

# 2. Python's zip: every other entry stored, one with a comment, the archive commented.
python3 - "$work/db" "$work/py.zip" <<'PY'
import os, sys, zipfile
folder, target = sys.argv[1:]
with zipfile.ZipFile(target, "w") as z:
    for k, name in enumerate(sorted(os.listdir(folder))):
        info = zipfile.ZipInfo(name, (2024, 5, 6, 7, 8, 10 + k))
        info.compress_type = zipfile.ZIP_STORED if k % 2 else zipfile.ZIP_DEFLATED
        if name == "ToDoDB.pdb":
            info.comment = b"the to-do list"
        with open(os.path.join(folder, name), "rb") as f:
            z.writestr(info, f.read())
    z.comment = b"CloudpilotEmu backup"
PY
# Info-ZIP into a pipe: sizes and CRCs in data descriptors after the data.
(cd "$work/db" && zip -q - ./*.pdb | cat >"$work/s.zip")
python3 -c 'import sys, zipfile; assert any(i.flag_bits & 8 for i in zipfile.ZipFile(sys.argv[1]).infolist())' \
    "$work/s.zip" || fail "Info-ZIP wrote no data descriptors"

# What is kept of every entry but MemoDB.pdb, read by Python.
entries() {
    python3 - "$1" <<'PY'
import struct, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z, open(sys.argv[1], "rb") as f:
    print("archive comment", z.comment)
    for i in z.infolist():
        if i.filename == "MemoDB.pdb":
            print("memo", i.filename)
            continue
        f.seek(i.header_offset)
        head = f.read(30)
        assert head[:4] == b"PK\x03\x04", i.filename
        name_len, extra_len = struct.unpack("<HH", head[26:30])
        f.seek(i.header_offset + 30 + name_len + extra_len)
        raw = f.read(i.compress_size)
        print(i.filename, i.compress_type, i.CRC, i.compress_size, i.file_size, i.date_time,
              i.extra.hex(), i.comment, i.external_attr, raw.hex())
PY
}

printf '#aBall=003C7E7E7E7E3C00\r\n#aK\344se=FF818181818181FF\r\n#aHerz=66FFFFFF7E3C1800\r\n' >"$work/list.txt"
printf 'DATEBK3\n#aBall=003C7E7E7E7E3C00\n#aK\344se=FF818181818181FF\n#aHerz=66FFFFFF7E3C1800\n\nMeine Notiz' >"$work/want.memo"

# 3. The list into each zip.
for z in py s; do
    zipfile=$work/$z.zip
    cp "$zipfile" "$work/$z.before"
    entries "$zipfile" >"$work/$z.entries.before"
    expect_exit 0 "convert into $z.zip" "$work/list.txt" "$zipfile"
    entries "$zipfile" >"$work/$z.entries.after"
    diff "$work/$z.entries.before" "$work/$z.entries.after" || fail "$z.zip: other entries changed"
    unzip -t "$zipfile" >"$work/unzip.log" || fail "$z.zip: unzip -t: $(cat "$work/unzip.log")"
    zipinfo "$zipfile" >"$work/zipinfo.log" || fail "$z.zip: zipinfo failed"
    [ "$(grep -c '\.pdb$' "$work/zipinfo.log")" -eq 12 ] || fail "$z.zip: zipinfo lists $(cat "$work/zipinfo.log")"
    grep -q 'MemoDB.pdb' "$work/zipinfo.log" || fail "$z.zip: no MemoDB.pdb"
    rm -rf "$work/out" && mkdir "$work/out"
    unzip -q "$zipfile" MemoDB.pdb -d "$work/out"
    pdb memo "$work/out/MemoDB.pdb" >"$work/memo.txt"
    cmp "$work/want.memo" "$work/memo.txt" || fail "$z.zip: the memo's text differs"
    cmp "$work/$z.before" "$zipfile.bak" || fail "$z.zip.bak is not the zip as it was"
    echo "ok: convert wrote the list into $z.zip; Python reads every other entry unchanged"
done
grep -q "b'CloudpilotEmu backup'" "$work/py.entries.after" || fail "the archive comment"
grep -q "b'the to-do list'" "$work/py.entries.after" || fail "the entry comment"

# And back out of it, byte for byte.
expect_exit 0 "convert out of a zip" "$work/py.zip" "$work/back.txt"
cmp "$work/list.txt" "$work/back.txt" || fail "the list read out of the zip differs"
# A zip without a memo database stays as it is.
(cd "$work/db" && zip -q "$work/other.zip" AddressDB.pdb)
cp "$work/other.zip" "$work/other.before"
expect_exit 3 "a zip without a memo database" "$work/list.txt" "$work/other.zip"
grep -q 'a zip archive, not a memo database' "$work/err.log" || fail "the refusal: $(cat "$work/err.log")"
cmp "$work/other.before" "$work/other.zip" || fail "the zip without a memo database was changed"
echo "ok: out of a zip, and a zip without a memo database refused"

# 4. The editor: the zip on the command line, entry 1 chosen, its top-left pixel clicked,
# applied and saved back over the zip with the keyboard.
zipfile=$work/backup.zip
cp "$work/py.before" "$zipfile"
entries "$zipfile" >"$work/gui.entries.before"
copy_program "$exe" 2
start_xvfb "$work/xvfb.log"
export_session
start_app 1 "$prog/zofograf" "$zipfile"
wait_window '^Icons from loaded DATEBK3 File$' "the browser"
browser=$win
main=$(visible_window '^Z\.O\.F\. - backup\.zip: MemoDB\.pdb$')
[ -n "$main" ] || fail "the main window's title does not name the zip and its entry"
focus "$browser"
press Home
press Return
wait_gone '^Icons from loaded DATEBK3 File$' "the browser"
main_geometry "$main"
click_at $((X + 8 + 16)) $((Y + menubar + 100 + 16))
apply_and_save_into_database "$main"
changed=$'803C7E7E7E7E3C00\n0000000000000000'
for _ in $(seq 1 25); do
    rm -rf "$work/out" && mkdir "$work/out"
    unzip -q "$zipfile" MemoDB.pdb -d "$work/out" 2>/dev/null || true
    [ "$(pdb icons "$work/out/MemoDB.pdb" 2>/dev/null)" = "$changed" ] && break
    sleep 0.2
done
[ "$(pdb icons "$work/out/MemoDB.pdb")" = "$changed" ] || fail "the saved icons: $(pdb icons "$work/out/MemoDB.pdb")"
entries "$zipfile" >"$work/gui.entries.after"
diff "$work/gui.entries.before" "$work/gui.entries.after" || fail "the editor's save changed other entries"
unzip -t "$zipfile" >/dev/null || fail "unzip -t after the editor's save"
cmp "$work/py.before" "$zipfile.bak" || fail "the editor's backup is not the zip as it was"
[ -n "$(visible_window '^Z\.O\.F\. - backup\.zip: MemoDB\.pdb$')" ] || fail "the title after saving"
echo "ok: the editor saved the changed icon back into backup.zip; every other entry unchanged"

focus "$main"
menu_choice alt+f q "the File menu"
wait_exit
echo PASSED
