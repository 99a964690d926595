#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source, script and build file of the repository the two licence lines in its
# own comment syntax, where they are missing; pictures, corpora and data files are covered by
# .reuse/dep5. Safe to run again: a file that has the lines is left as it is.
# Usage: scripts/spdx.sh   (from anywhere; works on the files git knows and new ones)
set -euo pipefail
cd "$(dirname "$0")/.."

# Spelt in two parts, so that no licence tool takes these lines for this script's own.
spdx=SPDX
copyright="$spdx-FileCopyrightText: 2026 The Zofograf developers"
licence="$spdx-License-Identifier: GPL-3.0-or-later"

# add_lines FILE PREFIX [SUFFIX]: the two lines as comments, after a first line that must
# stay first (#!, <?xml). The AppStream metainfo is CC0-1.0, as AppStream asks of it.
add_lines() {
  local file=$1 prefix=$2 suffix=${3:-} tmp licence=$licence
  case $file in *.metainfo.xml) licence="$spdx-License-Identifier: CC0-1.0" ;; esac
  grep -q "$spdx-License-Identifier:" "$file" && return 0
  tmp=$(mktemp)
  {
    if head -n 1 "$file" | grep -qE '^(#!|<\?xml)'; then
      head -n 1 "$file"
      printf '%s%s%s\n%s%s%s\n' "$prefix" "$copyright" "$suffix" "$prefix" "$licence" "$suffix"
      tail -n +2 "$file"
    else
      printf '%s%s%s\n%s%s%s\n' "$prefix" "$copyright" "$suffix" "$prefix" "$licence" "$suffix"
      cat "$file"
    fi
  } >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
  echo "spdx: $file"
}

git ls-files --cached --others --exclude-standard -z | while IFS= read -r -d '' file; do
  case $file in
    LICENSE | LICENSES/* | .reuse/* | fuzz/corpus/* | *.svg | *.png | *.md | *.dict | \
      packaging/copyright | packaging/changelog | packaging/installed) ;;
    *.cpp | *.h) add_lines "$file" "// " ;;
    *.xml | *.qrc) add_lines "$file" "<!-- " " -->" ;;
    *.1) add_lines "$file" '.\" ' ;;
    *.sh | *.py | *.pl | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.desktop | .clang-format | \
      .editorconfig | .gitignore | .gitattributes | .ci/*) add_lines "$file" "# " ;;
    *) echo "spdx: no comment syntax known for $file; covered by .reuse/dep5?" >&2 ;;
  esac
done

# Everything that cannot hold a comment.
mkdir -p .reuse
cat >.reuse/dep5 <<'DEP5'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zofograf
Upstream-Contact: The Zofograf developers <zofograf@users.noreply.github.com>
Source: https://github.com/zofograf/zofograf

Files: resources/icons/*.svg docs/*.png fuzz/corpus/* fuzz/*.dict *.md packaging/copyright packaging/changelog packaging/installed
Copyright: 2026 The Zofograf developers
License: GPL-3.0-or-later
DEP5
