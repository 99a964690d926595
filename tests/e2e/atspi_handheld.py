#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the window "As on the handheld" through AT-SPI as a screen reader does.

Usage: atspi_handheld.py LANGUAGE
LANGUAGE is de or en; the editor holds the 90-entry list of atspi_e2e.sh, whose entry 2 has
no name, with the window open. Checks the window's name, the day view's name and description,
the table's 52 cells with their letters, places and names, and the entries past 52. Prints
one line per check; exits non-zero at the first failure.
"""
import sys

from gi.repository import GLib

from atspi_common import editor_application, fail, find

language = sys.argv[1]
texts = {
    "de": {
        "title": "Wie auf dem Handheld",
        "day": "Tagesansicht",
        "appointment": "9:00 Zahnarzt, mit dem bearbeiteten Icon",
        "table": "Kennbuchstaben der ersten 52 Einträge",
        "cells": {0: "A: Eintrag 1, Icon1", 1: "B: Eintrag 2", 26: "[: Eintrag 27, Icon27",
                  51: "t: Eintrag 52, Icon52"},
        "past": "In Notizen nicht verwendbar: Einträge 53-90",
    },
    "en": {
        "title": "As on the handheld",
        "day": "Day view",
        "appointment": "9:00 Dentist, with the icon being edited",
        "table": "Tag letters of the first 52 entries",
        "cells": {0: "A: entry 1, Icon1", 1: "B: entry 2", 26: "[: entry 27, Icon27",
                  51: "t: entry 52, Icon52"},
        "past": "Not usable in notes: entries 53-90",
    },
}[language]

app = editor_application()
# The window comes up after the browser's F7: waited for up to 10 s.
window = None
for _ in range(50):
    window = find(app, lambda n: n.name == texts["title"], 1)
    if window is not None:
        break
    GLib.usleep(200000)
if window is None:
    fail("no window named %r among %s" % (texts["title"], [
        (app.getChildAtIndex(i).name, app.getChildAtIndex(i).getRoleName())
        for i in range(app.childCount)]))
print("ok: the window %r" % window.name)

day = find(window, lambda n: n.name == texts["day"])
if day is None:
    fail("no day view named %r" % texts["day"])
if not day.description.startswith(texts["appointment"]):
    fail("the day view says %r" % day.description)
print("ok: the day view %r: %s" % (day.name, day.description))

table = find(window, lambda n: n.name == texts["table"] and n.childCount >= 52)
if table is None:
    fail("no table named %r with 52 cells" % texts["table"])
cells = [table.getChildAtIndex(i) for i in range(table.childCount)]
cells = [c for c in cells if c.name]
if len(cells) != 52:
    fail("the table has %d named cells" % len(cells))
for index, name in texts["cells"].items():
    if cells[index].name != name:
        fail("cell %d is named %r instead of %r" % (index + 1, cells[index].name, name))
# Thirteen to a row: cell 14 stands below cell 1, cell 2 beside it.
extents = [c.queryComponent().getExtents(0) for c in (cells[0], cells[1], cells[13])]
if not (extents[1].x > extents[0].x and extents[1].y == extents[0].y and
        extents[2].x == extents[0].x and extents[2].y > extents[0].y):
    fail("the cells' places: %s" % [(e.x, e.y) for e in extents])
print("ok: 52 cells with their letters, 13 to a row")

past = find(window, lambda n: n.name == texts["past"])
if past is None:
    fail("nothing says %r" % texts["past"])
print("ok: %s" % past.name)
