#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fonts through `zofograf convert`, checked with readers the program did not write: Debian's
# 8 x 8 console fonts (console-setup-linux) read in against a PSF reader written here in
# Python, the 512-glyph ones refused; the list written as a PSF 2 font and read back by that
# reader and by kbd's psfgettable, and gzipped by its name (gzip, Python's gzip, psfgettable
# and the program read it back); the program's own BDF font back to the same list byte for
# byte, accepted by bdftopcf and PIL; another program's BDF placed by its bounding boxes, and
# one of larger glyphs refused.
# Usage: fonts_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
py=/usr/bin/python3
require_tools "$py" bdftopcf psfgettable
fonts=/usr/share/consolefonts
if [ ! -e "$fonts/Lat15-VGA8.psf.gz" ]; then
    echo "SKIPPED: Debian's console fonts (console-setup-linux) are not installed"
    exit 77
fi
[ -x "$exe" ] || fail "no program at $exe"
new_work

# The PSF reader of the test: prints each glyph as "NAME=CODE", the name its first Unicode
# value (U+XXXX) where the font has a table, else its index.
cat >"$work/psf.py" <<'PY'
import gzip, struct, sys
data = open(sys.argv[1], "rb").read()
if data[:2] == b"\x1f\x8b":
    data = gzip.decompress(data)
if data[:2] == b"\x36\x04":
    mode, height = data[2], data[3]
    count, width, size, start, table = (512 if mode & 1 else 256), 8, height, 4, mode & 6
else:
    assert data[:4] == b"\x72\xb5\x4a\x86", "no PSF magic"
    _, header, flags, count, size, height, width = struct.unpack("<7I", data[4:32])
    start, table = header, flags & 1
glyphs = [data[start + k * size:start + (k + 1) * size] for k in range(count)]
names = [str(k) for k in range(count)]
pos = start + count * size
if table:
    for k in range(count):
        values = []
        if data[:2] == b"\x36\x04":
            while True:
                (v,) = struct.unpack("<H", data[pos:pos + 2]); pos += 2
                if v == 0xFFFF: break
                values.append(v)
        else:
            end = data.index(b"\xff", pos)
            chunk, pos = data[pos:end], end + 1
            values = [ord(c) for c in chunk.split(b"\xfe")[0].decode("utf-8")]
        if values and values[0] != 0xFFFE:
            names[k] = "U+%04X" % values[0]
print("%d %d %d" % (count, width, height))
for name, glyph in zip(names, glyphs):
    print("%s=%s" % (name, "".join("%02X" % b for b in glyph).ljust(16, "0")))
PY
# as_list FILE: the entries of a converted list, one "NAME=CODE" a line.
as_list() { LC_ALL=C sed 's/^#a//; s/\r$//' "$1"; }

