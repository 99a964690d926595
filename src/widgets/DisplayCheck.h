// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starting the toolkit where no display can be reached. The toolkit itself would abort with
// advice to reinstall the program; the editor ends instead with a line of its own and exit
// code 1. Call beforeToolkitStart() just before the QApplication is made and toolkitStarted()
// right after it.

// The message printed, on stderr, when no display can be reached.
extern const char* const noDisplayMessage;
// Printed instead when Wayland was tried and the toolkit has no plugin for it, and no X
// display could be reached either: what is missing is the plugin's package.
extern const char* const noWaylandPluginMessage;

// Lets Wayland fall back to X: with no platform asked for, "wayland;xcb" on a Wayland session
// and "xcb" elsewhere; a request of "wayland" alone becomes "wayland;xcb". Any other request
// (offscreen, vnc, a list of one's own) stays as it is. Then holds back what the toolkit
// reports while it starts, and ends the program with noDisplayMessage and exit code 1 where
// it would abort (noWaylandPluginMessage when the Wayland plugin was the missing part).
void beforeToolkitStart();

// The toolkit has started: what it reported while starting is passed on (but for its search
// of the platform plugins, which the fallback makes noise of), its reports go their usual way
// again, and the environment holds the user's platform request again for programs started
// from the editor.
void toolkitStarted();
