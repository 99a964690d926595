#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layers of the source tree by its include lines: core/ includes only core/;
# commands/ includes core/ and commands/ and no QtGui or QtWidgets header; images/ (the image
# formats, QtGui's reader and writer) includes core/, commands/ and images/ and no QtWidgets
# header; only widgets/ and main.cpp include widgets/. A relative path that climbs out of a folder ("../") counts as a
# crossing too, and so do two files that include each other (a header and its source count as
# one file). Prints every crossing as "file:line: text" (a pair of files as "A and B include
# each other") and exits 1 when there is one.
# Usage: check_includes.sh SRC_DIR
set -euo pipefail
src=${1:?usage: check_includes.sh SRC_DIR}
src=${src%/}  # one spelling of the folder, so that file names lose it alike

# Headers of Qt's GUI and widget modules, in every form an include can take them.
gui='(QtGui|QtWidgets|QtSvg|QtSvgWidgets)/|<Q(Application|Widget|MainWindow|Dialog|Label|LineEdit|PushButton|AbstractButton|Menu|MenuBar|Action|MessageBox|FileDialog|Painter|Pixmap|Image|Icon|Color|Font|FontMetrics|Palette|Screen|GuiApplication|Clipboard|KeyEvent|MouseEvent|PaintEvent|Cursor|Window|Svg[A-Za-z]*)>'

# Headers of Qt's widget modules alone: what images/ may not include.
widgets='(QtWidgets|QtSvgWidgets)/|<Q(Application|Widget|MainWindow|Dialog|Label|LineEdit|PushButton|AbstractButton|Menu|MenuBar|Action|MessageBox|FileDialog)>'

crossings=0
report() {
    echo "$1"
    crossings=$((crossings + 1))
}

# check LAYER ALLOWED_REGEX [FORBIDDEN_HEADERS_REGEX]
check() {
    local layer=$1 allowed=$2 forbidden=${3:-}
    local file line text target
    [ -d "$src/$layer" ] || return 0
    while IFS=: read -r file line text; do
        # In the shell itself: a process for each of a thousand lines is minutes on a busy
        # machine.
        [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*(.*)$ ]]
        target=${BASH_REMATCH[1]}
        if [[ "$target" == *../* ]]; then
            report "$file:$line: $text (a relative path out of the folder)"
        elif [[ "$target" == \"* ]] && ! [[ "$target" =~ ^\"($allowed)/ ]]; then
            report "$file:$line: $text (not allowed in $layer/)"
        elif [ -n "$forbidden" ] && [[ "$target" =~ $forbidden ]]; then
            report "$file:$line: $text (a header $layer/ may not use)"
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$src/$layer" --include='*.cpp' --include='*.h' || true)
}

check core 'core' "$gui"
check commands 'core|commands' "$gui"
check images 'core|commands|images' "$widgets"
check widgets 'core|commands|images|widgets'

# Nothing but widgets/ and main.cpp includes widgets/ (a folder that is no layer included).
while IFS=: read -r file line text; do
    case "$file" in
        "$src"/widgets/* | "$src"/main.cpp) ;;
        *) report "$file:$line: $text (only widgets/ and main.cpp include widgets/)" ;;
    esac
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"widgets/' "$src" --include='*.cpp' --include='*.h' || true)

# No two files include each other: by their include lines, X.h and X.cpp counted as one file X,
# no X includes a Y that includes X. Each pair is reported once.
while read -r one other; do
    report "$one and $other include each other"
done < <(grep -rHoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "$src" \
             --include='*.cpp' --include='*.h' |
         awk -F'"' -v root="$src/" '
             {
                 file = substr($1, 1, index($1, ":") - 1)
                 if (index(file, root) == 1) file = substr(file, length(root) + 1)
                 target = $2
                 sub(/\.(h|cpp)$/, "", file)
                 sub(/\.(h|cpp)$/, "", target)
                 if (file != target) includes[file " " target] = 1
             }
             END {
                 for (pair in includes) {
                     split(pair, names, " ")
                     if (names[1] < names[2] && ((names[2] " " names[1]) in includes)) {
                         print names[1], names[2]
                     }
                 }
             }' | sort)

if [ "$crossings" -gt 0 ]; then
    echo "$crossings include(s) cross the layers or each other"
    exit 1
fi
echo "layers: no include crosses them, no two files include each other"
