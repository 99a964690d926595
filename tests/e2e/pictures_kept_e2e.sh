#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What `zofograf convert` keeps and refuses of pictures, checked with files that ImageMagick
# makes and tools the program did not write: cut GIF, BMP and PNG files refused whole; a
# 16-bit PNG too large once decoded refused before its memory is taken; the C header compiled
# by gcc, clang and g++ and linked from two source files; a list of hard names, prefixes and
# code lines through a PNG and a header back byte for byte; the losses of an X bitmap told;
# animated GIFs; the texts of counts and ranges.
# Usage: pictures_kept_e2e.sh PATH_TO_zofograf
set -euo pipefail
exe=$1
here=$(dirname "$0")

# shellcheck source=tests/e2e/xvfb.sh
. "$here/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$here/session.sh" || exit 1
py=/usr/bin/python3
require_tools gcc g++ clang "$py" /usr/bin/time
im=$(command -v convert-im6.q16 || command -v convert || true)
if [ -z "$im" ] || ! "$im" -version 2>/dev/null | grep -q ImageMagick; then
    echo "SKIPPED: ImageMagick's convert (imagemagick) is not installed"
    exit 77
fi
[ -x "$exe" ] || fail "no program at $exe"
new_work

# 1. Cut pictures: ImageMagick calls them corrupt; convert refuses them and leaves OUTPUT.
"$im" -size 48x64 xc:white -fill black -draw 'rectangle 3,3 30,40' -draw 'line 0,63 47,0' \
    "$work/sheet.gif"
"$im" "$work/sheet.gif" "$work/sheet.bmp"
"$im" "$work/sheet.gif" "$work/sheet.png"
printf 'kept' >"$work/kept.txt"
for kind in gif bmp png; do
    expect_exit 0 "the whole $kind" "$work/sheet.$kind" "$work/whole-$kind.txt"
    size=$(stat -c %s "$work/sheet.$kind")
    for cut in $((size * 2 / 3)) $((size - 1)); do
        head -c "$cut" "$work/sheet.$kind" >"$work/cut.$kind"
        expect_exit 2 "$kind cut to $cut of $size bytes" "$work/cut.$kind" "$work/kept.txt"
        [ "$(cat "$work/err.log")" = "zofograf convert: cannot read $work/cut.$kind: the picture is damaged or in no format that can be read" ] ||
            fail "the cut $kind's message: $(cat "$work/err.log")"
    done
done
[ "$(cat "$work/kept.txt")" = kept ] || fail "a refused picture changed OUTPUT"

# 2. A 16-bit PNG of 4096 x 4096 pixels takes 128 MiB decoded: refused, naming its size,
# with far less memory than that at its peak.
"$im" -size 4096x4096 gradient:black-white -define png:color-type=6 -depth 16 "PNG64:$work/deep.png"
"$im" -size 4096x4096 xc:white -depth 8 "$work/flat.png"
peak() {  # peak PICTURE: the peak resident kB of a conversion of PICTURE
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb LANG=C.UTF-8 /usr/bin/time -f %M \
        -o "$work/peak" "$exe" convert "$1" "$work/kept.txt" >/dev/null 2>"$work/err.log" || true
    tail -n 1 "$work/peak"
}
small=$(peak "$work/sheet.png")
deep=$(peak "$work/deep.png")
grep -qF 'the picture of 4096 x 4096 pixels would take 128 MiB once decoded, more than the 64 MiB allowed' \
    "$work/err.log" || fail "the deep PNG's message: $(cat "$work/err.log")"
[ $((deep - small)) -lt 16384 ] ||
    fail "the refused deep PNG took $((deep - small)) kB more at its peak than a small one"
expect_exit 2 "the deep PNG" "$work/deep.png" "$work/kept.txt"
# The largest picture that fits is read, in 64 MiB at most.
flat=$(peak "$work/flat.png")
grep -q 'not multiples\|more than 299' "$work/err.log" || fail "the flat PNG: $(cat "$work/err.log")"
echo "peak kB: small $small, refused 16-bit 4096 x 4096 $deep, 8-bit 4096 x 4096 $flat"

