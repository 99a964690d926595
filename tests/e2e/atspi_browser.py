#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the editor's browser through AT-SPI as a screen reader does.

Usage: atspi_browser.py LANGUAGE WINDOW_ID
LANGUAGE is de or en. Finds the thumbnail list of the running editor, checks its items'
names, code lines and places, then presses Right in the browser window (WINDOW_ID, with
xdotool) and waits for the focus event of the second item. Prints one line per check; exits
non-zero at the first failure.
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_common import editor_application, fail, find, focus_gains

language, window = sys.argv[1], sys.argv[2]
names = {
    "de": ("Icon1, Eintrag 1 von 90", "Eintrag 2 von 90", "Icon3, Eintrag 3 von 90"),
    "en": ("Icon1, entry 1 of 90", "Entry 2 of 90", "Icon3, entry 3 of 90"),
}[language]

app = editor_application()

list_name = {"de": "Icons der Liste", "en": "Icons of the list"}[language]
grid = find(app, lambda n: n.getRole() == pyatspi.ROLE_LIST and n.childCount == 90)
if grid is None:
    fail("no list of 90 items in the editor")
if grid.name != list_name:
    fail("the list is named %r instead of %r" % (grid.name, list_name))
print("ok: the browser is a list %r of %d items" % (grid.name, grid.childCount))

items = [grid.getChildAtIndex(i) for i in (0, 1, 2)]
for item, name in zip(items, names):
    if item.getRole() != pyatspi.ROLE_LIST_ITEM:
        fail("item %r has the role %s" % (item.name, item.getRoleName()))
    if item.name != name:
        fail("an item is named %r instead of %r" % (item.name, name))
if items[0].description != "0101010101010101":
    fail("the first item's description is %r" % items[0].description)
extents = items[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
if extents.width < 20 or extents.height < 20:
    fail("the first item has no place: %s" % (extents,))
if not items[0].getState().contains(pyatspi.STATE_FOCUSED):
    fail("the entry picked last does not have the focus")
print("ok: names, code line, place and focus of the items: %s" % ", ".join(i.name for i in items))

actions = items[0].queryAction()
if [actions.getName(k) for k in range(actions.nActions)] != ["Press"]:
    fail("the first item's actions are %r" % [actions.getName(k) for k in range(actions.nActions)])
print("ok: an item offers the action Press")

# The focus comes back from the context menu and from the delete question (answered No): the
# framed entry gains it last, after the list.
for keys in (["Menu", "Escape"], ["Delete", "Escape"]):
    gained = focus_gains(keys, window)
    if not gained or gained[-1] != names[0]:
        fail("after %s the focus went last to %r (all: %r)" % (" ".join(keys), gained[-1:], gained))
    print("ok: after %s the focus went last to %r (%s)" % (" ".join(keys), names[0],
                                                          " > ".join(gained)))

seen = []


def on_event(event):
    if event.source is not None and event.source.name == names[1]:
        if event.type.startswith("focus") or (event.type.endswith("focused") and event.detail1):
            seen.append(event.type)
            pyatspi.Registry.stop()


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "focus:")
GLib.timeout_add(500, lambda: subprocess.call(["xdotool", "key", "--window", window, "Right"]) and False)
GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
if not seen:
    fail("no focus event for %r after Right" % names[1])
if not items[1].getState().contains(pyatspi.STATE_FOCUSED):
    fail("the second item is not focused after Right")
print("ok: Right sends the focus event of %r (%s)" % (names[1], ", ".join(sorted(set(seen)))))
