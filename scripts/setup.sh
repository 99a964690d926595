#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the build and the tests need (only those missing)
# and builds the editor, its tests and benchmarks into build/, warnings as errors. Safe to run
# again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

install_packages build run test

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOF_WERROR=ON
cmake --build build --parallel
