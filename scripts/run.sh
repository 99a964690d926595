#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building and running the editor need (only those
# missing), builds the editor alone into build-run/ and starts it, passing on the arguments.
# The tests and their tools are left out; scripts/test.sh sets up and builds those.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_packages build run

cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOF_TESTS=OFF -DZOF_BENCH=OFF
cmake --build build-run --parallel --target zofograf
exec build-run/zofograf "$@"
