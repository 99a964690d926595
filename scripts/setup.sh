#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the build and the tests need (only those missing)
# and builds the editor, its tests and benchmarks into build/, warnings as errors. Safe to run
# again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-translations-l10n libzip-dev
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxcb1-dev libxext-dev libxdamage-dev libxtst-dev
  xvfb xauth xclip xdotool x11-utils openbox libpalm-perl strace e2fsprogs util-linux
  imagemagick python3-pil xfonts-utils zip unzip clang console-setup-linux kbd zlib1g-dev
  desktop-file-utils appstream dpkg-dev file shared-mime-info groff-base
  lintian devscripts reuse dbus at-spi2-core python3-pyatspi orca
)

install_missing "${packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOF_WERROR=ON
cmake --build build --parallel
