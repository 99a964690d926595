#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A monkey run of the editor: builds it with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/, starts it under a private Xvfb from a temporary copy of the executable,
# and drives it at random for the given number of seconds (60 unless told) with clicks,
# drags, keys, typed texts and menu choices in all its windows, while the clipboard changes
# under it. The program is restarted whenever it ends. Prints a summary line and exits
# non-zero when it saw a crash, a sanitizer report or a hang; each of those is kept with the
# program's output and the last 50 actions in build-asan/monkey/. Installs the Debian
# packages it needs only when they are missing. MONKEY_SEED=N repeats a run's choices.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

seconds=$(positive_seconds "scripts/monkey.sh [seconds]" "${1:-60}")

# The build's own packages, then what the monkey and the sanitizer build add.
install_packages build run
install_missing libgtest-dev libgmock-dev xvfb xauth xdotool xclip x11-utils python3 util-linux gdb

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOF_SANITIZE=ON -DZOF_BENCH=OFF
cmake --build build-asan --parallel --target zofograf

results="$PWD/build-asan/monkey"
rm -rf "$results"
mkdir -p "$results"
work="$(mktemp -d)"
chmod 755 "$work"

# shellcheck source=tests/e2e/xvfb.sh
source tests/e2e/xvfb.sh
cleanup() {
  stop_xvfb
  # The files to open are read-only for the run.
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work/xvfb.log"

seed_args=()
[ -n "${MONKEY_SEED:-}" ] && seed_args=(--seed "$MONKEY_SEED")
status=0
python3 -B tests/monkey/monkey.py --exe build-asan/zofograf --seconds "$seconds" \
  --work "$work/run" --results "$results" "${seed_args[@]}" || status=$?
if [ "$status" -ne 0 ]; then
  echo "monkey: what it found is kept in $results"
fi
exit "$status"
