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

# positive_seconds USAGE VALUE: prints VALUE when it is a whole number of seconds above 0;
# otherwise prints USAGE on stderr and ends the script with 2.
positive_seconds() {
  if ! [[ "$2" =~ ^[0-9]+$ ]] || [ "$2" -lt 1 ]; then
    echo "usage: $1" >&2
    exit 2
  fi
  echo "$2"
}
