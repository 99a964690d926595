# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI scripts share: failing with a message, walking the accessible tree, and
finding the running editor on the accessibility bus."""
import sys

import pyatspi
from gi.repository import GLib


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def find(node, predicate, depth=0):
    """The first node below `node` (itself included) that `predicate` holds for."""
    if node is None or depth > 12:
        return None
    if predicate(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def editor_application():
    """The editor's application node, waited for up to 10 s; fails when there is none."""
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(50):
        app = find(desktop,
                   lambda n: n.getRoleName() == "application" and "zofograf" in n.name.lower())
        if app is not None:
            return app
        GLib.usleep(200000)
    fail("no application named zofograf on the accessibility bus")
