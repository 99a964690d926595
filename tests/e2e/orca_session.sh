# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# shellcheck disable=SC2154 # work comes from session.sh, here from the script that sources this
# The session of a test that listens to the screen reader Orca: a private X server, the private
# accessibility bus, and Orca without speech or braille, its debug log (which records every
# utterance as "SPEECH OUTPUT") copied through a terminal; then the helpers that wait for what
# it says and type keys once it has caught up. Source it, after xvfb.sh and session.sh, right
# after new_work, on a session bus of the script's own (dbus-run-session), with
# ZOF_ORCA_LANGUAGE set and $here the folder of these scripts; it sets the EXIT trap and ends
# the script with 77 when Orca cannot run.
orca_pid=
log_pid=
# stop_orca: ends Orca, and the copier of its log after it; Orca that does not end on TERM
# within 5 s is killed.
stop_orca() {
  if [ -n "$orca_pid" ]; then
    kill "$orca_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$orca_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$orca_pid" 2>/dev/null || true
    wait "$orca_pid" 2>/dev/null || true
    orca_pid=
  fi
  if [ -n "$log_pid" ]; then
    kill "$log_pid" 2>/dev/null || true
    wait "$log_pid" 2>/dev/null || true
    log_pid=
  fi
}
# keep_log: with ZOF_ORCA_LOG set, Orca's debug log is kept there, to see what it heard.
keep_log() {
  if [ -n "${ZOF_ORCA_LOG:-}" ] && [ -f "$work/orca.log" ]; then
    cp "$work/orca.log" "$ZOF_ORCA_LOG.$ZOF_ORCA_LANGUAGE" || true
  fi
}
trap 'stop_orca; keep_log; end_session' EXIT
trap 'exit 1' TERM INT

export HOME=$work XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config \
  XDG_DATA_HOME=$work/data LANG=C.UTF-8
start_xvfb "$work/xvfb.log"
private_accessibility_bus

# Orca's log through a terminal, so that every line is there as soon as Orca writes it.
python3 "$here/pty_log.py" "$work/orca-terminal" "$work/orca.log" &
log_pid=$!
for _ in $(seq 1 50); do
  [ -e "$work/orca-terminal" ] && break
  sleep 0.1
done
[ -e "$work/orca-terminal" ] || fail "no terminal for Orca's log"
# Orca refuses to start beside another Orca of the same user, which it looks for by name among
# all processes of the machine, however private its buses and display (on a machine that runs
# this test twice at once): in a process namespace of its own, where it can, it sees none.
alone=()
if unshare --pid --fork --mount-proc --kill-child true 2>/dev/null; then
  alone=(unshare --pid --fork --mount-proc --kill-child)
fi
# No speech, no braille: the debug log hears everything.
"${alone[@]}" orca -d speech -d braille -u "$work/orca-prefs" --debug-file="$work/orca-terminal" \
  >"$work/orca-out.log" 2>&1 &
orca_pid=$!
for _ in $(seq 1 100); do
  grep -q -a 'ORCA: Starting registry' "$work/orca.log" 2>/dev/null && break
  kill -0 "$orca_pid" 2>/dev/null || break
  sleep 0.2
done
if ! kill -0 "$orca_pid" 2>/dev/null; then
  echo "SKIPPED: Orca does not run here: $(cat "$work/orca-out.log")"
  exit 77
fi

# said: Orca's utterances in the order of their time stamps, one a line, the lines of one
# utterance joined by " | ".
said() {
  python3 - "$work/orca.log" <<'EOF'
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
found = re.findall(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*?)' ?\{", text, re.M | re.S)
for _, words in sorted(found, key=lambda f: f[0]):
    print(" | ".join(line.strip() for line in words.splitlines()))
EOF
}

# expect_said TEXT...: waits up to 30 s until each TEXT (a fixed string) is part of an
# utterance, in this order, each after the one matched before.
checked=0
expect_said() {
  local text line until
  for text in "$@"; do
    until=$((SECONDS + 30))
    while :; do
      line=$(said | tail -n +$((checked + 1)) | grep -n -F -m 1 -- "$text" | cut -d: -f1 || true)
      [ -n "$line" ] && break
      if [ "$SECONDS" -ge "$until" ] || ! kill -0 "$orca_pid" 2>/dev/null; then
        fail "Orca did not say \"$text\"; after the checked ones it said: $(said | tail -n +$((checked + 1)) | tr '\n' '#')"
      fi
      sleep 0.3
    done
    checked=$((checked + line))
    echo "ok: Orca said \"$text\""
  done
}

# caught_up, key KEY...: once Orca has caught up (its log quiet for 0.8 s, waited for up to
# 20 s), types the keys. Orca writing its debug log falls far behind the events of a dialog, and
# when it is more than 50 events behind, it drops every notification it holds as soon as a
# focus event passes.
caught_up() {
  local size before=-1 quiet=0 until=$((SECONDS + 20))
  while [ "$quiet" -lt 4 ] && [ "$SECONDS" -lt "$until" ]; do
    size=$(stat -c %s "$work/orca.log")
    if [ "$size" = "$before" ]; then quiet=$((quiet + 1)); else quiet=0; fi
    before=$size
    sleep 0.2
  done
}
key() {
  caught_up
  press "$@"
}
# menu KEY LETTER WHAT: as key, a menu opened with Alt+KEY, and once it shows (up to 20 s: every
# key waits for Orca's answer) its entry chosen.
menu() {
  local before
  caught_up
  before=$(shown_windows)
  # Alt held down a moment first: pressed and let go at once, it reaches the window only after
  # the letter, each key having waited for Orca.
  timeout 5 xdotool keydown alt || fail "xdotool keydown alt"
  sleep 0.5
  press "$1"
  sleep 0.5
  timeout 5 xdotool keyup alt || fail "xdotool keyup alt"
  for _ in $(seq 1 100); do
    [ "$(shown_windows)" -gt "$before" ] && break
    sleep 0.2
  done
  [ "$(shown_windows)" -gt "$before" ] || fail "$3 did not open"
  key "$2"
}
