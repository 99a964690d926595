#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/: DATEBK3 lists of
1, 60, 70, 71, 299, 300 and 301 entries with CR, CR LF and LF line ends, 8-bit names,
clipboard texts with bad entries, icon files, language files, names and filters, command
lines, files and drops from outside, sequences of list edits and picture operations, and
the folders of a program that may or may not write beside itself. Run it
again after changing it; the files are kept in the repository."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def entry(k, name=None):
    name = name if name is not None else b"Icon%d" % k
    code = b"".join(b"%02X" % ((k * 37 + r * 11) % 256) for r in range(8))
    return b"#a" + name + b"=" + code


def lst(n, end=b"\r\n", names=None):
    return b"".join(entry(k, names(k) if names else None) + end for k in range(1, n + 1))


def write(target, name, data, steering=b""):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        # The first byte says how many steering bytes follow before the text.
        if target in STEERED:
            f.write(bytes([len(steering)]) + steering)
        f.write(data)


STEERED = {"list_file", "icon_file", "clipboard_list", "code_paste", "apply", "safe_writer",
           "outside_files", "list_edits", "transforms", "user_folders"}
eight_bit = lambda k: bytes([0xC4, 0x80 + k % 32, 0xE9]) + b"%d" % k
long_line = b"#aL=" + b"0" * 4092

lists = {}
for n in (1, 60, 70, 71, 299, 300, 301):
    for end_name, end in (("crlf", b"\r\n"), ("cr", b"\r"), ("lf", b"\n")):
        lists["list-%d-%s" % (n, end_name)] = lst(n, end)
lists["list-8bit-names"] = lst(70, names=eight_bit)
lists["list-empty-line-at-end"] = lst(3) + b"\r\n"
lists["list-header-line"] = b"DATEBK3\r\n" + lst(2)
lists["list-no-equals"] = lst(2) + b"#aNoEquals\r\n"
lists["list-bad-pair"] = lst(2) + b"#aBad=00G0000000000000\r\n"
lists["list-longest-line"] = lst(2) + long_line + b"\r\n"
lists["list-line-too-long"] = lst(2) + long_line + b"0\r\n"
lists["list-cr-at-chunk-end"] = (b"#aL=" + b"0" * 4000 + b"\r\n") * 4 + b"#aM=" + b"0" * 355 + b"\r\n" + lst(1)
lists["list-marker"] = lst(2) + b"***\r\n" + lst(1)
lists["empty"] = b""

for name, data in lists.items():
    write("list_file", name, data, b"\x05\x40\xff\x01")
    write("readers", name, data)

clip = {
    "clip-datebk3-empty": b"DATEBK3\r\n",
    "clip-datebk3-1": b"DATEBK3\r\n" + lst(1),
    "clip-hash-a-60": lst(60),
    "clip-70": b"DATEBK3\r\n" + lst(70),
    "clip-71": b"DATEBK3\r\n" + lst(71),
    "clip-299": b"DATEBK3\r\n" + lst(299),
    "clip-300": b"DATEBK3\r\n" + lst(300),
    "clip-301": b"DATEBK3\r\n" + lst(301),
    "clip-lf-only": b"DATEBK3\n" + lst(3, b"\n"),
    "clip-cr-only": b"DATEBK3\r" + lst(3, b"\r"),
    "clip-no-equals": b"DATEBK3\r\n" + lst(2) + b"no equals sign\r\n",
    "clip-equals-at-2": b"DATEBK3\r\n#=0000000000000000\r\n",
    "clip-bad-pair": b"DATEBK3\r\n" + lst(1) + b"#aBad=00G0000000000000\r\n",
    "clip-cr-inside": b"DATEBK3\r\n#aBa\rll=0000000000000000\r\n",
    "clip-empty-line": b"DATEBK3\r\n" + lst(2) + b"\r\n" + lst(2),
    "clip-last-without-crlf": b"DATEBK3\r\n" + lst(2) + entry(3),
    "clip-8bit-names": b"DATEBK3\r\n" + lst(20, names=eight_bit),
    "clip-utf8-omega": b"DATEBK3\r\n#a\xce\xa9mega=0000000000000000\r\n",
    "clip-short-code": b"DATEBK3\r\n#aShort=0F\r\n",
    "clip-long-name": b"DATEBK3\r\n#a" + b"N" * 40 + b"=FF00FF00FF00FF00\r\n",
    "clip-empty-name": b"DATEBK3\r\n#a=FF00FF00FF00FF00\r\n",
    "clip-entry-too-long": b"DATEBK3\r\n" + long_line + b"0\r\n",
    "clip-not-a-list": b"Hello\r\n",
}
for name, data in clip.items():
    write("clipboard_text", name, data)
    write("clipboard_list", name, data, b"\x02\x01\x00")
    write("readers", name, data)