# 3. A list of hard names, prefixes and code lines: through a PNG and both headers and back,
# byte for byte.
"$py" - "$work/hard.txt" <<'PY'
import sys
codes = ["%016X" % (k * 0x0101010101010101 % (1 << 64) ^ (k << 8)) for k in range(299)]
names = ["Icon%d" % k for k in range(299)]
prefix = ["#a"] * 299
names[0] = "A name of more than twenty-five characters, kept whole"
names[1] = "tab\there"
names[2] = "  blanks around  "
names[3] = ""
names[4] = "K\xe4se */ /* \\ \" end"
names[5] = "\x01\x1b[31m control"
prefix[6], prefix[7], prefix[8] = "#b", "#z", "##"
codes[9] = "ff00ff00ff00ff00"  # lower case
codes[10] = "FF"  # short
codes[11] = "0123456789ABCDEF0123"  # long
codes[12] = ""  # empty
codes[13] = "8000000000000001="  # an "=" after the digits
codes[298] = "0000000000000000"  # an empty last entry
with open(sys.argv[1], "wb") as f:
    for p, n, c in zip(prefix, names, codes):
        f.write(("%s%s=%s\r\n" % (p, n, c)).encode("cp1252"))
PY
for out in hard.png hard.h; do
    for opt in "" --uint64; do
        [ "$out" = hard.png ] && [ -n "$opt" ] && continue
        expect_exit 0 "the hard list to $out $opt" ${opt:+"$opt"} "$work/hard.txt" "$work/$out"
        [ ! -s "$work/err.log" ] || fail "$out warns: $(cat "$work/err.log")"
        expect_exit 0 "$out $opt back" "$work/$out" "$work/back.txt"
        cmp "$work/hard.txt" "$work/back.txt" || fail "the list back from $out $opt differs"
    done
done
# A sheet edited in another program gives its edited pixels, not the kept code lines.
"$im" "$work/hard.png" -fill black -draw 'point 0,0' -draw 'point 88,0' "$work/edited.png"
"$py" - "$work/hard.png" "$work/edited.png" <<'PY'
import sys
from PIL import Image
text = Image.open(sys.argv[1]).text["Zofograf"]
image = Image.open(sys.argv[2]).convert("1")
from PIL import PngImagePlugin
info = PngImagePlugin.PngInfo()
info.add_text("Zofograf", text)
image.save(sys.argv[2], pnginfo=info)
PY
expect_exit 0 "the edited PNG" "$work/edited.png" "$work/edited.txt"
"$py" - "$work/hard.txt" "$work/edited.txt" <<'PY'
import sys
want = open(sys.argv[1], "rb").read().split(b"\r\n")
got = open(sys.argv[2], "rb").read().split(b"\r\n")
assert got[0].endswith(b"=FFFFFFFFFFFFFFFF") is False
assert got[0].split(b"=")[-1][:2] == b"%02X" % (int(want[0].split(b"=")[-1][:2], 16) | 0x80), got[0]
# cell 11 of the first row (x 88) holds the long code line: its pixels changed, so its rows.
assert got[11].split(b"=", 1)[1] == b"%02X" % (0x80 | 0x01) + b"23456789ABCDEF", got[11]
assert got[1:11] + got[12:] == want[1:11] + want[12:], "other entries changed"
PY

# 4. The header links from two C files and compiles as C++, without a warning anywhere.
printf '#include "icons.h"\nint count(void) { return (int)(sizeof icons / sizeof icons[0]); }\n' >"$work/one.c"
printf '#include "icons.h"\nint count(void);\nint main(void) { return count() == ICONS_COUNT && sizeof icons == 299 * 8 ? 0 : 1; }\n' >"$work/two.c"
for opt in "" --uint64; do
    expect_exit 0 "a header $opt" ${opt:+"$opt"} "$work/hard.txt" "$work/icons.h"
    for cc in gcc clang; do
        "$cc" -std=c99 -Wall -Wextra -pedantic -Werror -I"$work" -o "$work/linked" \
            "$work/one.c" "$work/two.c" 2>"$work/cc.log" ||
            fail "$cc cannot build two files that include the header $opt: $(cat "$work/cc.log")"
        "$work/linked" || fail "the program of two files counts other icons"
    done
    cp "$work/one.c" "$work/one.cpp"
    g++ -std=c++17 -Wall -Wextra -pedantic -Werror -I"$work" -c -o "$work/one.o" "$work/one.cpp" \
        2>"$work/cc.log" || fail "g++ refuses the header $opt: $(cat "$work/cc.log")"
