#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the memo database target into fuzz/corpus/memo_database/: Palm
memo databases with and without a DATEBK3 memo (first, last, deleted, private, CR LF, no NUL,
an empty line and notes, 299 and 300 lines), the later memo program's database, and broken
headers and offsets. Run it again after changing it; the files are kept in the repository."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "corpus", "memo_database")


def app_info():
    names = [b"Unfiled", b"Business", b"Personal"]
    info = b"\0\0" + b"".join(n.ljust(16, b"\0") for n in names) + b"\0" * 16 * 13
    info += bytes(range(3)) + b"\0" * 13 + b"\x0f\0" + b"\0" * 6
    return info


def database(records, type_creator=b"DATAmemo", offsets=None, app=True, sort=b"",
             name=b"MemoDB", gap=b"\0\0"):
    list_end = 78 + 8 * len(records)
    at = list_end + len(gap)
    app_at = at if app else 0
    at += len(app_info()) if app else 0
    sort_at = at if sort else 0
    at += len(sort)
    header = name.ljust(32, b"\0")[:32] + struct.pack(">HHIIIIII", 8, 0, 0xB5000000, 0xB5100000,
                                                        0, 41, app_at, sort_at)
    header += type_creator + struct.pack(">IIH", 0x00A00000, 0, len(records))
    entries = b""
    for k, (attributes, uid, data) in enumerate(records):
        offset = offsets[k] if offsets and k < len(offsets) else at
        entries += struct.pack(">IB", offset, attributes) + uid.to_bytes(3, "big")
        at += len(data)
    body = gap + (app_info() if app else b"") + sort + b"".join(d for _, _, d in records)
    return header + entries + body


def icons(n, end=b"\n"):
    return b"DATEBK3" + end + b"".join(b"#aIcon%d=%016X" % (k, k * 0x0101010101010101 % (1 << 64)) + end
                                       for k in range(1, n + 1))


def memo(text, uid, attributes=0):
    return (attributes, uid, text + b"\0")


shopping = memo(b"Einkaufen\nBrot", 1, 0x01)
seeds = {
    "none": database([]),
    "no-memo": database([shopping, memo(b"Notiz", 2)]),
    "first": database([memo(icons(3), 1), shopping]),
    "last": database([shopping, memo(b"x", 2), memo(icons(3), 3)]),
    "deleted-then-live": database([memo(icons(2), 1, 0x80), memo(icons(3), 2)]),
    "deleted-archived": database([memo(icons(2), 1, 0x88)]),
    "private-category": database([memo(icons(2), 1, 0x13)]),
    "crlf": database([memo(icons(3, b"\r\n"), 1)]),
    "no-nul": database([(0, 1, icons(2) + b"#aLast=00")]),
    "notes-after": database([memo(icons(2) + b"\nMeine Notiz\n", 1)]),
    "empty-memo": database([memo(b"DATEBK3\n", 1)]),
    "bytes-after-nul": database([(0, 1, icons(1) + b"\0\x7f\0")]),
    "299": database([memo(icons(299), 1)]),
    "300": database([memo(icons(300), 1)]),
    "no-entry-line": database([memo(b"DATEBK3\nHallo\n", 1)]),
    "pmem": database([memo(icons(3), 1)], type_creator=b"DATAPMem", name=b"MemosDB-PMem"),
    "sort-info": database([memo(icons(1), 1)], sort=b"sort"),
    "no-blocks": database([], app=False, gap=b"left over"),
    "zero-length-record": database([(0x80, 1, b""), memo(icons(1), 2)]),
    "short-header": database([memo(icons(1), 1)])[:70],
    "name-without-nul": database([memo(icons(1), 1)], name=b"M" * 32),
    "list-past-end": database([memo(icons(1), 1), shopping])[:90],
    "decreasing": database([memo(icons(1), 1), shopping], offsets=[400, 399]),
    "beyond-end": database([memo(icons(1), 1)], offsets=[100000]),
    "inside-list": database([memo(icons(1), 1)], offsets=[80], app=False),
}

os.makedirs(FOLDER, exist_ok=True)
for name, data in seeds.items():
    with open(os.path.join(FOLDER, name), "wb") as f:
        f.write(data)
