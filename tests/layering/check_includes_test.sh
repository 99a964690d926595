#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the layering check on small trees made for it: a clean tree passes, and each kind of
# crossing (a core file including a command header, a command file including a widget or a
# GUI header in any spelling, a relative path, a core file including a widget) fails, and so do
# two files that include each other, by their headers or their sources.
# Usage: check_includes_test.sh CHECK_SCRIPT
set -euo pipefail
check=${1:?usage: check_includes_test.sh CHECK_SCRIPT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

make_tree() {
    rm -rf "$work/src"
    mkdir -p "$work/src/core" "$work/src/commands" "$work/src/images" "$work/src/widgets"
    printf '#include <QString>\n#include "core/B.h"\n' >"$work/src/core/A.h"
    printf '#include <QHash>\n#include "core/A.h"\n#include "commands/C.h"\n' >"$work/src/commands/D.cpp"
    printf '#include <QImage>\n#include "commands/D.h"\n#include "images/G.h"\n' >"$work/src/images/G.cpp"
    printf '#include <QWidget>\n#include "commands/D.h"\n#include "widgets/E.h"\n' >"$work/src/widgets/F.cpp"
    printf '#include "widgets/F.h"\n' >"$work/src/main.cpp"
    # A source includes its own header, and a chain runs one way only: no pair.
    printf '#include "core/B.h"\n' >"$work/src/core/B.cpp"
    printf '#include "commands/C.h"\n#include "core/A.h"\n' >"$work/src/commands/C.cpp"
}

make_tree
"$check" "$work/src" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }

failures=0
expect_refused() {
    local what=$1 file=$2 line=$3
    make_tree
    printf '%s\n' "$line" >>"$work/src/$file"
    if "$check" "$work/src" >/dev/null; then
        echo "FAIL: not caught: $what"
        failures=$((failures + 1))
    fi
}
expect_refused "core includes a command header" core/A.h '#include "commands/Editor.h"'
expect_refused "core includes a widget header" core/A.h '#include "widgets/MainWindow.h"'
expect_refused "core includes QtGui" core/A.h '#include <QtGui/QColor>'
expect_refused "commands include a widget header" commands/D.cpp '#include "widgets/QtPlatform.h"'
expect_refused "commands include QWidget" commands/D.cpp '#include <QWidget>'
expect_refused "commands include QtWidgets/..." commands/D.cpp '#include <QtWidgets/QLabel>'
expect_refused "commands include QtGui/..." commands/D.cpp '#  include <QtGui/QPainter>'
expect_refused "commands include an image header" commands/D.cpp '#include "images/G.h"'
expect_refused "core includes an image header" core/A.h '#include "images/G.h"'
expect_refused "images include a widget header" images/G.cpp '#include "widgets/F.h"'
expect_refused "images include QWidget" images/G.cpp '#include <QWidget>'
expect_refused "images include QtWidgets/..." images/G.cpp '#include <QtWidgets/QLabel>'
expect_refused "a relative path" commands/D.cpp '#include "../widgets/F.h"'
expect_refused "a relative path in core" core/A.h '#include "../commands/D.h"'
expect_refused "two headers include each other" core/B.h '#include "core/A.h"'
expect_refused "two sources include each other's headers" commands/C.cpp '#include "commands/D.h"'
expect_refused "a header includes a header whose source includes it" widgets/E.h \
    '#include "widgets/F.h"'
expect_refused "a source includes a header that includes its own" core/B.cpp '#include "core/A.h"'
[ "$failures" -eq 0 ] || exit 1
echo "the layering check catches every crossing it was shown"
