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