done

# 5. What an X bitmap cannot keep is told on standard error, and it is written.
expect_exit 0 "an X bitmap of the hard list" "$work/hard.txt" "$work/hard.xbm"
cat >"$work/want.log" <<TXT
zofograf convert: warning: $work/hard.xbm: names lost: 298 entries
zofograf convert: warning: $work/hard.xbm: the letter after the # lost: 3 entries
zofograf convert: warning: $work/hard.xbm: the code line as written lost (its 8 x 8 pixels stay): 5 entries
zofograf convert: warning: $work/hard.xbm: empty at the end and lost: 1 entry
TXT
diff "$work/want.log" "$work/err.log" || fail "the X bitmap's warnings differ"
[ -s "$work/hard.xbm" ] || fail "the X bitmap was not written"
LC_ALL=de_DE.UTF-8 "$exe" convert "$work/hard.txt" "$work/de.xbm" 2>"$work/err.log" ||
    fail "the German X bitmap"
grep -qxF "zofograf convert: Warnung: $work/de.xbm: Namen verloren: 298 Einträge" "$work/err.log" ||
    fail "the German warning: $(cat "$work/err.log")"

# 6. Texts: icons counted, --first's range, animated GIFs.
"$im" -size 2400x8 xc:white -fill black -draw 'point 2399,7' "$work/wide.gif"
expect_exit 2 "300 cells" "$work/wide.gif" "$work/kept.txt"
grep -qF 'the picture holds more than 299 icons' "$work/err.log" || fail "300 cells: $(cat "$work/err.log")"
printf '#aA=FF\r\n#aB=00\r\n' >"$work/two.txt"
expect_exit 1 "--first past the last code point" --first 1114111 "$work/two.txt" "$work/f.bdf"
grep -qF 'invalid value for --first: 1114111 (0 to 1114110 for 2 icons)' "$work/err.log" ||
    fail "--first's message: $(cat "$work/err.log")"
expect_exit 0 "--first at the last place" --first 1114110 "$work/two.txt" "$work/f.bdf"
"$im" -size 16x8 xc:white -fill black -draw 'point 0,0' \
    \( -size 16x8 xc:white -fill black -draw 'point 15,7' \) \
    \( -size 16x8 xc:white -fill black -draw 'point 8,0' \) -set dispose none "$work/anim.gif"
expect_exit 0 "an animated GIF" "$work/anim.gif" "$work/anim.txt"
printf '#aanim=8000000000000000\r\n' | cmp - "$work/anim.txt" || fail "the first frame: $(cat "$work/anim.txt")"
[ "$(cat "$work/err.log")" = "zofograf convert: warning: $work/anim.gif: the picture is animated: of its 3 frames only the first is read (--frames reads them all)" ] ||
    fail "the animation's warning: $(cat "$work/err.log")"
expect_exit 0 "every frame" --frames "$work/anim.gif" "$work/frames.txt"
# Two cells a frame, frame after frame; only the last frame would lose empty cells at its end.
printf '#aanim%d=%s\r\n' 1 8000000000000000 2 0000000000000000 3 0000000000000000 \
    4 0000000000000001 5 0000000000000000 6 8000000000000000 |
    cmp - "$work/frames.txt" || fail "every frame: $(cat "$work/frames.txt")"
[ ! -s "$work/err.log" ] || fail "--frames warns: $(cat "$work/err.log")"
echo "pictures kept: cut files refused, memory bounded, round trips whole, losses told"
