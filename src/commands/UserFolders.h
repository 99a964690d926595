// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/SafeWriter.h"

class Platform;

// Where the program keeps its language file and where its save dialogs start. A program in a
// folder that the user can write keeps both beside itself. A program installed where the user
// cannot write (a package under /usr) keeps its language file in the user's configuration
// folder and proposes the home folder, since nothing could be saved beside the program. An
// installed program (the install's marker beside it) does the same whoever runs it, and
// never reads a language file beside itself.

// The folder that the list and icon save dialogs propose.
QString proposalFolder(Platform& platform);

// The language file that start-up reads: the one beside the program when its folder can be
// written and it is not installed; otherwise the one in the configuration folder, and (for a
// program that is not installed) the one beside the program only while the configuration
// folder has none (so a choice made in the menu is never hidden
// behind an old file beside the program).
QString languageFileToRead(Platform& platform);

// The language file that writeLanguageFileFor writes: beside the program when its folder can be
// written, else in the configuration folder.
QString languageFileToWrite(Platform& platform);

// Whether the folder that holds the language file at `path` can be written, so that a write
// there goes through a new file that replaces the old one.
bool languageFolderWritable(Platform& platform, const QString& path);

// Writes the language file for a language number: beside the program when its folder can be
// written, else in the configuration folder, which is created when missing. Throws Failure
// when it cannot be written, or when the configuration folder cannot be made.
void writeLanguageFileFor(Platform& platform, int sprache);

// Saves in place of the list and icon files, which keep the file as it was in the user's
// state folder until the new bytes are whole.
InPlace inPlaceSaves(Platform& platform);
