#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built editor into a temporary prefix, makes the installed files read-only, and
# starts the installed program twice as an unprivileged user under a private X server, as a
# package installed under /usr is used. The first start asks for the language (answered with
# Enter: German) and shows no failure; the second asks nothing and shows no failure; the
# language file is in the user's configuration folder and not beside the program.
# Usage: read_only_test.sh BUILD_DIR
# Run as root it drops to the user nobody (setpriv); run as anyone else it stays that user.
# Last, the same install made writable is started by whoever runs the test (root in CI), with
# a stale language file beside the program: it is not read, and nothing is written there.
set -euo pipefail

build=$(cd "$1" && pwd)

# shellcheck source=tests/e2e/xvfb.sh
source "$(dirname "$0")/../e2e/xvfb.sh"
# shellcheck source=tests/e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
require_tools Xvfb xdotool setpriv

new_work

# --- install, then take every right to write away ---------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
chmod -R a-w "$prefix"
chmod 755 "$work"

home=$work/home
runtime=$work/runtime
mkdir -m 700 "$home"
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$home" "$runtime"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
else
  as_user=()
fi

# The user's own view of the program folder: not writable, or the test shows nothing.
if "${as_user[@]}" test -w "$prefix/bin"; then
  fail "the user can write $prefix/bin"
fi
echo "ok: the program folder is read-only for uid $("${as_user[@]}" id -u)"

: >"$work/xvfb.log.display" # there before Xvfb writes its number into it
start_xvfb "$work/xvfb.log"

main_title='^Z\.O\.F\. - Zofograf$'
box_title='^Z\.O\.F\.$' # the language window and the failure box of the language file

# start_installed N: the installed program as the user, in a clean environment of its own:
# no configuration folder given other than the home folder's, no session bus.
session_vars "$home"
start_installed() {
  start_app "$1" env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" "${session_env[@]}" \
    "${as_user[@]}" "$prefix/bin/zofograf"
}

# main_without_box: waits for the main window and fails when a box titled like the language
# window or the failure box is shown instead, or beside it.
main_without_box() {
  local main=
  for _ in $(seq 1 50); do
    main=$(visible_window "$main_title")
    [ -n "$main" ] && break
    [ -n "$(visible_window "$box_title")" ] &&
      fail "a box came up before the main window; program output: $(app_log)"
    sleep 0.2
  done
  [ -n "$main" ] || fail "the main window did not appear; program output: $(app_log)"
  # A box of the start-up would come before the main window and keep it back; look once
  # more after a moment all the same.
  sleep 0.5
  [ -z "$(visible_window "$box_title")" ] ||
    fail "a box is shown beside the main window; program output: $(app_log)"
  echo "ok: the main window is shown and no box"
}

stop_app() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=
}

lang_file=$home/.config/Zofograf/lang.sel

echo "== first start"
start_installed 1
wait_window "$box_title" "the language window"
[ -z "$(visible_window "$main_title")" ] || fail "the main window is shown before the language window"
focus "$win"
press Return
main_without_box
stop_app

[ -f "$lang_file" ] || fail "no language file at $lang_file; $(find "$home" -print)"
printf ' 1\r\n' >"$work/want"
cmp -s "$work/want" "$lang_file" ||
  fail "the language file holds $(od -An -tx1 "$lang_file") instead of 20 31 0d 0a"
[ ! -e "$prefix/bin/lang.sel" ] || fail "a language file is beside the program"
echo "ok: the language file is in the user's configuration folder:$(od -An -tx1 "$lang_file")"

echo "== second start"
start_installed 2
main_without_box
stop_app
cmp -s "$work/want" "$lang_file" || fail "the second start changed the language file"
echo "ok: the second start asked nothing and reported nothing"

# --- the installed program in a folder its user may write (root in /usr) -------------------
# Whoever may write the program's folder, an installed program writes nothing there and reads
# no language file left there: it asks, and keeps the answer in the user's own folder.
echo "== start from an installed folder the user may write"
chmod -R u+w "$prefix"
printf ' 2\r\n' >"$prefix/bin/lang.sel" # stale, from an older copy
own_home=$work/own-home
mkdir -m 700 "$own_home"
(cd "$prefix/bin" && find . -printf '%P %s %T@\n' | sort) >"$work/bin-before"
session_vars "$own_home"
start_app 3 env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" "${session_env[@]}" \
  "$prefix/bin/zofograf"
wait_window "$box_title" "the language window (the file beside the program is not read)"
focus "$win"
press Return
main_without_box
stop_app
cmp -s "$work/want" "$own_home/.config/Zofograf/lang.sel" ||
  fail "the answer is not in the user's configuration folder"
(cd "$prefix/bin" && find . -printf '%P %s %T@\n' | sort) >"$work/bin-after"
diff -u "$work/bin-before" "$work/bin-after" || fail "the program wrote beside itself"
echo "ok: uid $(id -u) started the installed program from a folder it may write; nothing written there"
