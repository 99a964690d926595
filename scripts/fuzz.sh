#!/usr/bin/env bash
# Builds the libFuzzer target over the list readers, the entry split and the loading of a
# code line with clang into build-fuzz/, and runs it for a bounded time (60 seconds, or as
# many as the first argument says) on a copy of the seed corpus in fuzz/corpus. Fails on
# any crash, broken invariant or sanitizer report; the input that caused it is kept in
# build-fuzz/artifacts/. Installs the Debian packages it needs only when they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/packages.sh

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [seconds]" >&2
  exit 2
fi

packages=(clang libclang-rt-14-dev cmake ninja-build qt6-base-dev)
install_missing "${packages[@]}"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOF_FUZZ=ON
cmake --build build-fuzz --parallel --target zof_fuzz_readers

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r fuzz/corpus "$work/corpus"
mkdir -p build-fuzz/artifacts

# libFuzzer exits non-zero on a crash, a leak, a timeout or a sanitizer report, and zero
# when the time is up.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  build-fuzz/fuzz/zof_fuzz_readers "$work/corpus" \
    -dict=fuzz/readers.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$PWD/build-fuzz/artifacts/"
echo "Fuzzing found nothing in $seconds seconds."
