#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every libFuzzer target (fuzz/CMakeLists.txt: the list file reader in short reads,
# the clipboard text reader, the icon file reader, the language file reader, the clipboard
# list with thumbnails and take-over, the code-line paste, apply, the safe writer, the file
# dialog filter, the command line, files and drops from outside, the list edits, the picture
# operations, the choice of the user's folders, the kind of a file by its content, and the
# older target over the list readers) with clang into build-fuzz/, and runs all of them at once, or only those named after the
# seconds, for the given time (60 seconds unless the first argument says otherwise), each on
# its seed corpus fuzz/corpus/<target> and on what earlier runs found
# (build-fuzz/corpus/<target>). Prints executions, edges and findings per target and in
# total; fails when any target found a crash, a broken invariant, a leak, a timeout or a
# sanitizer report. The inputs that caused them stay in build-fuzz/artifacts/<target>/.
# Installs the Debian packages it needs only when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

usage="scripts/fuzz.sh [seconds [target...]]"
seconds=$(positive_seconds "$usage" "${1:-60}")

all=(readers list_file clipboard_text icon_file language_file clipboard_list code_paste
  apply safe_writer file_dialog_filter command_line outside_files list_edits transforms
  user_folders memo_database pictures in_place_copy file_kind backup_zip bdf_font psf_font)
targets=("${all[@]}")
if [ $# -gt 1 ]; then
  targets=("${@:2}")
  for target in "${targets[@]}"; do
    if [[ " ${all[*]} " != *" $target "* ]]; then
      echo "usage: $usage (targets: ${all[*]})" >&2
      exit 2
    fi
  done
fi

packages=(clang libclang-rt-14-dev cmake ninja-build qt6-base-dev)
install_missing "${packages[@]}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOF_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel

logs=build-fuzz/logs
mkdir -p "$logs"
pids=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  artifacts=build-fuzz/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  # A target with tokens of its own has its own dictionary; the others share the list's.
  dict=fuzz/$target.dict
  [ -f "$dict" ] || dict=fuzz/readers.dict
  # libFuzzer exits non-zero on a crash, a leak, a timeout or a sanitizer report, and zero
  # when the time is up. New inputs go to the first corpus folder, the seeds stay as they are.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  QT_QPA_PLATFORM=offscreen \
    "build-fuzz/fuzz/zof_fuzz_$target" "$corpus" "fuzz/corpus/$target" \
      -dict="$dict" -max_total_time="$seconds" -max_len=20000 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$PWD/$artifacts/" \
      >"$logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then
    failed=1
  fi
done

printf '%-20s %14s %8s %9s\n' target executions edges findings
total_runs=0
total_findings=0
for target in "${targets[@]}"; do
  log=$logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  edges=$( (grep -o 'cov: [0-9]*' "$log" || true) | tail -n 1 | cut -d' ' -f2)
  findings=$(find "build-fuzz/artifacts/$target" -type f | wc -l)
  printf '%-20s %14s %8s %9s\n' "$target" "${runs:-?}" "${edges:-?}" "$findings"
  total_runs=$((total_runs + ${runs:-0}))
  total_findings=$((total_findings + findings))
done
printf '%-20s %14s %8s %9s\n' total "$total_runs" "" "$total_findings"

if [ "$failed" -ne 0 ] || [ "$total_findings" -ne 0 ]; then
  echo "Fuzzing found something: see build-fuzz/artifacts/ and build-fuzz/logs/." >&2
  exit 1
fi
echo "Fuzzing found nothing in $seconds seconds."
