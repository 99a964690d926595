#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a picture options dialog of the running editor through AT-SPI as a screen reader does.

Usage: atspi_picture_options.py LANGUAGE KIND WINDOW_ID
LANGUAGE is de or en; KIND is "read" (the options of a picture read in), "sheet" (of a list
written as a picture) or "icon" (of one icon written as a picture). Checks that the field
focused first and each field that Tab reaches (pressed in WINDOW_ID with xdotool, once round
to the first field again) bear the names their captions show, and the preview's name and
description: the count of icons of a picture read in (told by the OK button too), the size of
a picture written. Prints the preview's text (the count or the size) on its last line; exits
non-zero at the first failure.
"""
import sys

import pyatspi
from gi.repository import GLib

from atspi_common import editor_application, fail, find, focus_gains

language, kind, window = sys.argv[1], sys.argv[2], sys.argv[3]
de = language == "de"

if kind == "read":
    title = "Z.O.F. Bild einlesen" if de else "Z.O.F. Read the image"
    fields = (["Schwellwert", "Hell ist an", "Zellenbreite", "Zellenhöhe", "OK", "Abbrechen"]
              if de else ["Threshold", "Light is on", "Cell width", "Cell height", "OK", "Cancel"])
else:
    scale = ("Maßstab (Bildpixel je Iconpixel)" if de
             else "Scale (picture pixels per icon pixel)")
    columns = "Spalten" if de else "Columns"
    gap = ("Lücke von einem Pixel zwischen den Icons" if de
           else "Gap of one pixel between the icons")
    transparent = ("Durchsichtig statt weiß (Schwarz auf durchsichtigem Grund)" if de
                   else "Transparent rather than white (black on transparent)")
    cancel = "Abbrechen" if de else "Cancel"
    # A single icon has no columns and no gap: Tab passes them by.
    fields = ([scale, columns, gap, transparent, "OK", cancel] if kind == "sheet"
              else [scale, transparent, "OK", cancel])
    title = None

app = editor_application()


def is_dialog(node):
    if node.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        return False
    if title is not None:
        return node.name == title
    return node.name.startswith("Optionen für " if de else "Options for ")


dialog = None
for _ in range(50):
    dialog = find(app, is_dialog)
    if dialog is not None:
        break
    GLib.usleep(200000)
if dialog is None:
    fail("no options dialog in the editor")
print("ok: the dialog %r is there" % dialog.name)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


first = find(dialog, focused)
if first is None or first.name != fields[0]:
    fail("the field focused first is %r, not %r" % (first and first.name, fields[0]))
print("ok: the focus starts on %r" % first.name)

gained = focus_gains(["Tab"] * len(fields), window, seconds=2, gap=0.6)
want = fields[1:] + fields[:1]
if gained != want:
    fail("Tab went to %r instead of %r" % (gained, want))
print("ok: Tab went to " + " > ".join(gained))

if kind == "read":
    preview_name = "Vorschau der Icons" if de else "Preview of the icons"
    preview = find(dialog, lambda n: n.name == preview_name)
    if preview is None:
        fail("no preview named %r" % preview_name)
    told = preview.description
    count = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == told)
    if not told or count is None:
        fail("the preview's description %r is not shown as a label" % told)
    print("ok: the preview %r, described as %r as its label shows" % (preview.name, told))
    # The preview takes no focus; the button that takes the icons tells their count.
    ok = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "OK")
    if ok is None or ok.description != told:
        fail("the OK button is described as %r, not %r" % (ok and ok.description, told))
    print("ok: the OK button is described as %r" % told)
else:
    prefix = "Vorschau, " if de else "Preview, "
    preview = find(dialog, lambda n: n.name.startswith(prefix))
    if preview is None:
        fail("no preview named %r..." % prefix)
    told = preview.name[len(prefix):]
    size = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == told)
    if size is None:
        fail("the preview's name %r names a size that no label shows" % preview.name)
    print("ok: the preview %r names the size its label shows" % preview.name)
print(told)
