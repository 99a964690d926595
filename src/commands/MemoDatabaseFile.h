// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/IconList.h"
#include "core/IconMemo.h"
#include "core/Thumbnails.h"

// Memo databases as files, the same for the editor and for `zofograf convert`: which files
// are read and written as one, reading the list out of one, and writing it in through the
// safe writer with a backup of the file as it was.

// What an open file held.
enum class ListSource { NotAList, ListFile, MemoDatabase, MemoDatabaseWithoutMemo };

// The largest file read as a memo database, far beyond any that a handheld keeps.
inline constexpr qint64 MaxMemoDatabaseBytes = 64 * 1024 * 1024;

// Whether a save to `path` writes a memo database rather than a list file: a file there
// that is one by its header or a zip by its signature that holds one, or a name ending in
// ".pdb" or ".zip" (any case).
bool savesAsMemoDatabase(const QString& path);

// Whether the file at `path` is a zip by its signature that reads well and holds no memo
// database; false for anything else, a file that cannot be read among it.
bool isZipWithoutMemoDatabase(const QString& path);
// Whether the file at `path` is a zip by its signature.
bool isBackupZip(const QString& path);

// Reads the open file as a memo database when its header says so (whatever its name), as a
// list file otherwise, with a thumbnail per entry. All or nothing: `list` and `thumbnails`
// change only when a list was read; a database without a DATEBK3 memo gives the empty
// list. Throws what readListFile throws, and Failure 321 naming the file for a database
// that cannot be read or is larger than MaxMemoDatabaseBytes.
// A zip by its signature is read as the memo database it holds (memoDatabaseInZip); 321
// naming the file also for a zip larger than MaxBackupZipBytes, one that cannot be read or
// holds no memo database. With `details`, what the reading found besides the list.
struct ListFileDetails {
    std::vector<int> iconMemos;  // a database's DATEBK3 memos, their records counted from 0
    QString zipEntry;            // the zip's entry that holds the database; empty for others
    // The SHA-256 of the file's bytes as they were read, so that they are read once.
    QByteArray digest;
    QByteArray iconMemoData;  // the record data of a database's first DATEBK3 memo
};
ListSource readListOrMemoDatabase(IconList& list, QFile& file, std::vector<Thumbnail>& thumbnails,
                                  ListFileDetails* details = nullptr);

// A write of the list into the memo database at `path`, made ready but not yet written.
struct MemoDatabaseSave {
    QString path;
    QByteArray bytes;                    // the database to write
    std::optional<QByteArray> previous;  // the file as it was, when there was one
    QString zipEntry;                    // the database's entry when `bytes` is a zip
    std::vector<HandheldFinding> findings;
    int otherMemos = 0;  // the memos of the database that the write keeps as they are
};

// Makes the database bytes: the list written into the database at `path`, or a new MemoDB
// where there is no file (or, without `intoExisting`, whatever the file is). Into a zip,
// the database it holds is written and the zip is what is saved; a new zip (a name ending
// in ".zip") holds a new MemoDB.pdb. Nothing is written. Throws Failure: 75 naming the folder when
// it cannot be written, or with the reason of a file that cannot be read; 321 naming the file for a
// file that is no memo database (or one whose DATEBK3 memo cannot be read), and for a zip that
// readListOrMemoDatabase refuses; 5 for a character that Windows-1252 cannot hold.
MemoDatabaseSave prepareMemoDatabaseSave(const IconList& list, const QString& path, quint32 now,
                                         bool intoExisting = true);

// Writes it through the safe writer, so the file is the old one whole or the new one
// complete. With `keepBackup`, once the new database is whole beside it, the file as it was
// is kept under its name plus ".bak", the older backups moving to ".bak.1" to ".bak.4" (a
// failure there stops the save, nothing written). Throws Failure 75.
void commitMemoDatabaseSave(const MemoDatabaseSave& save, bool keepBackup);

// The findings as sentences of the language, one each.
QStringList wordedFindings(const std::vector<HandheldFinding>& findings, int sprache);
