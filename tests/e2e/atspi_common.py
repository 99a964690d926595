# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the AT-SPI scripts share: failing with a message, walking the accessible tree, and
finding the running editor on the accessibility bus."""
import subprocess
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


def focus_gains(keys, window, seconds=3, gap=0.5, to_focus=False):
    """The names of the objects that gained the focus, in order, while xdotool pressed `keys`
    (a list, `gap` seconds apart) in `window` and for `seconds` after. With `to_focus` the keys
    go to whatever has the keyboard, as a typist's do: an open menu holds it, and a key sent
    to the window beneath may not reach the menu."""
    gained = []

    def on_event(event):
        if event.source is None:
            return
        if event.type.startswith("focus") or (event.type.endswith("focused") and event.detail1):
            name = event.source.name or event.source.getRoleName()
            if not gained or gained[-1] != name:
                gained.append(name)

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "focus:")
    for k, key in enumerate(keys):
        command = ["xdotool", "key", key] if to_focus else ["xdotool", "key", "--window", window, key]
        GLib.timeout_add(300 + int(gap * 1000) * k, lambda command=command: subprocess.call(
            command) and False)
    GLib.timeout_add(int(gap * 1000) * len(keys) + int(seconds * 1000),
                     lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused", "focus:")
    return gained
