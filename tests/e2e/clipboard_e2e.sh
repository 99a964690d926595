#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The icon clipboard of the editor against a real X server: what Copy puts there is what
# xclip reads, and what xclip puts there is what Paste draws; the same for Copy as image
# (a PNG and the code line in one clipboard) and Paste image; and Copy for the handheld (the
# memo text with LF, Latin-1) and its refusal of a copy over the handheld's 1,000 bytes.
# Usage: clipboard_e2e.sh PATH_TO_zof_clipboard_probe
set -euo pipefail
probe=$1

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh" || exit 1
require_tools Xvfb xclip

new_work
start_xvfb "$work/xvfb.log"
export_session

# (a) Copy: xclip reads exactly the sixteen characters, without a line end.
code=80C0E0F0F8FCFEFF
"$probe" copy "$code" 30 >"$work/copy.out" 2>"$work/copy.err" &
app_pid=$!
for _ in $(seq 1 100); do
    grep -q '^READY' "$work/copy.out" && break
    kill -0 "$app_pid" 2>/dev/null || fail "copy probe ended: $(cat "$work/copy.out" "$work/copy.err")"
    sleep 0.1
done
grep -q "^READY $code\$" "$work/copy.out" || fail "copy probe not ready: $(cat "$work/copy.out")"
printf %s "$code" >"$work/want"
ok=
for _ in $(seq 1 20); do
    if timeout 5 xclip -o -selection clipboard >"$work/got" 2>/dev/null && cmp -s "$work/want" "$work/got"; then
        ok=1
        break
    fi
    sleep 0.2
done
[ -n "$ok" ] || fail "xclip read '$(od -c "$work/got" | head -3)' instead of '$code'"
echo "copy: xclip read exactly $(wc -c <"$work/got") bytes: $(cat "$work/got")"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=

# (b) Paste: a code line that xclip owns is drawn, in the case it was written.
code=0123456789abcdef
printf %s "$code" | xclip -selection clipboard >/dev/null 2>&1 || fail "xclip cannot take the clipboard"
ok=
for _ in $(seq 1 20); do
    if timeout 10 "$probe" paste >"$work/paste.out" 2>"$work/paste.err" &&
        grep -qx "codezeile=$code" "$work/paste.out"; then
        ok=1
        break
    fi
    sleep 0.2
done
[ -n "$ok" ] || fail "paste gave: $(cat "$work/paste.out" "$work/paste.err")"
grep -qx "label=$code" "$work/paste.out" || fail "label: $(cat "$work/paste.out")"
grep -qx "rows=01 23 45 67 89 AB CD EF" "$work/paste.out" || fail "rows: $(cat "$work/paste.out")"
grep -qx "icongeaendert=1" "$work/paste.out" || fail "flag: $(cat "$work/paste.out")"
echo "paste: drew $(grep '^rows=' "$work/paste.out")"

# (c) A refused paste: a code line with a line end is not an icon.
printf '%s\r\n' 0123456789ABCDEF | xclip -selection clipboard >/dev/null 2>&1 ||
    fail "xclip cannot take the clipboard"
sleep 0.2
# The probe ends with 2 after the box.
timeout 10 "$probe" paste >"$work/refused.out" 2>&1 || true
grep -q '^BOX: Kann den Inhalt der Zwischenablage nicht interpretieren.$' "$work/refused.out" ||
    fail "refusal: $(cat "$work/refused.out")"
echo "paste of a line with CR LF refused"

# (d) Copy as image: another program gets a PNG of 128 x 128 pixels and, from the same
# clipboard, the code line as text.
code=8000000000000001
"$probe" copy-image "$code" 30 >"$work/copyimg.out" 2>"$work/copyimg.err" &
app_pid=$!
for _ in $(seq 1 100); do
    grep -q '^READY' "$work/copyimg.out" 2>/dev/null && break
    kill -0 "$app_pid" 2>/dev/null || fail "image probe ended: $(cat "$work/copyimg.out" "$work/copyimg.err")"
    sleep 0.1
done
timeout 5 xclip -o -selection clipboard -t TARGETS >"$work/targets" 2>/dev/null || true
grep -qx 'image/png' "$work/targets" || fail "no image/png among: $(tr '\n' ' ' <"$work/targets")"
timeout 5 xclip -o -selection clipboard -t image/png >"$work/got.png" 2>/dev/null ||
    fail "xclip cannot read the image"
