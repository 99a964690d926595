#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures, headers and fonts of `zofograf convert`, run without any display and read back by
# independent Debian tools: ImageMagick for the pixels of PNG and X bitmaps, the C compiler
# for the values of a header, Python's PIL (BdfFontFile) and bdftopcf for the font; pictures
# made by ImageMagick read in; the round trip of a PNG to the list it came from, byte for
# byte; the exit codes of refused pictures and options.
# Usage: pictures_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
py=/usr/bin/python3
require_tools cc bdftopcf "$py"
# ImageMagick by the name Debian gives it, so that no other "convert" on the path stands in.
im=$(command -v convert-im6.q16 || command -v convert || true)
if ! "$py" -c 'import PIL.BdfFontFile' 2>/dev/null; then
    echo "SKIPPED: Python's PIL (python3-pil) is not installed"
    exit 77
fi
if [ -z "$im" ] || ! "$im" -version 2>/dev/null | grep -q ImageMagick; then
    echo "SKIPPED: ImageMagick's convert (imagemagick) is not installed"
    exit 77
fi
[ -x "$exe" ] || fail "no program at $exe"
new_work


# A list of 21 entries: the edges of a picture, random icons, a name with a Windows-1252
# letter and the end of a C comment in it.
"$py" - "$work/list.txt" <<'PY'
import random, sys
random.seed(21)
codes = ["FFFFFFFFFFFFFFFF", "8000000000000001", "0000000000000000"]
codes += ["%016X" % random.getrandbits(64) for _ in range(18)]
names = ["Voll", "Ecken", "Leer"] + ["I%d" % k for k in range(18)]
names[5] = "K\xe4*/se"
with open(sys.argv[1], "wb") as f:
    for n, c in zip(names, codes):
        f.write(("#a%s=%s\r\n" % (n, c)).encode("cp1252"))
PY
codes=$(LC_ALL=C sed 's/.*=//; s/\r$//' "$work/list.txt")

