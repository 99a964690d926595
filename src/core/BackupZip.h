// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// Zip archives that hold a Palm memo database, as an emulator's backup of a whole handheld
// is one: finding the database in one and writing a changed database back into it, every
// other entry left as it was. Pure functions of the bytes; the failures are Failure 321
// without the file's name, for the caller to add.

// The largest entry unpacked, and the largest zip, that are read: far beyond any backup.
inline constexpr qint64 MaxBackupZipBytes = 64 * 1024 * 1024;

// Whether `head` starts as a zip archive does (a local header, or the end record of an
// empty archive).
bool hasZipSignature(QByteArrayView head);

// A memo database found in a zip.
struct ZipMemoDatabase {
    QString entryName;
    quint64 index = 0;  // libzip's index of the entry
    QByteArray bytes;   // the database, unpacked
};

// The memo database of the zip `zip`: the entry named "MemoDB.pdb", else "MemosDB-PMem.pdb",
// else the first entry, each only when its header claims a memo database; nothing when no
// entry does. Throws Failure 321 for a zip that cannot be read (cut off, damaged, an entry
// whose CRC does not match), one with an encrypted entry, a memo database that claims more
// than MaxBackupZipBytes unpacked.
std::optional<ZipMemoDatabase> memoDatabaseInZip(const QByteArray& zip);

// `zip` with the entry at `index` replaced by `database`, deflated anew; every other entry
// (its compressed data, CRC, sizes, times, attributes, extra fields, comment and place) and
// the archive's comment as they were. Throws Failure 321 when libzip cannot write it.
QByteArray zipWithEntryReplaced(const QByteArray& zip, quint64 index, const QByteArray& database);

// A new zip that holds `database`, deflated, as its one entry `entryName`. Throws Failure 321.
QByteArray newZipWith(const QString& entryName, const QByteArray& database);
