#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built editor into a temporary prefix and checks it as a desktop would see it:
# exactly the expected files at their places, the desktop entry and the AppStream metainfo
# through their validators, the icon sizes, the file type of single-icon files through the
# shared MIME database, and the manual page. Then builds the Debian package with CPack into a
# temporary folder and checks its contents and its Depends.
# Usage: install_test.sh BUILD_DIR MIME_PROBE VERSION
# Exits 77 (skipped) when a validator is missing, after every other check has passed.
set -euo pipefail

build=$(cd "$1" && pwd)
probe=$2
version=$3
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
source "$source_dir/scripts/lib/packages.sh"

id=io.github.zofograf.Zofograf
sizes=(16 22 24 32 48 64 128 256)

failures=0
missing_tools=()
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
have() {
  if command -v "$1" >/dev/null 2>&1; then
    return 0
  fi
  missing_tools+=("$1")
  return 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The files the install puts in place, relative to the prefix; the caches that the install
# rebuilds afterwards are checked on their own.
expected_files() {
  echo bin/zofograf
  echo "share/applications/$id.desktop"
  for size in "${sizes[@]}"; do
    echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  echo share/man/man1/zofograf.1.gz
  echo "share/metainfo/$id.metainfo.xml"
  echo "share/mime/packages/$id.xml"
  echo share/doc/zofograf/changelog.gz
  echo share/doc/zofograf/copyright
  echo share/zofograf/installed
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_key() {
  sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$2=//p" "$1"
}

# --- install into a prefix -----------------------------------------------------------------
prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "cmake --install failed"
  exit 1
fi

diff -u <(expected_files | sort) \
  <(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' |
    grep -v -P '^share/mime/(?!packages/)|^share/applications/mimeinfo.cache$' | sort) ||
  fail "the installed files differ from the expected ones (- expected, + installed)"

[ -x "$prefix/bin/zofograf" ] || fail "bin/zofograf is not executable"
cmp -s "$source_dir/resources/icons/zofograf.svg" \
  "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
  fail "the scalable icon is not the program's SVG"
if have file; then
  for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file -b "$png" | grep -q "^PNG image data, $size x $size, 8-bit/color RGBA" ||
      fail "${size}x${size} icon: $(file -b "$png")"
  done
fi

# --- desktop entry ------------------------------------------------------------------------
desktop=$prefix/share/applications/$id.desktop
if have desktop-file-validate; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $id.desktop"
fi
[ "$(desktop_key "$desktop" Exec)" = "zofograf %f" ] || fail "Exec is not 'zofograf %f'"
[ "$(desktop_key "$desktop" Icon)" = "$id" ] || fail "Icon is not $id"
[ "$(desktop_key "$desktop" Categories)" = "Graphics;2DGraphics;RasterGraphics;" ] ||
  fail "Categories: $(desktop_key "$desktop" Categories)"
# The editor offers itself for its own file type only, never for every text file.
[ "$(desktop_key "$desktop" MimeType)" = "application/x-zofograf-icon;" ] ||
  fail "MimeType: $(desktop_key "$desktop" MimeType)"

# --- file type of single-icon files -------------------------------------------------------
[ -f "$prefix/share/mime/mime.cache" ] || fail "the install did not rebuild the MIME database"
grep -qx "application/x-zofograf-icon=$id.desktop;" "$prefix/share/applications/mimeinfo.cache" ||
  fail "the desktop entry cache does not open .zof files with $id.desktop"
probe_out=$(XDG_DATA_HOME=$work/no-home XDG_DATA_DIRS=$prefix/share:/usr/share \
  "$probe" Stern.zof STERN.ZOF Mixed.Zof liste.txt) || fail "the MIME probe failed"
expected_probe="Stern.zof application/x-zofograf-icon text
STERN.ZOF application/x-zofograf-icon text
Mixed.Zof application/x-zofograf-icon text
liste.txt text/plain text"
[ "$probe_out" = "$expected_probe" ] ||
  fail "MIME types by file name:"$'\n'"$probe_out"$'\n'"expected:"$'\n'"$expected_probe"

# --- AppStream metainfo -------------------------------------------------------------------
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if have appstreamcli; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
  appstreamcli validate-tree --no-net "$prefix" >"$work/tree.log" 2>&1 || {
    cat "$work/tree.log" >&2
    fail "appstreamcli does not accept the installed tree (metainfo with its desktop entry)"
  }
fi
grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"
first_release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)
[ "$first_release" = "<release version=\"$version\"" ] ||
  fail "the newest release in the metainfo is not $version: $first_release"
# The newest release says what it brings, and the description names what the program does.
release=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | tr -s ' \n' ' ')
grep -q '<li>' <<<"$release" || fail "the release $version has no notes"
for text in "memo database" "backup zip" "step history" "zofograf convert" "screen readers"; do
  grep -qF "$text" <<<"$release" || fail "the notes of release $version do not name $text"
