// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class Editor;

// Files handed to the editor from outside: named on the command line or dropped on the
// window. A name ending in ".zof" (any case) is loaded as a single icon, any other file is
// opened as a DATEBK3 icon list; each runs its command with all its questions and messages,
// without the file dialog. A file that does not exist or cannot be read shows the general
// failure message with its description and number.
void openFileFromOutside(Editor& editor, const QString& path);

// A drop of one local file opens it as above; more than one file, or anything that is not a
// local file, is refused with a message.
void openDroppedUrls(Editor& editor, const QList<QUrl>& urls);