icons = {
    "icon-star": b"1818FF3C3C66C381\r\n",
    "icon-cr": b"1818FF3C3C66C381\r",
    "icon-no-end": b"1818FF3C3C66C381",
    "icon-more-lines": b"0011223344556677\r\nFFFF\r\n",
    "icon-lower": b"ff00ff00ff00ff00\r\n",
    "icon-short": b"0F\r\n",
    "icon-bad": b"001122GG44556677\r\n",
    "icon-empty-line": b"\r\nFF\r\n",
    "icon-8bit": b"\xc4\xd6\xdc\r\n",
    "icon-longest": b"F" * 4096 + b"\r\n",
    "icon-too-long": b"F" * 4097,
}
for name, data in icons.items():
    write("icon_file", name, data, b"\x03\x10")
    write("code_paste", name, data.rstrip(b"\r\n"), b"\x01")

for name, data in {
    "lang-de": b" 1\r\n", "lang-en": b" 2\r\n", "lang-none": b" 0\r\n", "lang-plain-2": b"2",
    "lang-more-lines": b" 2\r\n 1\r\n", "lang-half": b"2.5\r\n", "lang-exponent": b"1E1\r\n",
    "lang-d-exponent": b"2D0\r\n", "lang-big": b"70000\r\n", "lang-negative": b"-3\r\n",
    "lang-text": b"abc\r\n", "lang-tab": b"\t 2\r\n", "lang-long": b" 2" + b"0" * 5000 + b"\r\n",
    "lang-tiny": b"0." + b"0" * 400 + b"1\r\n", "lang-empty": b"",
}.items():
    write("language_file", name, data)

for name, data in {
    "name-plain": b"Kugel", "name-equals": b"a=b", "name-cr": b"Ba\rll", "name-lf": b"Ba\nll",
    "name-omega-utf8": b"\xce\xa9mega", "name-8bit": b"\xc4rger", "name-empty": b"",
    "name-long": b"N" * 40, "name-emoji-utf8": b"Ball \xf0\x9f\x98\x80", "name-euro": b"\x80uro",
}.items():
    for slot in (0, 1, 2, 3, 5):
        write("apply", "%s-slot%d" % (name, slot), data, bytes([slot, 0x7f]))

for name, data in {"small": lst(2), "empty": b"", "big": lst(299), "binary": bytes(range(256))}.items():
    for target in range(4):
        write("safe_writer", "%s-%d" % (name, target), data, bytes([target]))

for name, data in {
    "open-list": "TXT-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*",
    "save-list": "TXT-Dateien|*.txt| Alle Dateien|*.*",
    "icon": "ZOF-Icon|*.zof| Alle Dateien|*.*",
    "several": "Texte|*.txt;*.log|Bilder (*.png *.gif)|*.png;*.gif",
    "no-pattern": "Alles",
    "empty": "",
    "proposed-backslash": "/tmp\\NoName",
    "proposed-root": "/NoName",
    "proposed-plain": "ZOF_Icon",
}.items():
    write("file_dialog_filter", name, data.encode("cp1252"))

# Command lines: the arguments separated by NUL bytes, the program's name first.
for name, args in {
    "none": [b"zofograf"], "file": [b"/usr/bin/zofograf", b"Liste.txt"],
    "icon": [b"zofograf", b"/tmp/a.zof"], "help": [b"zofograf", b"--help"],
    "help-short": [b"zofograf", b"-h"], "help-all": [b"zofograf", b"--help-all"],
    "version": [b"zofograf", b"--version"], "version-short": [b"zofograf", b"-v"],
    "toolkit": [b"zofograf", b"-platform", b"offscreen", b"-style=fusion", b"-reverse", b"a.txt"],
    "toolkit-missing-value": [b"zofograf", b"-display"],
    "toolkit-long": [b"zofograf", b"--platform=xcb", b"--geometry", b"100x100", b"b.zof"],
    "unknown": [b"zofograf", b"--frobnicate"], "two-files": [b"zofograf", b"a.txt", b"b.txt"],
    "dashes": [b"zofograf", b"--", b"-x.txt"], "dash": [b"zofograf", b"-"],
    "relative": [b"./zofograf", b"../lists/./x/../Liste.txt"],
    "empty-argument": [b"zofograf", b""], "empty-name": [b"", b"--bad"],
    "folder-name": [b"/", b"a.txt", b"b.txt"],
    "8bit": [b"zofograf", "Übersicht ünd €.txt".encode()], "bad-utf8": [b"zofograf", b"\xff\xfe.txt"],
    "nothing": [],
}.items():
    write("command_line", name, b"\0".join(args))
# What fuzzing found: an empty argument that counted as the one file but named none, and a
# start under no name whose error named no program.
write("command_line", "found-empty-argument", b"\n\x01\x00")
write("command_line", "found-no-program-name", b"\x00\x0e\x00\x0e")

