#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the editor's pixel grid through AT-SPI as a screen reader does.

Usage: atspi_grid.py LANGUAGE WINDOW_ID X Y
LANGUAGE is de or en; X, Y the screen point of the top left pixel, which is clicked first
(with xdotool) so that the grid has the focus. Checks the 64 check boxes, their names and the
clicked one's state, then presses Right and Space in the main window (WINDOW_ID) and waits for
the focus event and the checked event of the second pixel. Prints one line per check; exits
non-zero at the first failure.
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_common import editor_application, fail, find

language, window, x, y = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
name = {"de": "Zeile %d, Spalte %d", "en": "Row %d, column %d"}[language]

app = editor_application()

subprocess.call(["xdotool", "mousemove", "--sync", x, y, "click", "1"])
GLib.usleep(500000)
first = find(app, lambda n: n.getRole() == pyatspi.ROLE_CHECK_BOX and n.name == name % (1, 1))
if first is None:
    fail("no check box named %r" % (name % (1, 1)))
grid = first.parent
boxes = [grid.getChildAtIndex(i) for i in range(grid.childCount)]
checks = [b for b in boxes if b.getRole() == pyatspi.ROLE_CHECK_BOX]
if len(checks) != 64:
    fail("the grid has %d check boxes" % len(checks))
wanted = sorted(name % (r, c) for r in range(1, 9) for c in range(1, 9))
if sorted(b.name for b in checks) != wanted:
    fail("the check boxes are not named row by row and column by column")
if not first.getState().contains(pyatspi.STATE_CHECKED):
    fail("the clicked pixel is not checked")
if not first.getState().contains(pyatspi.STATE_FOCUSED):
    fail("the clicked pixel does not have the focus")
print("ok: 64 check boxes named %r ... , the clicked one checked and focused" % (name % (1, 1)))

second = name % (1, 2)
seen = set()


def on_event(event):
    if event.source is None or event.source.name != second:
        return
    if event.type.startswith("focus") or (event.type.endswith("focused") and event.detail1):
        seen.add("focus")
    if event.type.endswith("checked") and event.detail1:
        seen.add("checked")
    if seen == {"focus", "checked"}:
        pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:state-changed:checked", "focus:")
GLib.timeout_add(
    500, lambda: subprocess.call(["xdotool", "key", "--window", window, "Right", "space"]) and False)
GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
if seen != {"focus", "checked"}:
    fail("after Right and Space, %r sent only %s" % (second, sorted(seen) or "nothing"))
print("ok: Right and Space send the focus and the checked events of %r" % second)