done
description=$(sed -n '/^  <description>/,/^  <\/description>/p' "$metainfo" | tr -s ' \n' ' ')
for text in "memo database" "backup zip" "step history" "Pictures in and out" "zofograf convert" \
  "screen readers"; do
  grep -qF "$text" <<<"$description" || fail "the metainfo's description does not name $text"
done
! grep -qi "one level of undo" "$metainfo" || fail "the metainfo still speaks of one undo"
screenshot=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
case $screenshot in
  https://*/docs/main-window.png) ;;
  *) fail "the screenshot is not the project's docs/main-window.png: $screenshot" ;;
esac
[ -f "$source_dir/docs/main-window.png" ] || fail "docs/main-window.png is missing"

# --- manual page --------------------------------------------------------------------------
man_page=$prefix/share/man/man1/zofograf.1.gz
if have groff; then
  # groff reports every warning on stderr; a clean page prints nothing there.
  zcat "$man_page" | groff -man -Tutf8 -ww -z 2>"$work/groff.log" || fail "groff fails"
  [ ! -s "$work/groff.log" ] || fail "groff warns about the manual page: $(cat "$work/groff.log")"
  page=$(zcat "$man_page" | groff -man -rLL=200n -rHY=0 -Tutf8 -P-c -P-b -P-u 2>/dev/null)
  for heading in NAME SYNOPSIS OPTIONS DESCRIPTION "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
    grep -qx "$heading" <<<"$page" || fail "the manual page has no $heading section"
  done
  for text in "zofograf [FILE]" "--help" "--version" "lang.sel" "~/.config/Zofograf/" \
    "Zofograf $version"; do
    grep -qF -- "$text" <<<"$page" || fail "the manual page does not mention $text"
  done
  # The exit statuses of convert and the variables that change what the program does, each
  # in its own section.
  section() {
    awk -v h="$1" '$0 == h { on = 1; next } /^[A-Z][A-Z ]+$/ { on = 0 } on' <<<"$page"
  }
  for status in 0 1 2 3; do
    section "EXIT STATUS" | grep -qE "^ +$status( |$)" ||
      fail "EXIT STATUS does not list the status $status"
  done
  for variable in LANG LC_ALL LC_MESSAGES XDG_CONFIG_HOME XDG_STATE_HOME QT_QPA_PLATFORM \
    WAYLAND_DISPLAY DISPLAY QT_SCALE_FACTOR; do
    section ENVIRONMENT | grep -qw -- "$variable" ||
      fail "ENVIRONMENT does not name $variable"
  done
  # What the editor and convert open and write today: backup zips too.
  for heading in DESCRIPTION CONVERT; do
    section "$heading" | tr -s ' \n' ' ' | grep -qF "backup zip" ||
      fail "the manual page's $heading does not name the backup zip"
  done
fi

# --- licence of every file ------------------------------------------------------------------
if have reuse; then
  (cd "$source_dir" && reuse lint) >"$work/reuse.log" 2>&1 || {
    cat "$work/reuse.log" >&2
    fail "reuse lint finds files without licence or copyright"
  }
fi

