// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

class Editor;

// The editor's side of memo databases: saving the list into one, with the questions and
// notes that belong to it. Reading one is the list's open command (readListOrMemoDatabase).

// Writes the list to `path`: into a memo database when savesAsMemoDatabase says so, as a
// list file otherwise. For a memo database, a new one (no file there yet) is asked about,
// then the checks for the handheld; an existing one is asked about in one question with the
// checks (No to any: nothing written), and before the first write into an existing database
// in this run the file as it was is kept as `path` + ".bak". Gives the bytes written, nothing
// when it wrote nothing (an empty list refused for a list file, or No); throws the failure
// of a file that cannot be read or written, for the save command to report. A zip is
// written with the database it holds (prepareMemoDatabaseSave), whose entry's name is given
// in `zipEntry` (empty for any other file).
std::optional<QByteArray> writeListTo(Editor& editor, const QString& path,
                                      QString* zipEntry = nullptr);

// An empty list is not written to a list file, whose reader refuses an empty file; a memo
// database holds an empty DATEBK3 memo well. Shows the refusal and returns true when the
// list is empty and `path` would be a list file.
bool refusesEmptyListFile(Editor& editor, const QString& path);

// The information box after a memo database without a DATEBK3 memo was opened: the list is
// empty, and saving adds the memo. `fileTitle` names the database.
void noteMissingIconMemo(Editor& editor, const QString& fileTitle);

// The information box after a memo database with several DATEBK3 memos was opened: the first
// (`iconMemos`' first record), which the handheld reads, is shown and will be written.
void noteSeveralIconMemos(Editor& editor, const QString& fileTitle,
                          const std::vector<int>& iconMemos);