# 1. Every 8 x 8 console font of 256 glyphs, gzipped and plain, glyph for glyph.
read=0
for font in "$fonts"/*-VGA8.psf.gz; do
    want=$("$py" "$work/psf.py" "$font")
    count=${want%% *}
    if [ "$count" -gt 299 ]; then
        expect_exit 2 "$(basename "$font")" "$font" "$work/font.txt"
        grep -qF "the font has $count glyphs, more than the 299 a list holds" "$work/err.log" ||
            fail "$(basename "$font"): $(cat "$work/err.log")"
        continue
    fi
    expect_exit 0 "$(basename "$font")" "$font" "$work/font.txt"
    [ "$(as_list "$work/font.txt")" = "$(tail -n +2 <<<"$want")" ] ||
        fail "the glyphs of $(basename "$font") differ"
    read=$((read + 1))
done
[ "$read" -gt 0 ] || fail "no console font of 256 glyphs was read"
gunzip -c "$fonts/Lat15-VGA8.psf.gz" >"$work/Lat15.psf"
expect_exit 0 "the plain Lat15" "$work/Lat15.psf" "$work/plain.txt"
expect_exit 0 "the gzipped Lat15" "$fonts/Lat15-VGA8.psf.gz" "$work/gz.txt"
cmp "$work/plain.txt" "$work/gz.txt" || fail "the plain and the gzipped font differ"
grep -q '^#aU+0041=' "$work/plain.txt" || fail "no glyph named U+0041"

# 2. A list as a PSF 2 font: the test's reader and kbd's psfgettable read it back.
"$py" - "$work/list.txt" <<'PY'
import random, sys
random.seed(3)
with open(sys.argv[1], "wb") as f:
    for k in range(40):
        f.write(("#aI%d=%016X\r\n" % (k, random.getrandbits(64))).encode())
PY
expect_exit 0 "a PSF font" --first 65 "$work/list.txt" "$work/icons.psf"
grep -qF "names lost: 40 entries" "$work/err.log" || fail "the PSF's losses: $(cat "$work/err.log")"
got=$("$py" "$work/psf.py" "$work/icons.psf")
[ "$(head -1 <<<"$got")" = "40 8 8" ] || fail "the PSF's header: $(head -1 <<<"$got")"
[ "$(tail -n +2 <<<"$got" | sed 's/.*=//')" = "$(LC_ALL=C sed 's/.*=//; s/\r$//' "$work/list.txt")" ] ||
    fail "the PSF's glyphs differ from the list"
[ "$(tail -n +2 <<<"$got" | head -1 | sed 's/=.*//')" = "U+0041" ] || fail "glyph 0 is not U+0041"
psfgettable "$work/icons.psf" >"$work/table.txt" 2>&1 || fail "psfgettable: $(cat "$work/table.txt")"
grep -qiE '^0x0+[[:space:]]+U\+0041$' "$work/table.txt" || fail "psfgettable's table: $(head "$work/table.txt")"
# A console font read back gives the same icons.
expect_exit 0 "the PSF back" "$work/icons.psf" "$work/psf.txt"
[ "$(LC_ALL=C sed 's/.*=//' "$work/psf.txt")" = "$(LC_ALL=C sed 's/.*=//' "$work/list.txt")" ] ||
    fail "the icons of the PSF read back differ"
# The same font gzipped by its name, as Debian ships its console fonts: gzip's own reader
# gives the plain font byte for byte, and the test's reader (Python's gzip), kbd's psfgettable
# and the program read it as it; written again over itself without --force, it is a font.
expect_exit 0 "a gzipped PSF font" --first 65 "$work/list.txt" "$work/Icons.PSF.GZ"
[ "$(head -c 2 "$work/Icons.PSF.GZ" | od -An -tx1 | tr -d ' ')" = 1f8b ] ||
    fail "the .psf.gz is no gzip stream: $(head -c 16 "$work/Icons.PSF.GZ" | od -An -tx1)"
gzip -dc <"$work/Icons.PSF.GZ" >"$work/unzipped.psf" || fail "gzip cannot read the .psf.gz"
cmp "$work/unzipped.psf" "$work/icons.psf" || fail "the .psf.gz does not hold the PSF font"
[ "$("$py" "$work/psf.py" "$work/Icons.PSF.GZ")" = "$got" ] ||
    fail "the test's reader reads the .psf.gz otherwise"
# kbd's psfgettable reads no gzip itself (nor Debian's own fonts): gzip's stream it reads.
gzip -dc <"$work/Icons.PSF.GZ" | psfgettable - >"$work/table.txt" 2>&1 ||
    fail "psfgettable: $(cat "$work/table.txt")"
grep -qiE '^0x0+[[:space:]]+U\+0041$' "$work/table.txt" || fail "psfgettable's table: $(head "$work/table.txt")"
expect_exit 0 "the gzipped PSF back" "$work/Icons.PSF.GZ" "$work/psfgz.txt"
cmp "$work/psfgz.txt" "$work/psf.txt" || fail "the .psf.gz reads back otherwise than the .psf"
expect_exit 0 "a gzipped PSF over itself" "$work/list.txt" "$work/Icons.PSF.GZ"
gzip -t "$work/Icons.PSF.GZ" || fail "the .psf.gz written again is no gzip stream"

# 3. The program's BDF font back to the list it came from, byte for byte.
"$py" - "$work/hard.txt" <<'PY'
import sys
rows = []
for k in range(299):
    rows.append(("#a", "G%d" % k, "%016X" % ((k * 0x9E3779B97F4A7C15) % (1 << 64))))
