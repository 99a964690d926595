# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shell functions shared by the scripts; source this file, do not run it.

# install_missing PACKAGE...: installs those of the given Debian packages that are not
# installed yet, with sudo unless already root. Does nothing, not even apt-get update,
# when every package is there.
install_missing() {
  local missing=() p sudo=""
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# debian_packages GROUP...: the packages of packaging/debian-packages in the given groups,
# one a line, in the file's order.
debian_packages() {
  local list name group wanted
  list="$(dirname "${BASH_SOURCE[0]}")/../../packaging/debian-packages"
  [ -r "$list" ] || { echo "no package list at $list" >&2; return 1; }
  while read -r name group _; do
    if [ -z "$name" ] || [[ $name == \#* ]]; then
      continue
    fi
    for wanted in "$@"; do
      if [ "$group" = "$wanted" ]; then
        echo "$name"
      fi
    done
  done <"$list"
}

# install_packages GROUP...: installs the missing packages of the given groups of
# packaging/debian-packages.
install_packages() {
  local names
  local -a found
  names=$(debian_packages "$@") || return
  [ -n "$names" ] || { echo "no packages in the groups: $*" >&2; return 1; }
  mapfile -t found <<<"$names"
  install_missing "${found[@]}"
}

# positive_seconds USAGE VALUE: prints VALUE when it is a whole number of seconds above 0;
# otherwise prints USAGE on stderr and ends the script with 2.
positive_seconds() {
  if ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ]; then
    echo "usage: $1" >&2
    exit 2
  fi
  echo "$2"
}