# Files from outside. Steering: the name and kind of drop (name + 13 * drop: drop 0 is the
# command line, 1 one file, 2 two files, 3 the text as a uri-list, 4 the text as one URL),
# the editor's state (1 English, 2 a list loaded, 4 changed, 8 the icon changed), answers.
outside_names = 13
outside_texts = {
    "list": lst(3), "big-list": lst(299), "no-list": b"Hello\r\n", "bad-entry": lst(1) + b"#aBad\r\n",
    "icon": b"1818FF3C3C66C381\r\n", "bad-icon": b"GG\r\n", "empty": b"",
}
for tname, text in outside_texts.items():
    for pick in range(outside_names):
        write("outside_files", "%s-%d" % (tname, pick), text, bytes([pick, 0x02, 0x20]))
    write("outside_files", "%s-drop" % tname, text, bytes([13 + 1, 0x0E, 0x01, 0x10]))
    write("outside_files", "%s-changed-yes" % tname, text, bytes([0, 0x06, 0x01]))
    write("outside_files", "%s-changed-no" % tname, text, bytes([0, 0x07, 0x00, 0x20]))
for name, text in {
    "one": b"file:///tmp/x/given.txt\r\n", "icon": b"file:///given.zof\r\n",
    "comment": b"# a comment\r\nfile:///a/GIVEN.ZOF\r\n", "two": b"file:///given.txt\r\nfile:///x.zof\r\n",
    "web": b"http://example.com/given.txt\r\n", "host": b"file://host/share/given.txt\r\n",
    "pipe": b"file:///pipe.txt\r\n", "folder": b"file:///folder.zof/\r\n",
    "escaped": b"file:///%C3%9Cn%C3%AF%20c%C3%B6d%C3%A9.Zof\r\n", "none": b"",
}.items():
    write("outside_files", "uri-list-" + name, text, bytes([3 * 13, 0x02]))
    write("outside_files", "url-" + name, text.split(b"\r\n")[0], bytes([4 * 13, 0x00]))
for pick in range(outside_names):
    write("outside_files", "two-files-%d" % pick, lst(2), bytes([2 * 13 + pick, 0x02]))

# List edits: three bytes an edit (the kind, two places: below 128 from the start, from 128
# on from the end). Steering: the list's length (two bytes) and whether one is loaded.
# Kinds in the editor: 0 insert, 1 append, 2 and 3 delete (+128: answered Yes), 4 move,
# 5 the Add button, 6 a name (the case in the bits above 3) and a pixel, 7 picks.
def edits(*triples):
    return b"".join(bytes(t) for t in triples)

start = lambda n, loaded=1: bytes([n >> 8, n & 255, loaded])
for n in (0, 1, 3, 60, 298, 299):
    write("list_edits", "fill-%d" % n, edits(*[(1, 0, 0)] * min(300 - n, 12)),
          start(max(n, 288)))
    write("list_edits", "edges-%d" % n, edits((0, 2, 0), (0, 129, 0), (0, 130, 0), (0, 0, 0),
                                              (4, 2, 130), (4, 130, 2), (4, 2, 2),
                                              (2 + 128, 2, 0), (2 + 128, 130, 0), (2, 2, 0),
                                              (7, 2, 130), (2 + 128, 2, 0), (7, 130, 130),
                                              (4, 130, 2), (2 + 128, 130, 0)), start(n))
    write("list_edits", "names-%d" % n, edits(*[(6 + 8 * k, 1, 1) + (5, 0, 0) for k in range(7)]),
          start(n))
    write("list_edits", "unloaded-%d" % n, edits((0, 2, 0), (5, 0, 0), (4, 2, 3)), start(n, 0))
write("list_edits", "empty-out", edits(*[(2 + 128, 2, 0)] * 70), start(60))
write("list_edits", "stale-pick", edits((7, 2, 200), (2 + 128, 2, 0), (0, 2, 0), (4, 2, 4),
                                        (2 + 128, 3, 0)), start(5))

# Picture operations: eight row bytes, then the operations (0 invert, 1 to 4 shifts left,
# right, up, down, 5 and 6 mirrors, 7 and 8 quarter turns); the text is the code line shown.
star = bytes.fromhex("1818FF3C3C66C381")
for name, rows in {"empty": bytes(8), "full": b"\xff" * 8, "star": star,
                   "corner": b"\x80" + bytes(7), "last": bytes(7) + b"\x01"}.items():
    for code in (b"1818FF3C3C66C381", b"", b"0G", b"ff00", b"1"):
        write("transforms", "%s-%s" % (name, code.decode() or "none"), code,
              rows + bytes(range(9)) + bytes([7] * 4))

# The user's folders. Steering: bit 0 the program's folder may be written, bits 1-2 what is
# beside the program, bits 3-5 the configuration folder, bits 6-7 the language window's
# answer; then the switch afterwards, which file holds the text and the other file's case;
# then the folder names.
for s0 in range(256):
    if (s0 >> 3) % 8 < 6:
        write("user_folders", "folders-%03d" % s0, b" 2\r\n", bytes([s0, (s0 * 7) % 256, s0 >> 2]))
for name, text in {"german": b" 1\r\n", "none": b" 0\r\n", "long": b" 2" + b"0" * 5000,
                   "crlf-late": b"1" + b"\n" * 10 + b"\r"}.items():
    write("user_folders", "text-" + name, text, bytes([0x10, 0x00, 0x01]))
