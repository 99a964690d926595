#!/bin/bash
# The icon clipboard of the editor against a real X server: what Copy puts there is what
# xclip reads, and what xclip puts there is what Paste draws.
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
echo PASSED
