# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the monkey feeds the editor: files to open (good and broken icon lists, single-icon
files, a FIFO, huge files, names in 8-bit bytes), clipboard contents (garbage, a 10 MB text,
binary data, a PNG picture, good and broken DATEBK3 lists, code lines) and typed texts.

A list file holds one entry a line, "#a" NAME "=" 16 hexadecimal digits, in Windows-1252
with CR LF line ends; as clipboard text the list starts with a "DATEBK3" line. A single-icon
file (.zof) holds the code line and CR LF.
"""

import os
import struct
import zlib

HEX = "0123456789ABCDEF"
NAMES = ["Ball", "Leer", "Kugel", "Stern", "Herz", "Auto", "Baum", "Haus", "Katze", "Uhr",
         "Ärger", "Öl", "Übung", "Maß", "Café", "€uro", "x", "Ein sehr langer Name", "A-B_C"]


def code(rng):
    return "".join(rng.choice(HEX) for _ in range(16))


def entries(rng, n):
    return ["#a%s%d=%s" % (rng.choice(NAMES), k, code(rng)) for k in range(1, n + 1)]


def list_bytes(lines, end=b"\r\n"):
    return b"".join(line.encode("cp1252") + end for line in lines)


def list_text(lines):
    """A list as the clipboard carries it."""
    return "DATEBK3\r\n" + "".join(line + "\r\n" for line in lines)


def png(width, height, rng):
    """A true-colour PNG picture of random pixels."""
    raw = b"".join(b"\x00" + bytes(rng.getrandbits(8) for _ in range(width * 3))
                   for _ in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def make_files(folder, rng):
    """Writes the files to open into FOLDER; returns their paths as text (those with 8-bit
    names only as bytes are left out: the dialog reaches them by clicks only)."""
    os.makedirs(folder, exist_ok=True)
    files = {
        "list-1.txt": list_bytes(entries(rng, 1)),
        "list-60.txt": list_bytes(entries(rng, 60)),
        "list-299.txt": list_bytes(entries(rng, 299)),
        "list-300.txt": list_bytes(entries(rng, 300)),
        "list-8bit-names.txt": list_bytes(["#a\u00c4rger=003C7E7E7E7E3C00", "#a\u20ac\u00df=FF",
                                           "#a\u00ff\u00fe\u00e9=0123456789ABCDEF"]),
        "list-no-last-crlf.txt": list_bytes(entries(rng, 5))[:-2],
        "list-cr-only.txt": list_bytes(entries(rng, 5), b"\r"),
        "list-lf-only.txt": list_bytes(entries(rng, 5), b"\n"),
        "list-lower-case.txt": list_bytes(["#aklein=0123456789abcdef", "#aX=ffffffffffffffff"]),
        "list-equals.txt": list_bytes(["#a=0000000000000000", "#aX=12=34", "#aY="]),
        "list-long-name.txt": list_bytes(["#a" + "N" * 200 + "=0123456789ABCDEF"]),
        "list-datebk-header.txt": list_bytes(["DATEBK3"] + entries(rng, 3)),
        "broken-no-header.txt": b"Hello world\r\n#aBall=003C7E7E7E7E3C00\r\n",
        "broken-no-equals.txt": b"#aBall\r\n#aLeer=0000000000000000\r\n",
        "broken-bad-hex.txt": b"#aX=ZZZZZZZZZZZZZZZZ\r\n#aY=0123456789ABCDEG\r\n",
        "broken-short-code.txt": b"#aX=12\r\n#aY=\r\n",
        "broken-long-code.txt": b"#aX=" + b"F" * 5000 + b"\r\n",
        "broken-empty-line.txt": list_bytes(entries(rng, 3)) + b"\r\n" + list_bytes(entries(rng, 3)),
        "broken-nul.txt": b"#aX=00\x0000\r\n#a\x00=\x00\r\n",
        "broken-binary.txt": b"#a" + bytes(rng.getrandbits(8) for _ in range(4096)),
        "broken-utf8.txt": "#a\u4e2d\u6587=0123456789ABCDEF\r\n".encode("utf-8"),
        "empty.txt": b"",
        "crlf-only.txt": b"\r\n\r\n",
        "Stern.zof": b"1818FF3C3C66C381\r\n",
        "klein.zof": b"0123456789abcdef\r\n",
        "zwei-zeilen.zof": b"80C0E0F0F8FCFEFF\r\nFFFFFFFFFFFFFFFF\r\n",
        "ohne-zeilenende.zof": b"003C7E7E7E7E3C00",
        "leer.zof": b"",
        "kaputt.zof": b"xyz\r\n",
        "kurz.zof": b"1234\r\n",
        "lang.zof": b"0123456789ABCDEF0\r\n",
        "achtbit.zof": b"\xe4\xf6\xfc\x80\xff\r\n",
        "a=b.zof": b"FF00FF00FF00FF00\r\n",
        ".zof": b"AAAAAAAAAAAAAAAA\r\n",
        ("N" * 60) + ".zof": b"5555555555555555\r\n",
        "list-as-icon.zof": list_bytes(entries(rng, 3)),
        "icon-as-list.txt": b"1818FF3C3C66C381\r\n",
        "picture.txt": png(16, 16, rng),
    }
    paths = []
    for name, data in files.items():
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        paths.append(path)

    # Names that are 8-bit bytes, no UTF-8: a list and a single icon.
    folder_b = os.fsencode(folder)
    for name, data in ((b"Liste-\xc4rger-\xe9.txt", list_bytes(entries(rng, 7))),
                       (b"Icon-\xd6l.zof", b"183C7E7E7E7E3C18\r\n")):
        with open(os.path.join(folder_b, name), "wb") as f:
            f.write(data)

    for name in ("fifo.txt", "fifo.zof"):
        os.mkfifo(os.path.join(folder, name))
        paths.append(os.path.join(folder, name))

    # Huge files: many good lines (the reader must stop after the list's limit), lines of
    # 16 and 32 MB without a line end, and 1 GB of zeros (sparse, no disk space).
    path = os.path.join(folder, "huge-list.txt")
    block = list_bytes(entries(rng, 1000))
    with open(path, "wb") as f:
        for _ in range(64 * 1024 * 1024 // len(block)):
            f.write(block)
    paths.append(path)
    path = os.path.join(folder, "huge-line.txt")
    with open(path, "wb") as f:
        f.write(b"#aX=" + b"0" * (32 * 1024 * 1024))
    paths.append(path)
    for name, data in (("huge-hex-line.zof", b"A" * (16 * 1024 * 1024)),
                       ("huge-hex-entry.txt", b"#aX=" + b"A" * (16 * 1024 * 1024))):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.write(data)
        paths.append(path)
    for name in ("huge-zeros.txt", "huge-zeros.zof"):
        path = os.path.join(folder, name)
        with open(path, "wb") as f:
            f.truncate(1024 * 1024 * 1024)
        paths.append(path)

    path = os.path.join(folder, "unreadable.txt")
    with open(path, "wb") as f:
        f.write(list_bytes(entries(rng, 2)))
    os.chmod(path, 0)
    paths.append(path)
    os.mkdir(os.path.join(folder, "folder.txt"))
    paths.append(os.path.join(folder, "folder.txt"))
    for name, target in (("loop.txt", "loop.txt"), ("dangling.zof", "missing.zof"),
                         ("zero.txt", "/dev/zero"), ("random.zof", "/dev/urandom")):
        os.symlink(target, os.path.join(folder, name))
        paths.append(os.path.join(folder, name))
    return paths


def odd_paths(files_folder, saves_folder, program_folder):
    """Paths that are no file of the monkey's, that cannot be written, or that can."""
    return ["/", "/dev/zero", "/dev/null", "/dev/full", "/proc/self/mem", "/proc/self/maps",
            "/etc/shadow", "/nonexistent/x.txt", files_folder, files_folder + "/",
            files_folder + "/missing.txt", files_folder + "/neu.txt",
            saves_folder + "/neu.txt", saves_folder + "/neu.zof", saves_folder + "/Liste",
            saves_folder + "/" + "x" * 300 + ".txt", saves_folder + "/Ärger ü €.txt",
            saves_folder + "/a\\b.zof", saves_folder + "/", saves_folder + "/.txt",
            program_folder + "/NoName.txt", program_folder + "/lang.sel",
            program_folder + "/zofograf", "~", "..", "*.txt", "*"]


