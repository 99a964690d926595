#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Zofograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Copies what a program writes to a terminal into a file, as it writes it.

Usage: pty_log.py LINK FILE
Opens a pseudo-terminal, points LINK at its terminal end and appends everything written there
to FILE until it is ended. A program that opens LINK as an ordinary file gets a terminal, which
Python's open() writes line by line rather than in blocks: the debug log of Orca, written
through a block buffer into a plain file, would show its last utterances only when Orca ends.
"""
import os
import pty
import sys
import tty

link, path = sys.argv[1], sys.argv[2]
master, terminal = pty.openpty()
tty.setraw(terminal)  # no line ends turned into CR LF
os.symlink(os.ttyname(terminal), link)
# The terminal end stays open here as well, so that reading never meets its closing.
with open(path, "ab", buffering=0) as out:
    while True:
        data = os.read(master, 65536)
        if not data:
            break
        out.write(data)
