#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpus of the file kind target into fuzz/corpus/file_kind/: a list, a memo
database, an address book, an application, a database named like a BMP, a zip and an empty
one, PSF1 and PSF2 fonts, a PNG, GIF, BMP, PBM and XBM, a BDF font, C headers, plain text and
bytes of no kind. Run it again after changing it; the files are kept in the repository."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
FOLDER = os.path.join(HERE, "corpus", "file_kind")


def palm(name, type_creator, records=1, attributes=8):
    header = name.ljust(32, b"\0") + struct.pack(">HHIIIIII", attributes, 0, 0, 0, 0, 0, 0, 0)
    header += type_creator + struct.pack(">IIH", 0, 0, records)
    at = 78 + 8 * records + 2
    entries = b"".join(struct.pack(">II", at + 2 * k, k + 1) for k in range(records))
    return header + entries + b"\0\0" + b"x\0" * records


SEEDS = {
    "list": b"#aStern=1818FF3C3C66C381\r\n#aLeer=0000000000000000\r\n",
    "list-header": b"DATEBK3\r\n#aStern=1818FF3C3C66C381\r\n",
    "memo": palm(b"MemoDB", b"DATAmemo", 2),
    "memos": palm(b"MemosDB-PMem", b"DATAPMem"),
    "address": palm(b"AddressDB", b"DATAaddr", 3),
    "application": palm(b"DateBk3", b"applDAT3", 2, 1),
    "escaped": palm(b"Odd", b"\x01\xff\\ a\x7fzq"),
    "bmp-name": palm(b"BMW Fahrten", b"DATAfahr"),
    "cut": palm(b"Cut", b"DATAaddr", 40)[:78 + 8 * 20],
    "zip": b"PK\x03\x04\x14\0\0\0\x08\0" + b"MemoDB.pdb",
    "zip-empty": b"PK\x05\x06" + bytes(18),
    "psf1": b"\x36\x04\x00\x08" + bytes(64),
    "psf2": b"\x72\xb5\x4a\x86" + struct.pack("<7I", 0, 32, 0, 1, 8, 8, 8) + bytes(8),
    "png": b"\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x01\0\0\0\0",
    "gif": b"GIF89a\x08\x00\x08\x00\x80\x00\x00",
    "bmp": b"BM" + struct.pack("<IHHI", 70, 0, 0, 62),
    "pbm": b"P1\n8 8\n" + b"0 " * 64,
    "xbm": b"#define a_width 8\n#define a_height 8\nstatic unsigned char a_bits[] = {0x00};\n",
    "bdf": b"STARTFONT 2.1\nFONT -zofograf-icons\nENDFONT\n",
    "header": b"/* 1 icons */\n#pragma once\n#include <stdint.h>\n\n"
              b"const uint8_t a[1][8] = {\n    {0x18, 0x18}, /* Stern */\n};\n",
    "array": b"unsigned char a[2] =\n{1, 2};\n",
    "text": b"Einkaufen\r\nMilch, Brot\r\n\xe4\xf6\xfc\n",
    "binary": bytes(range(256)),
}

os.makedirs(FOLDER, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(FOLDER, name), "wb") as f:
        f.write(data)
