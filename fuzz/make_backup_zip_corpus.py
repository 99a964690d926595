#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the backup zip target into fuzz/corpus/backup_zip/: zips of
Python's zipfile around memo databases of the memo target's corpus (deflated and stored, the
preferred names and others, comments), an empty zip and one without a memo database. Run it
again after changing it; the files are kept in the repository."""
import io
import os
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "corpus", "backup_zip")
MEMOS = os.path.join(HERE, "corpus", "memo_database")


def packed(entries, comment=b""):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        for name, data, method, entry_comment in entries:
            info = zipfile.ZipInfo(name, (2024, 1, 2, 3, 4, 6))
            info.compress_type = method
            info.comment = entry_comment
            z.writestr(info, data)
        z.comment = comment
    return out.getvalue()


def main():
    os.makedirs(FOLDER, exist_ok=True)
    memo = open(os.path.join(MEMOS, "crlf"), "rb").read()
    D, S = zipfile.ZIP_DEFLATED, zipfile.ZIP_STORED
    seeds = {
        "backup": packed([("AddressDB.pdb", b"addr" * 50, D, b"a comment"),
                          ("MemoDB.pdb", memo, D, b""), ("Prefs.prc", b"prefs", S, b"")],
                         b"archive comment"),
        "stored": packed([("MemoDB.pdb", memo, S, b"")]),
        "other-name": packed([("x.txt", b"x", S, b""), ("MemosDB-PMem.pdb", memo, D, b"")]),
        "by-header": packed([("Memos.pdb", memo, S, b""), ("B.pdb", memo, D, b"")]),
        "no-memo": packed([("a.txt", b"hello", D, b"")]),
        "empty": packed([]),
    }
    for name, data in seeds.items():
        with open(os.path.join(FOLDER, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
