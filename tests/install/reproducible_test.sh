#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package has the same bytes whoever builds it where: the package of the build
# folder BUILD_DIR, made under umask 022, against the package of a copy of the sources at
# another path, built later into a build folder of another name (build-run, or build when
# BUILD_DIR is build-run) under umask 002, both with the same SOURCE_DATE_EPOCH. The copy
# builds only the program and what is installed with it, with the build options of BUILD_DIR.
# Usage: reproducible_test.sh BUILD_DIR VERSION
# Exits 77 (skipped) without dpkg-deb, or when BUILD_DIR is not a folder of the source folder.
set -euo pipefail

build=$(cd "$1" && pwd)
version=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

skip() {
  echo "SKIP: $*" >&2
  exit 77
}
command -v dpkg-deb >/dev/null 2>&1 || skip "no dpkg-deb (package dpkg-deb)"
command -v git >/dev/null 2>&1 || skip "no git to list the sources"
# The generated sources name the sources by their path from the build folder: the two
# builds compare only for build folders at the same place in their clones.
[ "$(dirname "$build")" = "$source_dir" ] ||
  skip "the build folder $build is not a folder of the source folder $source_dir"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || echo 1766577600)}
arch=$(dpkg --print-architecture)
deb_name=zofograf_${version}_$arch.deb

cache_value() {
  sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

# --- the package of the build folder, under umask 022 ---------------------------------------
(umask 022 && cpack -G DEB -B "$work/first" --config "$build/CPackConfig.cmake") \
  >"$work/cpack-first.log" 2>&1 || {
  cat "$work/cpack-first.log" >&2
  echo "FAIL: cpack in $build failed" >&2
  exit 1
}

# --- a copy at another path, another build folder name, umask 002 ---------------------------
copy=$work/elsewhere/zofograf-copy
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf -) | tar -C "$copy" -xf -
other_name=build-run
[ "$(basename "$build")" != build-run ] || other_name=build
other=$copy/$other_name

configure=(-G Ninja -DZOF_TESTS=OFF -DZOF_BENCH=OFF)
for option in CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER ZOF_WERROR ZOF_HARDENING ZOF_SANITIZE \
  ZOF_PACKAGE_MAINTAINER; do
  value=$(cache_value "$option")
  [ -z "$value" ] || configure+=("-D$option=$value")
done
if ! (umask 002 && cmake -S "$copy" -B "$other" "${configure[@]}" &&
  cmake --build "$other" --parallel "$(nproc)" --target zofograf zof_desktop_files &&
  cpack -G DEB -B "$work/second" --config "$other/CPackConfig.cmake") \
  >"$work/build-second.log" 2>&1; then
  tail -n 40 "$work/build-second.log" >&2
  echo "FAIL: the build of the copy in $other failed" >&2
  exit 1
fi

first=$work/first/$deb_name
second=$work/second/$deb_name
if cmp "$first" "$second"; then
  echo "The packages of $build (umask 022) and $other (umask 002) are the same bytes"
  exit 0
fi
# Say where they differ: the listings (modes, sizes), the program's build ID.
echo "FAIL: the packages differ" >&2
diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
for side in first second; do
  dpkg-deb -x "$work/$side/$deb_name" "$work/$side/unpacked"
done
if command -v readelf >/dev/null 2>&1; then
  diff <(readelf -n "$work/first/unpacked/usr/bin/zofograf") \
    <(readelf -n "$work/second/unpacked/usr/bin/zofograf") >&2 || true
fi
diff -r "$work/first/unpacked" "$work/second/unpacked" >&2 || true
exit 1
