#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the editor's pixel grid through AT-SPI as a screen reader does.

Usage: atspi_grid.py LANGUAGE WINDOW_ID X Y
LANGUAGE is de or en; X, Y the screen point of the top left pixel, which is clicked first
(with xdotool) so that the grid has the focus. Checks the 64 check boxes, their names and the
clicked one's state and the row codes and preview rows read right after the grid and the
preview, then presses Right and Space in the main window (WINDOW_ID) and waits for the focus
event and the checked event of the second pixel and the new name of the first row's code.
Prints one line per check; exits non-zero at the first failure.
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_common import editor_application, fail, find, focus_gains

language, window, x, y = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
name = {"de": "Zeile %d, Spalte %d", "en": "Row %d, column %d"}[language]
code_description = {"de": "Code der Zeile %d", "en": "Code of row %d"}[language]
preview_name = {"de": "Vorschau der Zeile %d", "en": "Preview of row %d"}[language]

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

# The row codes follow the grid among the client area's children, as labels named by the code;
# the preview's rows follow the preview.
client = grid.parent
siblings = [client.getChildAtIndex(i) for i in range(client.childCount)]
at = [i for i, n in enumerate(siblings) if n == grid]
if not at:
    fail("the grid is not among its parent's children")
codes = siblings[at[0] + 1:at[0] + 9]
if [c.getRole() for c in codes] != [pyatspi.ROLE_LABEL] * 8:
    fail("the grid is not followed by eight labels: %s" % [c.getRoleName() for c in codes])
wanted_codes = ["80"] + ["00"] * 7
if [c.name for c in codes] != wanted_codes:
    fail("the row codes read %s" % [c.name for c in codes])
if [c.description for c in codes] != [code_description % r for r in range(1, 9)]:
    fail("the row codes are described as %s" % [c.description for c in codes])
rows = [n for n in siblings if n.name in [preview_name % r for r in range(1, 9)]]
if [n.name for n in rows] != [preview_name % r for r in range(1, 9)]:
    fail("the preview's rows read %s" % [n.name for n in rows])
print("ok: the row codes %s ... described as %r ..., and the preview rows %r ..."
      % (wanted_codes[0], code_description % 1, preview_name % 1))

# Entering the grid leaves the focus on the pixel, after the grid's own: Tab out and Shift+Tab
# back lands on the last pixel, Shift+Tab out and Tab back on the first.
for keys, pixel in ((["Tab", "shift+Tab"], name % (8, 8)), (["shift+Tab", "Tab"], name % (1, 1))):
    gained = focus_gains(keys, window)
    if not gained or gained[-1] != pixel:
        fail("after %s the focus went last to %r (all: %r)" % (" ".join(keys), gained[-1:], gained))
    print("ok: after %s the focus went last to %r (%s)" % (" ".join(keys), pixel, " > ".join(gained)))
# The return from the About window, opened from the menu and closed with Escape, as well; a
# busy machine may take more than half a second to open the menu or the window.
gained = focus_gains(["alt+i", "Return", "Escape"], window, gap=1.5, to_focus=True)
if not gained or gained[-1] != name % (1, 1):
    fail("after the About window the focus went last to %r (all: %r)" % (gained[-1:], gained))
print("ok: after the About window the focus went last to %r (%s)" % (name % (1, 1), " > ".join(gained)))
grid_name = {"de": "Raster", "en": "Grid"}[language]
if grid.name != grid_name:
    fail("the grid is named %r instead of %r" % (grid.name, grid_name))
print("ok: the grid is named %r" % grid.name)

# The grid is an 8 x 8 table of the check boxes, the row codes its row headers.
try:
    table = grid.queryTable()
except NotImplementedError:
    fail("the grid is no table")
if (table.nRows, table.nColumns) != (8, 8):
    fail("the table has %d rows and %d columns" % (table.nRows, table.nColumns))
for r, c in ((0, 0), (0, 7), (3, 5), (7, 0), (7, 7)):
    cell = table.getAccessibleAt(r, c)
    if cell is None or cell.name != name % (r + 1, c + 1) or cell.getRole() != pyatspi.ROLE_CHECK_BOX:
        fail("the table's cell %d, %d is %r" % (r, c, cell and cell.name))
    if (table.getRowAtIndex(r * 8 + c), table.getColumnAtIndex(r * 8 + c)) != (r, c):
        fail("child %d is not at row %d, column %d" % (r * 8 + c, r, c))
headers = [table.getRowHeader(r) for r in range(8)]
if [h and h.name for h in headers] != [c.name for c in codes]:
    fail("the row headers read %s" % [h and h.name for h in headers])
if [table.getRowDescription(r) for r in (0, 7)] != [code_description % 1, code_description % 8]:
    fail("the rows are described as %r" % [table.getRowDescription(r) for r in (0, 7)])
if any(table.getColumnHeader(c) is not None for c in range(8)):
    fail("the table has column headers")
# A pixel's description is its row header, described and read, for "where am I".
if first.description != "%s: 80" % (code_description % 1):
    fail("the first pixel is described as %r" % first.description)
print("ok: the grid is a table of 8 x 8 check boxes, the row codes its row headers, described;"
      " a pixel described by its row's code: %r" % first.description)

second = name % (1, 2)
seen = set()


def on_event(event):
    if event.source is not None and event.source == codes[0] and event.source.name == "C0":
        seen.add("code")
    if seen >= {"focus", "checked", "code"}:
        pyatspi.Registry.stop()
    if event.source is None or event.source.name != second:
        return
    if event.type.startswith("focus") or (event.type.endswith("focused") and event.detail1):
        seen.add("focus")
    if event.type.endswith("checked") and event.detail1:
        seen.add("checked")
    if seen >= {"focus", "checked", "code"}:
        pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:state-changed:checked", "focus:",
    "object:property-change:accessible-name")
GLib.timeout_add(
    500, lambda: subprocess.call(["xdotool", "key", "--window", window, "Right", "space"]) and False)
GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
if seen != {"focus", "checked", "code"}:
    fail("after Right and Space, %r and the first code sent only %s"
         % (second, sorted(seen) or "nothing"))
print("ok: Right and Space send the focus and the checked events of %r and the code's new name C0"
      % second)