def clipboard_contents(rng):
    """A few dozen clipboard contents, each (label, bytes, target) for xclip. Built once: the
    big ones are the same each time."""
    valid = entries(rng, 60)
    contents = [
        ("code line", b"0123456789ABCDEF", "UTF8_STRING"),
        ("code line lower case", b"80c0e0f0f8fcfeff", "UTF8_STRING"),
        ("code line with CR LF", b"1818FF3C3C66C381\r\n", "UTF8_STRING"),
        ("code line with spaces", b" 003C7E7E7E7E3C00 ", "UTF8_STRING"),
        ("code line of 15 digits", b"0123456789ABCDE", "UTF8_STRING"),
        ("code line of 17 digits", b"0123456789ABCDEF0", "UTF8_STRING"),
        ("code line not hexadecimal", b"0123456789ABCDEG", "UTF8_STRING"),
        ("code line of full-width digits", ("\uff10" * 16).encode("utf-8"), "UTF8_STRING"),
        ("code line as STRING", b"FFFFFFFFFFFFFFFF", "STRING"),
        ("empty text", b"", "UTF8_STRING"),
        ("garbage", "Hallo Welt! äöü ß € \u4e2d \U0001F600 \t\x01\x7f".encode("utf-8"),
         "UTF8_STRING"),
        ("invalid UTF-8", b"\xff\xfe\xc3\x28\xa0\xa1#a\x80=\x81", "UTF8_STRING"),
        ("binary data", bytes(rng.getrandbits(8) for _ in range(65536)), "UTF8_STRING"),
        ("binary data as octet stream", bytes(rng.getrandbits(8) for _ in range(65536)),
         "application/octet-stream"),
        ("small picture", png(8, 8, rng), "image/png"),
        ("big picture", png(400, 300, rng), "image/png"),
        ("valid list of 1", list_text(valid[:1]).encode("utf-8"), "UTF8_STRING"),
        ("valid list of 60", list_text(valid).encode("utf-8"), "UTF8_STRING"),
        ("valid list of 299", list_text(entries(rng, 299)).encode("utf-8"), "UTF8_STRING"),
        ("list of 300", list_text(entries(rng, 300)).encode("utf-8"), "UTF8_STRING"),
        ("list without DATEBK3 line", "".join(e + "\r\n" for e in valid[:5]).encode(),
         "UTF8_STRING"),
        ("list with LF line ends", list_text(valid[:5]).replace("\r\n", "\n").encode(),
         "UTF8_STRING"),
        ("list without the last CR LF", list_text(valid[:5])[:-2].encode(), "UTF8_STRING"),
        ("list with 8-bit names", list_text(["#a\u00c4rger=003C7E7E7E7E3C00",
                                             "#a\u20ac\u00df=FFFFFFFFFFFFFFFF"]).encode(),
         "UTF8_STRING"),
        ("list with names outside Windows-1252",
         list_text(["#a\u4e2d\u6587=0123456789ABCDEF", "#a\U0001F600=FF00FF00FF00FF00"]).encode(),
         "UTF8_STRING"),
        ("list with an entry without =", list_text(["#aBall", valid[0]]).encode(), "UTF8_STRING"),
        ("list with bad codes", list_text(["#aX=ZZ", "#aY=", "#aZ=" + "F" * 300]).encode(),
         "UTF8_STRING"),
        ("list with a CR inside an entry", b"DATEBK3\r\n#aA\rB=0000000000000000\r\n",
         "UTF8_STRING"),
        ("list with a long name", list_text(["#a" + "N" * 300 + "=0123456789ABCDEF"]).encode(),
         "UTF8_STRING"),
        ("DATEBK3 alone", b"DATEBK3", "UTF8_STRING"),
        ("DATEBK3 and CR LF", b"DATEBK3\r\n", "UTF8_STRING"),
        ("list header #a only", b"#a", "UTF8_STRING"),
    ]
    # Ten megabytes: printable lines, and a list that goes on far past its limit.
    line = b"Zeile mit Text und Zeichen = # \\ %s \r\n"
    contents.append(("10 MB text", (line * (10 * 1024 * 1024 // len(line) + 1))[:10 * 1024 * 1024],
                     "UTF8_STRING"))
    big = list_text(valid).encode()
    contents.append(("10 MB list", b"DATEBK3\r\n" + big[9:] * (10 * 1024 * 1024 // len(big)),
                     "UTF8_STRING"))
    contents.append(("10 MB single line", b"#a" + b"A" * (10 * 1024 * 1024), "UTF8_STRING"))
    return contents


def typed_texts(rng, paths):
    """Texts to type into whatever has the keyboard focus."""
    texts = ["Ball", "Ärger über Öl", "ßüöäÄÖÜ", "€", "=", "a=b", "#a", "#aX=0123456789ABCDEF",
             "0123456789ABCDEF", "80C0E0F0F8FCFEFF", "DATEBK3", "   ", "\\", "/", "..",
             "%s%n%x", "'\";<>&|", "\u4e2d\u6587", "\U0001F600", "\u05e9\u05dc\u05d5\u05dd",
             "e\u0301", "\u00a0", "A" * 26, "B" * 300, "Icon Nummer 12",
             "x" * 24 + "=", "Tab\there"]
    texts += rng.sample(paths, min(5, len(paths)))
    return texts