# --- Debian package -----------------------------------------------------------------------
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || echo 1766577600)}
if have dpkg-deb && have dpkg-shlibdeps; then
  packages=$work/packages
  if ! cpack -G DEB -B "$packages" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1
  then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB failed"
  else
    deb=$packages/zofograf_${version}_$(dpkg --print-architecture).deb
    if [ ! -f "$deb" ]; then
      fail "no package $(basename "$deb"); cpack made: $(ls "$packages")"
    else
      # The package holds the same files under /usr, and no cache of the build machine.
      diff -u <(expected_files | sed 's|^|usr/|' | sort) \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort) ||
        fail "the package's files differ from the expected ones (- expected, + packaged)"
      depends=$(dpkg-deb -f "$deb" Depends)
      echo "Depends: $depends"
      # What the program loads at run time, the run group of the package list.
      runtime=$(debian_packages run)
      [ -n "$runtime" ] || fail "packaging/debian-packages names no run-time package"
      for name in $runtime; do
        grep -qE "(^|, )$name(,| |$)" <<<"$depends" || fail "Depends does not name $name"
      done
      grep -qE '(^|, )libqt6(core|gui|widgets)6 ' <<<"$depends" ||
        fail "dpkg-shlibdeps found no Qt 6 library: $depends"
      [ "$(dpkg-deb -f "$deb" Section)" = graphics ] || fail "the section is not graphics"
      [ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "the package names no maintainer"
      dpkg-deb -f "$deb" Description | grep -q DATEBK3 || fail "no description"
      dpkg-deb -x "$deb" "$work/unpacked"
      if have file; then
        file -b "$work/unpacked/usr/bin/zofograf" | grep -q ', stripped' ||
          fail "the packaged program is not stripped"
      fi
      [ "$(dpkg-deb -f "$deb" Recommends)" = qt6-wayland ] || fail "Recommends is not qt6-wayland"

      # The licence in Debian's machine-readable form, and the changelog as gzip -9n makes it.
      doc=$work/unpacked/usr/share/doc/zofograf
      head -n 1 "$doc/copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "the copyright file is not machine-readable"
      grep -qx 'License: GPL-3.0-or-later' "$doc/copyright" || fail "the copyright names no GPL"
      zcat "$doc/changelog.gz" | head -n 1 | grep -q "^zofograf ($version) " ||
        fail "the changelog does not begin with version $version"
      cmp -s "$doc/changelog.gz" <(zcat "$doc/changelog.gz" | gzip -9n) ||
        fail "changelog.gz is not compressed with gzip -9n"

      if have hardening-check; then
        # Its own verdict also counts the lines judged below; each line is read on its own.
        hardening-check "$work/unpacked/usr/bin/zofograf" >"$work/hardening.log" 2>&1 || true
        cat "$work/hardening.log"
        for check in "Position Independent Executable" "Stack protected" \
          "Fortify Source functions" "Read-only relocations" "Immediate binding" \
          "Control flow integrity"; do
          grep -q "^ $check: yes" "$work/hardening.log" || fail "hardening-check: $check"
        done
      fi
      if have lintian; then
        lintian -I --pedantic --info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
        cat "$work/lintian.log"
        # No tag at all, pedantic and informational ones included, and no override shipped
        # (the file list above holds none).
        ! grep -E '^[EWIPXCO]: ' "$work/lintian.log" || fail "lintian reports tags"
      fi

      # Reproducible: a second package of the same build, made elsewhere, has the same bytes.
      cpack -G DEB -B "$work/again" --config "$build/CPackConfig.cmake" >"$work/cpack2.log" 2>&1 ||
        fail "the second cpack failed"
      cmp "$deb" "$work/again/$(basename "$deb")" || fail "two package builds differ"
    fi
  fi
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
if [ ${#missing_tools[@]} -gt 0 ]; then
  missing=$(printf '%s\n' "${missing_tools[@]}" | sort -u | tr '\n' ' ')
  echo "SKIP: these tools are missing, their checks did not run: $missing" \
    "(packages desktop-file-utils, appstream, dpkg-dev, file, groff-base, reuse, lintian," \
    "devscripts)" >&2
  exit 77
fi
echo "All install and package checks passed"
