#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the editor at random for a given time on the X display named by DISPLAY: clicks,
drags, keys, shortcuts, typed texts and menu choices into whichever of its windows are
shown, while the clipboard changes under it. Restarts the program whenever it ends, and
counts its starts, its crashes, the sanitizer reports in its logs and its hangs.

A hang is a window that does not answer: every action is followed by a _NET_WM_PING to a
shown window of the program, which only the program's event loop answers. One missed
answer (5 s) may be a slow moment (Qt itself waits up to 5 s for a clipboard owner that
went away), so the ping is sent again; a second missed answer (another 5 s) counts as a
hang, unless the process has ended meanwhile. A program that shows no window at all for
20 s counts as a hang too. The hang's record holds the process state from /proc, whether
the X server still answers for the window (its title and a property read), the threads'
stacks (gdb, when installed) and a picture of the screen.

Each crash, sanitizer report or hang keeps the program's output, the sanitizer logs and
the last 50 actions in a folder of its own under the results folder. The exit status is
1 when any was seen, 0 otherwise, and 3 when the monkey itself failed.

Usage: monkey.py --exe PATH --seconds N --work DIR --results DIR [--seed N]
Run by scripts/monkey.sh, which builds the program and starts the X server.
"""

import argparse
import collections
import os
import pwd
import random
import re
import shutil
import signal
import subprocess
import sys
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import material  # noqa: E402
from xclient import XClient  # noqa: E402

PING_SECONDS = 5
NO_WINDOW_SECONDS = 20
START_SECONDS = 30
LAST_ACTIONS = 50
SANITIZER_PATTERNS = re.compile(
    r"ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|"
    r"SUMMARY: UndefinedBehaviorSanitizer|AddressSanitizer:DEADLYSIGNAL|"
    r"hard rss limit exhausted")

KEYS = ["Return", "Escape", "Tab", "shift+Tab", "Up", "Down", "Left", "Right", "Delete",
        "BackSpace", "F10", "Menu", "space", "Home", "End", "Page_Up", "Page_Down", "F1",
        "shift+F10", "Insert", "shift+Delete", "shift+Insert", "ctrl+Insert", "KP_Enter",
        "alt+F4", "ctrl+w", "ctrl+q", "ctrl+z", "ctrl+a", "ctrl+Home", "shift+End"]
SHORTCUTS = ["ctrl+o", "ctrl+s", "ctrl+u", "ctrl+x", "ctrl+c", "ctrl+v"]
# The menus' access keys in both languages.
MENU_KEYS = ["d", "f", "b", "e", "t", "x", "i"]
ITEM_KEYS = list("lscapbqruekitodgh") + ["udiaeresis"]
BOX_KEYS = ["Return", "Escape", "Tab", "space", "y", "n", "j", "o", "a", "c", "alt+y",
            "alt+n", "alt+j", "alt+o", "Left", "Right", "ctrl+c"]


def log(message):
    print("monkey: " + message, flush=True)


def tool(args, seconds=5, data=None, capture=True):
    """Runs an X tool under `timeout`; its output as text, or None when it failed."""
    try:
        done = subprocess.run(["timeout", "-k", "2", str(seconds)] + args, input=data,
                              stdout=subprocess.PIPE if capture else subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, timeout=seconds + 5, check=False)
    except (subprocess.TimeoutExpired, OSError):
        return None
    if done.returncode != 0:
        return None
    return done.stdout.decode("utf-8", "replace") if capture else ""


class Window:
    def __init__(self, wid, title, x, y, width, height):
        self.id, self.title = wid, title
        self.x, self.y, self.width, self.height = x, y, width, height
        self.kind = self.classify(title, width, height)

    @staticmethod
    def classify(title, width, height):
        if title in ("", "Zofograf"):
            return "popup"  # menus, tool tips, a combo box's list, a completer
        # The main window is 308 pixels wide and 365 high without its menu bar; the file
        # dialogs are large. Smaller windows under their titles are the dialogs' own
        # questions and the message boxes that take the program's title.
        if re.match(r"^Z\.O\.F\.? (Öffnen|Laden|Speichern|Saving)", title):
            return "file dialog" if width >= 400 and height >= 250 else "box"
        if title.startswith("Z.O.F. - "):
            return "main" if width == 308 and height >= 365 else "box"
        if title in ("Z.O.F.", "Z.O.F"):
            return "box"  # message boxes and the language window look alike by title
        if title.startswith("Icons "):
            return "browser"
        if title.startswith("Info zu ") or title.startswith("About "):
            return "about"
        return "other"

    def __str__(self):
        if self.kind in ("main", "popup"):
            return "%s:%d" % (self.kind, self.id)
        return "%s:%d %r" % (self.kind, self.id, self.title)


class Program:
    """One run of the editor."""

    def __init__(self, number, command, env, cwd, log_path):
        self.number = number
        self.log_path = log_path
        self.killed = False
        self.started = time.monotonic()
        with open(log_path, "wb") as out:
            self.process = subprocess.Popen(command, env=env, cwd=cwd, stdin=subprocess.DEVNULL,
                                            stdout=out, stderr=subprocess.STDOUT,
                                            start_new_session=True)
        self.pid = self.process.pid

    def running(self):
        return self.process.poll() is None

    def kill(self):
        self.killed = True
        try:
            os.killpg(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            pass


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.work = os.path.abspath(args.work)
        self.results = os.path.abspath(args.results)
        self.prog_dir = os.path.join(self.work, "prog")
        self.home = os.path.join(self.work, "home")
        self.runtime = os.path.join(self.work, "runtime")
        self.files_dir = os.path.join(self.work, "files")
        self.saves_dir = os.path.join(self.work, "saves")
        self.logs = os.path.join(self.work, "logs")
        self.actions = 0
        self.starts = 0
        self.crashes = 0
        self.reports = 0
        self.hangs = 0
        self.slow = 0
        self.incidents = 0
        self.exits = collections.Counter()
        self.kinds = collections.Counter()
        self.last = collections.deque(maxlen=LAST_ACTIONS)
        self.program = None
        self.clipboard = "(nothing)"
        self.main_title = None

    # ---- Setting up -------------------------------------------------------------------

    def prepare(self):
        for d in (self.prog_dir, self.home, self.runtime, self.logs, self.saves_dir):
            os.makedirs(d, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.exe = os.path.join(self.prog_dir, "zofograf")
        shutil.copy2(self.args.exe, self.exe)
        self.exe_stat = os.stat(self.exe)
        self.paths = material.make_files(self.files_dir, self.rng)
        # The files to open stay as they are for the whole run: the program may read them
        # but neither save over them nor delete them. It saves beside itself and in saves/.
        for root, dirs, files in os.walk(self.files_dir):
            for name in files:
                path = os.path.join(root, name)
                if not os.path.islink(path) and name != "unreadable.txt":
                    os.chmod(path, 0o444)
            for name in dirs:
                os.chmod(os.path.join(root, name), 0o555)
        os.chmod(self.files_dir, 0o555)
        self.odd = material.odd_paths(self.files_dir, self.saves_dir, self.prog_dir)
        self.contents = material.clipboard_contents(self.rng)
        self.texts = material.typed_texts(self.rng, self.paths)
        # As root the program runs as nobody: whatever it saves or deletes through its
        # dialogs, it can only touch its own temporary folders and world-writable places.
        self.user = None
        if os.geteuid() == 0:
            self.user = pwd.getpwnam("nobody")
            for top in (self.prog_dir, self.home, self.runtime, self.saves_dir, self.logs):
                for root, dirs, files in os.walk(top):
                    for name in [root] + [os.path.join(root, n) for n in dirs + files]:
                        os.lchown(name, self.user.pw_uid, self.user.pw_gid)
        os.makedirs(self.results, exist_ok=True)
        self.full_log = open(os.path.join(self.results, "actions.log"), "w", encoding="utf-8",
                             buffering=1)
        self.x = XClient()

    def environment(self):
        sanitizer_log = os.path.join(self.logs, "sanitizer")
        return {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "DISPLAY": os.environ["DISPLAY"],
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            # No session bus: the program must not reach the desktop of whoever runs this.
            "DBUS_SESSION_BUS_ADDRESS": "unix:path=" + os.path.join(self.work, "no-bus"),
            # The RSS limit keeps a runaway program from starving the machine; reaching it is
            # a sanitizer report of its own.
            "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=1:hard_rss_limit_mb=4096:"
                            "log_path=" + sanitizer_log,
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1:log_path=" + sanitizer_log,
        }

    def start(self):
        # Now and then the language file is missing or unusual, so the language window and
        # the reading of a broken file get their turn.
        lang = os.path.join(self.prog_dir, "lang.sel")
        choice = self.rng.random()
        if self.starts == 0 or choice < 0.25:
            what = "no lang.sel"
            if os.path.lexists(lang):
                os.remove(lang)
        elif choice < 0.30:
            what = "lang.sel English"
            self.write_owned(lang, b" 2\r\n")
        elif choice < 0.35:
            what = "lang.sel garbage"
            self.write_owned(lang, self.rng.choice([b"", b"xyz", b" 7\r\n", b"\xff\xfe\x00",
                                                     b"-1", b" 1"]))
        else:
            what = "lang.sel as it was"
        # A save may have put a list where the executable was: it comes back before a start,
        # or the start would fail for a reason of the monkey's making.
        now = os.stat(self.exe)
        if (now.st_ino, now.st_size, now.st_mtime) != (
                self.exe_stat.st_ino, self.exe_stat.st_size, self.exe_stat.st_mtime):
            os.remove(self.exe)
            shutil.copy2(self.args.exe, self.exe)
            self.exe_stat = os.stat(self.exe)
            what += ", executable copied again after a save over it"
        self.starts += 1
        command = [self.exe]
        if self.user:
            command = ["setpriv", "--reuid=%d" % self.user.pw_uid,
                       "--regid=%d" % self.user.pw_gid, "--clear-groups", "--"] + command
        log_path = os.path.join(self.logs, "app-%d.log" % self.starts)
        self.program = Program(self.starts, command, self.environment(),
                               self.files_dir, log_path)
        self.record("start %d, pid %d, %s" % (self.starts, self.program.pid, what))
        self.no_window_since = time.monotonic()
        self.start_actions = 0

    def write_owned(self, path, data):
        with open(path, "wb") as f:
            f.write(data)
        if self.user:
            os.chown(path, self.user.pw_uid, self.user.pw_gid)

    # ---- Windows ----------------------------------------------------------------------

    def windows(self):
        """The program's shown windows, bottom to top."""
        out = tool(["xdotool", "search", "--onlyvisible", "--pid", str(self.program.pid)])
        result = []
        for line in (out or "").split():
            wid = int(line)
            info = tool(["xdotool", "getwindowname", str(wid), "getwindowgeometry", "--shell",
                         str(wid)])
            if info is None:
                continue
            lines = info.split("\n")
            values = dict(v.split("=", 1) for v in lines[1:] if "=" in v)
            try:
                result.append(Window(wid, lines[0], int(values["X"]), int(values["Y"]),
                                     int(values["WIDTH"]), int(values["HEIGHT"])))
            except (KeyError, ValueError):
                continue
            if result[-1].kind == "main" and result[-1].title != self.main_title:
                self.main_title = result[-1].title
                self.record("main window title: %r" % self.main_title)
        return result

    # ---- Recording --------------------------------------------------------------------

    def record(self, text):
        elapsed = time.monotonic() - self.t0
        line = "%8.2f #%d [start %d] %s" % (elapsed, self.actions, self.starts, text)
        self.last.append(line)
        self.full_log.write(line + "\n")

    def incident(self, kind, details, program, windows=None):
        self.incidents += 1
        folder = os.path.join(self.results, "%03d-%s" % (self.incidents, kind))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "actions.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(self.last) + "\n")
        with open(os.path.join(folder, "details.txt"), "w", encoding="utf-8") as f:
            f.write(details.rstrip() + "\n")
            f.write("clipboard: %s\nseed: %s\n" % (self.clipboard, self.args.seed))
            for w in windows or []:
                f.write("window %s %r at %d,%d size %dx%d\n"
                        % (w, w.title, w.x, w.y, w.width, w.height))
        if os.path.exists(program.log_path):
            shutil.copy(program.log_path, os.path.join(folder, "program-output.txt"))
        for name in os.listdir(self.logs):
            if name.startswith("sanitizer.%d" % program.pid):
                shutil.copy(os.path.join(self.logs, name), folder)
        try:
            self.x.screenshot(os.path.join(folder, "screen.png"))
        except Exception:  # the picture is a help, never a reason to stop
            pass
        log("%s: %s (kept in %s)" % (kind, details.split("\n")[0], folder))

    def sanitizer_text(self, program):
        texts = []
        for name in sorted(os.listdir(self.logs)):
            if name.startswith("sanitizer.%d" % program.pid):
                with open(os.path.join(self.logs, name), errors="replace") as f:
                    texts.append(f.read())
        with open(program.log_path, errors="replace") as f:
            texts.append(f.read())
        return "\n".join(texts)

    def ended(self, program):
        """Counts the end of a run and keeps what a failure left."""
        rc = program.process.returncode
        if program.killed:
            status = "killed by the monkey"
        elif rc < 0:
            status = "signal %d (%s)" % (-rc, signal.Signals(-rc).name)
        else:
            status = "status %d" % rc
        self.exits[status] += 1
        self.record("program ended: %s" % status)
        text = self.sanitizer_text(program)
        report = SANITIZER_PATTERNS.search(text)
        if report:
            self.reports += 1
        crashed = not program.killed and rc != 0
        if crashed:
            self.crashes += 1
        if crashed or report:
            first = [line for line in text.split("\n") if SANITIZER_PATTERNS.search(line)]
            self.incident("sanitizer" if report else "crash",
                          "program %d (pid %d) ended with %s after %.1f s\n%s"
                          % (program.number, program.pid, status,
                             time.monotonic() - program.started, "\n".join(first[:5])),
                          program)

    # ---- Hangs ------------------------------------------------------------------------

    def answers(self, windows):
        """Pings a shown window: True when it answered or the program has ended."""
        if not windows:
            return True
        target = windows[0]
        first = time.monotonic()
        if self.x.ping(target.id, PING_SECONDS) or not self.program.running():
            return True
        self.record("no answer from %s within %d s" % (target, PING_SECONDS))
        # The window may have closed in between: ask one that is shown now.
        again = self.windows() if self.program.running() else []
        if not again:
            return True  # handled by the no-window check
        answered = self.x.ping(again[0].id, PING_SECONDS)
        if not self.program.running():
            return True
        if answered:
            self.slow += 1
            self.record("%s answered the second ping, %.1f s after the first"
                        % (again[0], time.monotonic() - first))
            return True
        self.hang("no answer from %s to two pings, %d s each" % (again[0], PING_SECONDS), again,
                  first)
        return False

    def proc_state(self, pid):
        lines = []
        try:
            with open("/proc/%d/stat" % pid) as f:
                stat = f.read()
            fields = stat[stat.rindex(")") + 2:].split()
            lines.append("process state %s, utime %s, stime %s (clock ticks)"
                         % (fields[0], fields[11], fields[12]))
            with open("/proc/%d/wchan" % pid) as f:
                lines.append("wchan %s" % f.read())
            for tid in sorted(os.listdir("/proc/%d/task" % pid), key=int):
                with open("/proc/%d/task/%s/stat" % (pid, tid)) as f:
                    s = f.read()
                with open("/proc/%d/task/%s/comm" % (pid, tid)) as f:
                    comm = f.read().strip()
                lines.append("thread %s %s state %s" % (tid, comm, s[s.rindex(")") + 2]))
            with open("/proc/%d/status" % pid) as f:
                lines += [l.strip() for l in f if l.startswith(("VmRSS", "VmHWM"))]
        except (OSError, ValueError) as e:
            lines.append("no /proc entry: %s" % e)
        return "\n".join(lines)

    def hang(self, what, windows, since=None):
        self.hangs += 1
        program = self.program
        pid = program.pid
        details = [what, "program %d (pid %d), running for %.1f s"
                   % (program.number, pid, time.monotonic() - program.started)]
        details.append(self.proc_state(pid))
        # The X server still answers for the window: a hung program, not a hung server.
        for w in windows[:3]:
            title = tool(["xdotool", "getwindowname", str(w.id)])
            prop = tool(["xprop", "-id", str(w.id), "WM_NAME", "_NET_WM_PID"])
            details.append("X server for %s: title %r, xprop %s"
                           % (w, None if title is None else title.strip(),
                              "answered" if prop else "failed"))
        if shutil.which("gdb"):
            out = tool(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt 40"],
                       seconds=90)
            details.append("gdb:\n" + (out or "(gdb gave nothing)"))
        # Does it come back by itself? (The time includes gdb's.)
        since = since or time.monotonic()
        recovered = None
        for _ in range(4):
            if not program.running():
                break
            now = self.windows()
            if now and self.x.ping(now[0].id, PING_SECONDS):
                recovered = time.monotonic() - since
                break
        details.insert(1, "answered again %.1f s after the first missed ping" % recovered
                       if recovered is not None else "still no answer 20 s later")
        self.incident("hang", "\n".join(details), program, windows)
        self.record("hang: " + what)
        if program.running():
            program.kill()

    # ---- Actions ----------------------------------------------------------------------

    def point_in(self, w, margin=2):
        return (w.x + self.rng.randint(margin, max(margin, w.width - margin)),
                w.y + self.rng.randint(margin, max(margin, w.height - margin)))

    def focus(self, w):
        tool(["xdotool", "windowfocus", "--sync", str(w.id)], seconds=2)

    def key(self, w, key, focus=True):
        if focus and w.kind != "popup":
            self.focus(w)
        tool(["xdotool", "key", "--clearmodifiers", key])
        return "key %s" % key

    def type_text(self, w, text, focus=True):
        if focus and w.kind != "popup":
            self.focus(w)
        tool(["xdotool", "type", "--delay", "2", "--", text], seconds=15)
        shown = text if len(text) <= 40 else text[:37] + "..."
        return "type %r (%d chars)" % (shown, len(text))

    def click(self, x, y, button=1, repeat=1):
        # No --sync: it would wait for a motion that never comes when the pointer is there
        # already; the server takes the move and the click in order anyway.
        tool(["xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat),
              str(button)])
        return "click %d%s at %d,%d" % (button, " x%d" % repeat if repeat > 1 else "", x, y)

    def random_click(self, w):
        x, y = self.point_in(w)
        r = self.rng.random()
        if r < 0.80:
            return self.click(x, y)
        if r < 0.90:
            return self.click(x, y, repeat=2)
        if r < 0.97:
            return self.click(x, y, button=3)
        return self.click(x, y, button=2)

    def drag(self, w):
        x1, y1 = self.point_in(w)
        path = ["mousemove", str(x1), str(y1), "mousedown", "1"]
        for _ in range(self.rng.randint(1, 4)):
            # Mostly inside the window, sometimes out of it.
            if self.rng.random() < 0.8:
                x2, y2 = self.point_in(w)
            else:
                x2, y2 = self.rng.randint(0, 1023), self.rng.randint(0, 767)
            path += ["mousemove", str(x2), str(y2), "sleep", "0.02"]
        tool(["xdotool"] + path + ["mouseup", "1"])
        return "drag from %d,%d to %d,%d" % (x1, y1, x2, y2)

    def main_action(self, w):
        menubar = max(0, w.height - 365)
        cx, cy = w.x, w.y + menubar  # the client area
        r = self.rng.random()
        if r < 0.30:
            row, index = self.rng.randrange(8), self.rng.randrange(8)
            return "pixel %d,%d: " % (row, index) + self.click(
                cx + 232 - 32 * index + self.rng.randint(2, 30),
                cy + 100 + 32 * row + self.rng.randint(2, 30))
        if r < 0.42:
            lefts = [120, 600, 1140, 1590, 2070, 2550, 3090, 3570, 4050]
            n = self.rng.randrange(len(lefts))
            return "toolbar %d: " % n + self.click(cx + lefts[n] // 15 + self.rng.randint(2, 28),
                                                   cy + 4 + self.rng.randint(2, 28))
        if r < 0.52:
            self.click(cx + self.rng.randint(46, 262), cy + 44 + self.rng.randint(2, 18))
            keys = self.rng.choice(["", "ctrl+a", "End", "Home"])
            if keys:
                tool(["xdotool", "key", keys])
            return "name field (%s), " % (keys or "click") + self.type_text(
                w, self.rng.choice(self.texts), focus=False)
        if r < 0.62:
            return self.menu(w)
        if r < 0.70:
            # The four file dialogs: open a list, load an icon (in German, in English), save
            # the list, save the icon (in German, in English).
            keys = self.rng.choice([["ctrl+o"], ["alt+d", "a"], ["alt+f", "o"], ["ctrl+s"],
                                    ["alt+d", "p"], ["alt+f", "a"]])
            self.focus(w)
            for k in keys:
                tool(["xdotool", "key", "--clearmodifiers", k])
                time.sleep(0.03)
            return "file dialog by " + " ".join(keys)
        if r < 0.78 and menubar > 0:
            return "menu bar: " + self.click(w.x + self.rng.randint(2, 200),
                                             w.y + self.rng.randint(2, menubar - 2))
        if r < 0.90:
            return self.key(w, self.rng.choice(SHORTCUTS))
        return self.generic(w)

    def menu(self, w):
        """A menu choice by the keyboard: an access key, maybe a few arrows, then an item."""
        self.focus(w)
        keys = ["F10"] if self.rng.random() < 0.15 else ["alt+" + self.rng.choice(MENU_KEYS)]
        for _ in range(self.rng.randint(0, 3)):
            keys.append(self.rng.choice(["Down", "Up", "Right", "Left"]))
        keys.append(self.rng.choice(ITEM_KEYS + ["Return", "Return", "Escape"]))
        for k in keys:
            tool(["xdotool", "key", "--clearmodifiers", k])
            time.sleep(0.03)
        return "menu " + " ".join(keys)

    def file_dialog_action(self, w):
        r = self.rng.random()
        if r < 0.60:
            # The file name field sits near the bottom of Qt's own dialog.
            path = self.rng.choice(self.paths if self.rng.random() < 0.75 else self.odd)
            self.click(w.x + w.width // 2, w.y + w.height - 54)
            tool(["xdotool", "key", "ctrl+a"])
            self.type_text(w, path, focus=False)
            enter = self.rng.random() < 0.9
            if enter:
                tool(["xdotool", "key", "Return"])
                # The first Return may only have closed the completer's list.
                time.sleep(0.1)
                now = self.windows()
                if now and now[-1].id == w.id:
                    tool(["xdotool", "key", "Return"])
                    return "file name %r + Return + Return" % path
            return "file name %r%s" % (path, " + Return" if enter else "")
        if r < 0.72:
            return self.key(w, self.rng.choice(["Escape", "Return", "alt+i", "alt+n", "Tab",
                                                "BackSpace", "Down", "Up", "F2", "Delete"]))
        if r < 0.82:
            # A row of the file list, maybe twice.
            x = w.x + self.rng.randint(120, max(121, w.width - 20))
            y = w.y + self.rng.randint(60, max(61, w.height - 80))
            return "file list: " + self.click(x, y, repeat=self.rng.choice([1, 1, 2]))
        return self.generic(w)

    def box_action(self, w):
        r = self.rng.random()
        if r < 0.55:
            return self.key(w, self.rng.choice(BOX_KEYS + ["d", "e", "alt+d", "alt+e"]))
        if r < 0.80:
            # Buttons sit along the bottom.
            return "bottom: " + self.click(w.x + self.rng.randint(5, w.width - 5),
                                           w.y + w.height - self.rng.randint(8, 40))
        return self.generic(w)

    def popup_action(self, w):
        r = self.rng.random()
        if r < 0.45:
            return self.key(w, self.rng.choice(["Down", "Up", "Right", "Left", "Return",
                                                "Escape"] + ITEM_KEYS), focus=False)
        if r < 0.85:
            return self.random_click(w)
        return self.key(w, self.rng.choice(KEYS), focus=False)

    def generic(self, w):
        r = self.rng.random()
        if r < 0.40:
            return self.random_click(w)
        if r < 0.50:
            return self.drag(w)
        if r < 0.75:
            return self.key(w, self.rng.choice(KEYS))
        if r < 0.85:
            return self.key(w, self.rng.choice(SHORTCUTS))
        return self.type_text(w, self.rng.choice(self.texts))

    def window_action(self, w):
        handler = {"main": self.main_action, "file dialog": self.file_dialog_action,
                   "box": self.box_action, "popup": self.popup_action}.get(w.kind, self.generic)
        if w.kind in ("browser", "about") and self.rng.random() < 0.4:
            return self.key(w, self.rng.choice(["Return", "Escape", "Tab", "space", "alt+s",
                                                "Left", "Right", "Up", "Down"]))
        return handler(w)

    def set_clipboard(self):
        label, data, target = self.rng.choice(self.contents)
        args = ["xclip", "-selection", "clipboard", "-t", target, "-i"]
        if self.rng.random() < 0.1:
            # An owner that answers once and is gone.
            args[1:1] = ["-loops", "1"]
            label += " (served once)"
        ok = tool(args, seconds=10, data=data, capture=False) is not None
        self.clipboard = label
        return "clipboard := %s, %d bytes as %s%s" % (label, len(data), target,
                                                       "" if ok else " (xclip failed)")

    def read_clipboard(self):
        target = self.rng.choice(["UTF8_STRING", "STRING", "TARGETS", "text/plain", "image/png"])
        out = tool(["xclip", "-selection", "clipboard", "-o", "-t", target], seconds=5)
        return "clipboard read as %s: %s" % (target, "none" if out is None else
                                              "%d chars" % len(out))

    def step(self, windows):
        r = self.rng.random()
        if r < 0.07:
            return "clipboard", self.set_clipboard()
        if r < 0.09:
            return "clipboard", self.read_clipboard()
        top = windows[-1] if self.rng.random() < 0.75 else self.rng.choice(windows)
        if r < 0.105:
            self.x.close_box(top.id)
            return top.kind, "%s: close box" % top
        if r < 0.11:
            x, y = self.rng.randint(0, 1023), self.rng.randint(0, 767)
            return "screen", self.click(x, y)
        if r < 0.113:
            main = [w for w in windows if w.kind == "main"]
            if main:
                self.focus(main[0])
                tool(["xdotool", "key", "alt+d"])
                time.sleep(0.05)
                tool(["xdotool", "key", self.rng.choice(["b", "q"])])
                return "main", "%s: quit by the menu" % main[0]
        return top.kind, "%s: %s" % (top, self.window_action(top))

    # ---- The run ----------------------------------------------------------------------

    def run(self):
        self.t0 = time.monotonic()
        self.shared_before = self.shared_entries()
        deadline = self.t0 + self.args.seconds
        self.start()
        windows = None
        while time.monotonic() < deadline:
            if not self.program.running():
                self.ended(self.program)
                time.sleep(0.2)
                self.start()
                windows = None
                continue
            if windows is None:
                windows = self.windows()
            if not windows:
                windows = None
                waited = time.monotonic() - self.no_window_since
                limit = START_SECONDS if self.start_actions == 0 else NO_WINDOW_SECONDS
                if waited > limit and self.program.running():
                    self.hang("no window shown for %d s" % limit, [])
                time.sleep(0.1)
                continue
            self.no_window_since = time.monotonic()
            kind, text = self.step(windows)
            self.actions += 1
            self.start_actions += 1
            self.kinds[kind] += 1
            self.record(text)
            time.sleep(self.rng.choice([0, 0.01, 0.03, 0.08]))
            # The windows shown now are pinged and are the next action's choice.
            windows = self.windows() if self.program.running() else None
            if windows and not self.answers(windows):
                windows = None
        if self.program.running():
            self.record("time is up, program stopped")
            self.program.kill()
            self.exits["stopped when the time was up"] += 1
        else:
            self.ended(self.program)
        self.full_log.close()

    SHARED_FOLDERS = ("/tmp", "/var/tmp", "/dev/shm")

    def shared_entries(self):
        """What the program's user owns directly in the shared temporary folders."""
        found = set()
        if not self.user:
            return found
        for top in self.SHARED_FOLDERS:
            try:
                names = os.listdir(top)
            except OSError:
                continue
            for name in names:
                path = os.path.join(top, name)
                try:
                    if os.lstat(path).st_uid == self.user.pw_uid:
                        found.add(path)
                except OSError:
                    continue
        return found

    def stray_saves(self):
        """What the program saved in the shared temporary folders during the run (its file
        dialogs can walk there). Only named, never removed: the monkey cannot tell them
        from what another program of the same user made meanwhile."""
        return sorted(self.shared_entries() - self.shared_before)

    def summary(self):
        lines = ["monkey: %d actions, %d starts, %d crashes, %d sanitizer reports, %d hangs in %d s"
                 % (self.actions, self.starts, self.crashes, self.reports, self.hangs,
                    self.args.seconds),
                 "monkey: exits: " + ", ".join("%d x %s" % (n, s) for s, n in
                                                sorted(self.exits.items())),
                 "monkey: actions by window: " + ", ".join("%s %d" % (k, n) for k, n in
                                                           self.kinds.most_common()),
                 "monkey: %d slow answers (second ping answered), seed %s"
                 % (self.slow, self.args.seed)]
        with open(os.path.join(self.results, "summary.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
        return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--exe", required=True)
    parser.add_argument("--seconds", type=int, required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--results", required=True)
    parser.add_argument("--seed", type=int, default=None)
    args = parser.parse_args()
    if args.seed is None:
        args.seed = random.SystemRandom().randrange(1 << 31)
    monkey = Monkey(args)
    try:
        monkey.prepare()
        monkey.run()
    except Exception:  # a fault of the monkey's own, not of the program
        traceback.print_exc()
        log("the monkey itself failed; the program's figures so far are not complete")
        return 3
    finally:
        if monkey.program and monkey.program.running():
            monkey.program.kill()
    stray = monkey.stray_saves()
    if stray:
        log("the program saved outside its folders (left in place): " + ", ".join(stray))
    for line in monkey.summary():
        print(line, flush=True)
    return 1 if monkey.crashes or monkey.reports or monkey.hangs else 0


if __name__ == "__main__":
    sys.exit(main())