# check_pixels FILE COLUMNS SCALE GAP: ImageMagick's pixels of FILE are the list's sheet.
check_pixels() {
    "$im" "$1" -depth 8 txt:- >"$work/pixels.txt" || fail "ImageMagick cannot read $1"
    "$py" - "$work/pixels.txt" "$2" "$3" "$4" "$codes" <<'PY' || fail "the pixels of $1 differ"
import re, sys
pixels, columns, scale, gap, codes = sys.argv[1], *map(int, sys.argv[2:5]), sys.argv[5].split()
columns = min(columns, len(codes))
rows = (len(codes) + columns - 1) // columns
pitch = 8 * scale + gap
want_w, want_h = columns * pitch - gap, rows * pitch - gap
seen = {}
for line in open(pixels):
    m = re.match(r"(\d+),(\d+): \((\d+)", line)
    if m:
        seen[int(m[1]), int(m[2])] = int(m[3]) < 128
w = max(x for x, _ in seen) + 1
h = max(y for _, y in seen) + 1
assert (w, h) == (want_w, want_h), ((w, h), (want_w, want_h))
for y in range(h):
    for x in range(w):
        cell, cx, cy = None, x % pitch, y % pitch
        k = (y // pitch) * columns + x // pitch
        on = False
        if cx < 8 * scale and cy < 8 * scale and k < len(codes):
            row = int(codes[k][2 * (cy // scale):2 * (cy // scale) + 2], 16)
            on = bool(row & (0x80 >> (cx // scale)))
        assert seen[x, y] == on, (x, y, k)
PY
}

# 1. PNG and X bitmap sheets, read by ImageMagick.
expect_exit 0 "a PNG sheet" "$work/list.txt" "$work/sheet.png"
check_pixels "$work/sheet.png" 16 1 0
expect_exit 0 "a PNG sheet at scale 16" --scale 16 --gap --columns 5 "$work/list.txt" "$work/big.PNG"
check_pixels "$work/big.PNG" 5 16 1
expect_exit 0 "an X bitmap" "$work/list.txt" "$work/sheet.xbm"
check_pixels "$work/sheet.xbm" 16 1 0
expect_exit 0 "an X bitmap at scale 3" --scale=3 --columns=4 "$work/list.txt" "$work/big.xbm"
check_pixels "$work/big.xbm" 4 3 0
expect_exit 0 "a transparent PNG" --transparent "$work/list.txt" "$work/clear.png"
[ "$("$im" "$work/clear.png" -format '%[fx:minima.a]' info:)" = 0 ] ||
    fail "the transparent PNG has no transparent pixel"

# 2. The way back: a PNG written here gives the list it came from, names and all.
expect_exit 0 "the PNG back to a list" "$work/big.PNG" "$work/back.txt"
cmp "$work/list.txt" "$work/back.txt" || fail "the list read back from the PNG differs"
expect_exit 0 "the X bitmap back to a list" --scale 3 "$work/big.xbm" "$work/xbm.txt"
[ "$(LC_ALL=C sed 's/.*=//; s/\r$//' "$work/xbm.txt")" = "$codes" ] || fail "the X bitmap's icons differ"

# 3. C headers, compiled and printed by the C compiler.
for form in bytes uint64; do
    opt=()
    [ "$form" = uint64 ] && opt=(--uint64)
    expect_exit 0 "a header of $form" "${opt[@]}" "$work/list.txt" "$work/my-icons.h"
    if [ "$form" = bytes ]; then
        printf '#include <stdio.h>\n#include "my-icons.h"\nint main(void) { for (int k = 0; k < MY_ICONS_COUNT; ++k) { for (int r = 0; r < 8; ++r) printf("%%02X", my_icons[k][r]); printf("\\n"); } return 0; }\n' >"$work/print.c"
    else
        printf '#include <stdio.h>\n#include <inttypes.h>\n#include "my-icons.h"\nint main(void) { for (int k = 0; k < MY_ICONS_COUNT; ++k) printf("%%016" PRIX64 "\\n", my_icons[k]); return 0; }\n' >"$work/print.c"
    fi
    cc -std=c99 -Wall -Wextra -Werror -I"$work" -o "$work/print" "$work/print.c" ||
        fail "the header of $form does not compile"
    [ "$("$work/print")" = "$codes" ] || fail "the header's $form differ: $("$work/print")"
    expect_exit 0 "the header of $form back to a list" "$work/my-icons.h" "$work/h.txt"
    cmp "$work/list.txt" "$work/h.txt" || fail "the list read back from the header of $form differs"
done

# 4. The BDF font: bdftopcf takes it, also with encodings past 255; PIL (which keeps the
# first 256) reads every glyph.
expect_exit 0 "a Unicode BDF font" --first 250 "$work/list.txt" "$work/wide.bdf"
grep -q '^CHARSET_REGISTRY "ISO10646"$' "$work/wide.bdf" || fail "encodings past 255 but no ISO10646"
expect_exit 0 "a BDF font" "$work/list.txt" "$work/icons.bdf"
for font in wide icons; do
    bdftopcf -o "$work/$font.pcf" "$work/$font.bdf" || fail "bdftopcf refuses $font.bdf"
    [ -s "$work/$font.pcf" ] || fail "bdftopcf wrote nothing of $font.bdf"
done
# A font named with quotes: FAMILY_NAME doubles them as BDF strings do, and bdftopcf keeps the
# name whole in the font it makes.
expect_exit 0 "a BDF font named with quotes" "$work/list.txt" "$work/say\"hi\".bdf"
grep -qxF 'FAMILY_NAME "say""hi"""' "$work/say\"hi\".bdf" ||
    fail "the quoted family name: $(grep FAMILY_NAME "$work/say\"hi\".bdf")"
bdftopcf -o "$work/quoted.pcf" "$work/say\"hi\".bdf" 2>"$work/bdftopcf.log" ||
    fail "bdftopcf refuses the font named with quotes: $(cat "$work/bdftopcf.log")"
[ ! -s "$work/bdftopcf.log" ] || fail "bdftopcf warns: $(cat "$work/bdftopcf.log")"
tr '\0' '\n' <"$work/quoted.pcf" | grep -qxF 'say"hi"' ||
    fail "the font made by bdftopcf has no family say\"hi\""
"$py" - "$work/icons.bdf" "$codes" <<'PY' || fail "PIL reads other glyphs"
import sys
from PIL import BdfFontFile
font = BdfFontFile.BdfFontFile(open(sys.argv[1], "rb"))
codes = sys.argv[2].split()
for k, code in enumerate(codes):
    glyph = font.glyph[32 + k]
    image = glyph[3]
    assert image.size == (8, 8), image.size
    for y in range(8):
        row = int(code[2 * y:2 * y + 2], 16)
        for x in range(8):
            assert bool(image.getpixel((x, y))) == bool(row & (0x80 >> x)), (k, x, y)
PY

# 5. Pictures of another program: ImageMagick's GIF, PBM and BMP.
"$im" -size 24x8 xc:white -fill black -draw 'point 0,0' -draw 'point 15,7' \
    "$work/sprites.gif"
expect_exit 0 "a GIF sheet" "$work/sprites.gif" "$work/gif.txt"
printf '#asprites1=8000000000000000\r\n#asprites2=0000000000000001\r\n' | cmp - "$work/gif.txt" ||
    fail "the GIF's icons: $(cat "$work/gif.txt")"
"$im" -size 8x8 xc:black -fill white -draw 'point 7,7' "$work/dot.pbm"
expect_exit 0 "a PBM icon" --invert "$work/dot.pbm" "$work/pbm.txt"
printf '#adot=0000000000000001\r\n' | cmp - "$work/pbm.txt" || fail "the PBM's icon: $(cat "$work/pbm.txt")"
"$im" -size 16x16 xc:white -fill black -draw 'rectangle 0,0 1,1' "$work/big.bmp"
expect_exit 0 "a BMP of a 16 x 16 cell" --cell 16x16 "$work/big.bmp" "$work/bmp.txt"
printf '#abig=8000000000000000\r\n' | cmp - "$work/bmp.txt" || fail "the BMP's icon: $(cat "$work/bmp.txt")"

# 6. Refusals: the output stays as it was.
printf 'kept' >"$work/kept.txt"
"$im" -size 9x8 xc:white "$work/odd.png"
expect_exit 2 "a picture of no whole cells" "$work/odd.png" "$work/kept.txt"
grep -q "not multiples of its cell" "$work/err.log" || fail "the reason: $(cat "$work/err.log")"
head -c 100 "$work/sheet.png" >"$work/cut.png"
expect_exit 2 "a cut PNG" "$work/cut.png" "$work/kept.txt"
[ "$(cat "$work/err.log")" = "zofograf convert: cannot read $work/cut.png: the picture is damaged or in no format that can be read" ] ||
    fail "a cut PNG's message: $(cat "$work/err.log")"
"$im" -size 4100x8 xc:white "$work/wide.png"
expect_exit 2 "a picture too large" "$work/wide.png" "$work/kept.txt"
grep -q "larger than 4096" "$work/err.log" || fail "the reason: $(cat "$work/err.log")"
# A pipe as INPUT is refused at once, never opened: opening it would wait for a writer.
mkfifo "$work/pipe"
rc=0
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 \
    "$exe" convert "$work/pipe" "$work/kept.txt" >"$work/out.log" 2>"$work/err.log" &&
    fail "a pipe as input was read" || rc=$?
[ "$rc" -eq 2 ] || fail "a pipe as input: exit status $rc, not 2 (124: it waited)"
grep -q "Not a regular file" "$work/err.log" || fail "the pipe's reason: $(cat "$work/err.log")"
# A name holding a terminal's escape sequence and a bell reaches standard error escaped.
red="$work/red$(printf '\033[31m\a').png"
cp "$work/cut.png" "$red"
expect_exit 2 "a picture named with escape codes" "$red" "$work/kept.txt"
grep -qF 'cannot read '"$work"'/red\x1B[31m\x07.png: ' "$work/err.log" ||
    fail "the escaped name: $(cat -v "$work/err.log")"
! LC_ALL=C grep -q "$(printf '[\001-\011\013-\037\177]')" "$work/err.log" ||
    fail "a control reaches the terminal: $(cat -v "$work/err.log")"
expect_exit 1 "a scale of 65" --scale 65 "$work/list.txt" "$work/kept.txt"
expect_exit 1 "a cell without height" --cell 8 "$work/list.txt" "$work/kept.txt"
expect_exit 3 "a sheet too large" --scale 64 "$work/list.txt" "$work/kept.png"
[ "$(cat "$work/kept.txt")" = kept ] || fail "a refused conversion changed its output"
[ ! -e "$work/kept.png" ] || fail "a refused picture was written"
headless --help | grep -q -- '--threshold N' || fail "the help names no --threshold"
echo "pictures: PNG, XBM, C header and BDF read back by ImageMagick, cc, PIL and bdftopcf"
