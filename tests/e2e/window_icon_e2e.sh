#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built editor's pictures without the toolkit's SVG module: the program does not link it,
# and under a private X server, once its main window is up and has handed its icon to the
# window system, neither that module nor any image or icon plug-in is mapped into it, nor the
# zip library (and the cryptography library it brings), loaded only for a zip. The icon
# the window system got (_NET_WM_ICON) holds square sizes from 16 up, and its 32 x 32 one is the
# hicolor theme's PNG of the same SVG file, read back with Python's PIL.
# Usage: window_icon_e2e.sh PATH_TO_zofograf PATH_TO_icon-32.png
set -euo pipefail
exe=$1
png=$2

# shellcheck source=tests/e2e/xvfb.sh
. "$(dirname "$0")/xvfb.sh" || exit 1
# shellcheck source=tests/e2e/session.sh
. "$(dirname "$0")/session.sh" || exit 1
require_tools Xvfb xdotool xprop readelf
# Debian's Python with its PIL, whatever python3 comes first on the PATH.
py=/usr/bin/python3
if ! "$py" -c 'import PIL' 2>/dev/null; then
    echo "SKIPPED: Python's PIL (python3-pil) is not installed"
    exit 77
fi

[ -x "$exe" ] || fail "no program at $exe"
[ -f "$png" ] || fail "no icon at $png"

if readelf -d "$exe" | grep -i 'NEEDED.*svg'; then
    fail "the program links the SVG module"
fi
echo "ok: the program links no SVG module"

new_work
copy_program "$exe" 2
start_xvfb "$work/xvfb.log"
export_session
start_app 1 "$prog/zofograf"
wait_window '^Z\.O\.F\. - Zofograf$' "the main window"

# The icon is set after the first frame; wait until the window system has it.
icon=
for _ in $(seq 1 50); do
    icon=$(timeout 5 xprop -id "$win" -notype -f _NET_WM_ICON 32c '=$0+' _NET_WM_ICON || true)
    [[ $icon == _NET_WM_ICON=[0-9]* ]] && break
    sleep 0.2
done
[[ $icon == _NET_WM_ICON=[0-9]* ]] || fail "the main window has no icon: $icon"
echo "ok: the main window has its icon"

maps=$(cat "/proc/$app_pid/maps") || fail "no memory map of the program"
for part in libQt6Svg /imageformats/ /iconengines/ /libzip /libcrypto; do
    if grep -q "$part" <<<"$maps"; then
        fail "mapped at start: $(grep "$part" <<<"$maps" | awk '{print $6}' | sort -u)"
    fi
done
echo "ok: no SVG module, image or icon plug-in, zip or cryptography library is mapped"

# _NET_WM_ICON: width, height, then width x height ARGB values, one size after another.
echo "${icon#_NET_WM_ICON=}" >"$work/icon"
"$py" - "$work/icon" "$png" <<'PYTHON' || fail "the window icon is not the theme's"
import sys
from PIL import Image

values = [int(v) for v in open(sys.argv[1]).read().split(",")]
sizes, icons, at = [], {}, 0
while at + 2 <= len(values):
    w, h = values[at], values[at + 1]
    icons[(w, h)] = values[at + 2 : at + 2 + w * h]
    sizes.append(w)
    at += 2 + w * h
if not {16, 32, 64}.issubset(sizes) or any(w != h for w, h in icons):
    sys.exit(f"icon sizes {sorted(icons)}: not square or without 16, 32 and 64")
theme = Image.open(sys.argv[2]).convert("RGBA")
largest = 0
for i, argb in enumerate(icons[(32, 32)]):
    got = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)
    want = theme.getpixel((i % 32, i // 32))
    # Colours of (nearly) transparent pixels say little once unpremultiplied.
    channels = range(4) if min(got[3], want[3]) >= 32 else [3]
    largest = max([largest] + [abs(got[c] - want[c]) for c in channels])
if largest > 16:
    sys.exit(f"the 32 x 32 icon differs from the theme's PNG by up to {largest}")
print(f"ok: the 32 x 32 window icon is the theme's PNG (largest difference {largest})")
PYTHON