[ "$(head -c 8 "$work/got.png" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "the image is no PNG"
[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = "$code" ] ||
    fail "the text beside the image is not the code line"
im=$(command -v convert-im6.q16 || true)
if [ -n "$im" ]; then
    # The top-left icon pixel is black for 16 x 16 pixels, the one beside it white.
    seen=$("$im" "$work/got.png" -format '%wx%h %[fx:p{0,0}.r] %[fx:p{15,15}.r] %[fx:p{16,0}.r]' info:)
    [ "$seen" = "128x128 0 0 1" ] || fail "the PNG's size and pixels: $seen"
fi
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "copy as image: image/png and the code line $code"

# (e) Paste image: a PNG that xclip owns becomes the icon.
xclip -selection clipboard -t image/png -i "$work/got.png" >/dev/null 2>&1 ||
    fail "xclip cannot take the image"
ok=
for _ in $(seq 1 20); do
    if timeout 10 "$probe" paste-image >"$work/pasteimg.out" 2>"$work/pasteimg.err" &&
        grep -qx "codezeile=$code" "$work/pasteimg.out"; then
        ok=1
        break
    fi
    sleep 0.2
done
[ -n "$ok" ] || fail "paste image gave: $(cat "$work/pasteimg.out" "$work/pasteimg.err")"
echo "paste image: drew $(grep '^rows=' "$work/pasteimg.out")"

# (f) Copy for the handheld: "DATEBK3", LF, every entry and LF, one byte a character as
# Latin-1; 37 entries after "Bäll" make 985 bytes.
want="$work/handheld.want"
printf 'DATEBK3\n#aB\344ll=003C7E7E7E7E3C00\n' >"$want"
for k in $(seq 1 37); do
    pair=$(printf %02X "$k")
    printf '#aIcon%d=%s%s%s%s%s%s%s%s\n' "$k" "$pair" "$pair" "$pair" "$pair" "$pair" "$pair" \
        "$pair" "$pair" >>"$want"
done
"$probe" copy-handheld 37 30 >"$work/handheld.out" 2>"$work/handheld.err" &
app_pid=$!
for _ in $(seq 1 100); do
    grep -q '^READY' "$work/handheld.out" 2>/dev/null && break
    kill -0 "$app_pid" 2>/dev/null || fail "handheld probe ended: $(cat "$work/handheld.out" "$work/handheld.err")"
    sleep 0.1
done
ok=
for _ in $(seq 1 20); do
    if timeout 5 xclip -o -selection clipboard -t STRING >"$work/handheld.got" 2>/dev/null &&
        cmp -s "$want" "$work/handheld.got"; then
        ok=1
        break
    fi
    sleep 0.2
done
[ -n "$ok" ] || fail "xclip read '$(od -c "$work/handheld.got" | head -3)' for the handheld"
[ "$(head -c 8 "$work/handheld.got" | od -An -c | tr -s ' ')" = " D A T E B K 3 \n" ] ||
    fail "the title line is not DATEBK3 and LF"
! grep -q $'\r' "$work/handheld.got" || fail "a CR in the copy for the handheld"
[ "$(wc -c <"$work/handheld.got")" -eq 985 ] || fail "the copy is $(wc -c <"$work/handheld.got") bytes"
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "copy for the handheld: $(wc -c <"$work/handheld.got") bytes, DATEBK3 and LF line ends"

# (g) One entry more is over 1,000 bytes: a box says so, and the clipboard keeps what it had.
printf %s before | xclip -selection clipboard >/dev/null 2>&1 || fail "xclip cannot take the clipboard"
sleep 0.2
timeout 10 "$probe" copy-handheld 38 >"$work/handheld2.out" 2>&1 || true
grep -q '^BOX: Die Kopie für das Handheld wäre 1011 Bytes lang' "$work/handheld2.out" ||
    fail "refusal: $(cat "$work/handheld2.out")"
[ "$(timeout 5 xclip -o -selection clipboard 2>/dev/null)" = before ] ||
    fail "the refused copy changed the clipboard"
echo "copy for the handheld over 1,000 bytes refused, nothing copied"
echo PASSED
