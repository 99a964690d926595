#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/<target>/: DATEBK3 lists of
1, 60, 70, 71, 299, 300 and 301 entries with CR, CR LF and LF line ends, 8-bit names,
clipboard texts with bad entries, icon files, language files, names and filters. Run it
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


STEERED = {"list_file", "icon_file", "clipboard_list", "code_paste", "apply", "safe_writer"}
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