rows[0] = ("#a", "a name with blanks and \xe4", rows[0][2])
rows[1] = ("#b", "Stern", "ff")
rows[2] = ("#a", "", "0123456789abcdef")
rows[3] = ("#a", "tab\there */", "0000000000000000")
with open(sys.argv[1], "wb") as f:
    for p, n, c in rows:
        f.write(("%s%s=%s\r\n" % (p, n, c)).encode("cp1252"))
PY
expect_exit 0 "the hard list as BDF" --first 0 "$work/hard.txt" "$work/hard.bdf"
[ ! -s "$work/err.log" ] || fail "the BDF warns: $(cat "$work/err.log")"
expect_exit 0 "the BDF back" "$work/hard.bdf" "$work/back.txt"
cmp "$work/hard.txt" "$work/back.txt" || fail "the list back from the BDF differs"
bdftopcf -o "$work/hard.pcf" "$work/hard.bdf" 2>"$work/bdftopcf.log" || fail "bdftopcf refuses it"
[ ! -s "$work/bdftopcf.log" ] || fail "bdftopcf warns: $(cat "$work/bdftopcf.log")"
"$py" - "$work/hard.bdf" "$work/hard.txt" <<'PY' || fail "PIL reads other glyphs"
import sys
from PIL import BdfFontFile
font = BdfFontFile.BdfFontFile(open(sys.argv[1], "rb"))
codes = [l.split(b"=", 1)[1].strip() for l in open(sys.argv[2], "rb")]
for k in range(256):
    image = font.glyph[k][3]
    code = codes[k].decode().ljust(16, "0")[:16]
    for y in range(8):
        row = int(code[2 * y:2 * y + 2], 16)
        for x in range(8):
            assert bool(image.getpixel((x, y))) == bool(row & (0x80 >> x)), (k, x, y)
PY

# 4. Another program's BDF: glyphs of 5 x 7 placed by their boxes; larger ones refused.
cat >"$work/small.bdf" <<'BDF'
STARTFONT 2.1
FONT -misc-small-medium-r-normal--7-70-75-75-c-50-iso8859-1
SIZE 7 75 75
FONTBOUNDINGBOX 5 8 0 -1
CHARS 2
STARTCHAR dot
ENCODING 46
SWIDTH 500 0
DWIDTH 5 0
BBX 1 1 2 0
BITMAP
80
ENDCHAR
STARTCHAR bar
ENCODING 124
SWIDTH 500 0
DWIDTH 5 0
BBX 5 2 0 -1
BITMAP
F8
88
ENDCHAR
ENDFONT
BDF
expect_exit 0 "a BDF of 5 x 7 glyphs" "$work/small.bdf" "$work/small.txt"
printf '#adot=0000000000002000\r\n#abar=000000000000F888\r\n' | cmp - "$work/small.txt" ||
    fail "the small font's icons: $(cat "$work/small.txt")"
sed -e 's/^FONTBOUNDINGBOX .*/FONTBOUNDINGBOX 9 9 0 0/' -e 's/^BBX 1 1 2 0/BBX 9 1 0 0/' \
    -e 's/^80$/FF80/' -e 's/^BBX 5 2 0 -1/BBX 5 2 0 8/' "$work/small.bdf" >"$work/big.bdf"
printf 'kept' >"$work/kept.txt"
expect_exit 2 "a BDF of larger glyphs" "$work/big.bdf" "$work/kept.txt"
grep -qF 'the font has 2 glyphs larger than 8 x 8 pixels' "$work/err.log" ||
    fail "the larger glyphs: $(cat "$work/err.log")"
head -c 200 "$work/small.bdf" >"$work/cut.bdf"
expect_exit 2 "a cut BDF" "$work/cut.bdf" "$work/kept.txt"
grep -qF 'the font is damaged' "$work/err.log" || fail "the cut BDF: $(cat "$work/err.log")"
[ "$(cat "$work/kept.txt")" = kept ] || fail "a refused font changed OUTPUT"
echo "fonts: $read console fonts read, PSF 2 and BDF written and read back"
