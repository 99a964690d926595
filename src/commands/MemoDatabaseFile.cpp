// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/MemoDatabaseFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/BackupZip.h"
#include "core/Failure.h"
#include "core/FileDigest.h"
#include "core/FileRead.h"
#include "core/MemoDatabase.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

// The failure with the file's name after its description, as the file failures name it.
Failure namingFile(const Failure& failure, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto named = [&](const QString& text) {
        return text.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, name);
    };
    return Failure{failure.number, named(failure.description), named(failure.descriptionDe)};
}

Failure badFormat(const Bilingual& reason, const QString& path) {
    return namingFile(Failure::of(Failure::BadFileFormat, reason), path);
}

// The whole of an open file, refused beyond `max` bytes with `tooLarge` (%1 the limit in
// MiB).
QByteArray readLimited(QFile& file, qint64 max = MaxMemoDatabaseBytes,
                       const Bilingual& tooLarge = texts::memoDatabaseTooLarge) {
    std::optional<QByteArray> bytes = readWhole(file, max);
    if (!bytes) {
        throw badFormat(tooLarge.arg(QString::number(max / (1024 * 1024))), file.fileName());
    }
    return std::move(*bytes);
}

// The memo database of the zip `bytes` of the file at `path`; the failures name the file.
ZipMemoDatabase zipMemoDatabase(const QByteArray& bytes, const QString& path) {
    std::optional<ZipMemoDatabase> found;
    try {
        found = memoDatabaseInZip(bytes);
    } catch (const Failure& failure) {
        throw namingFile(failure, path);
    }
    if (!found) {
        throw badFormat(texts::zipWithoutMemoDatabase, path);
    }
    return std::move(*found);
}

// The first bytes of a plain file, enough for the header's type and creator; nothing for a
// file that cannot be opened.
QByteArray headerOf(const QString& path) {
    try {
        FileForReading file(path);
        return readAtMost(file, MemoDatabase::HeaderSize);
    } catch (const Failure&) {
        return {};
    }
}

// Whether the file at `path`, a zip by its signature that reads well, holds a memo
// database; nothing for any other file, one that cannot be read among them.
std::optional<bool> zipHolds(const QString& path) {
    try {
        FileForReading file(path);
        if (!hasZipSignature(peekChecked(file, 4))) {
            return std::nullopt;
        }
        return memoDatabaseInZip(readLimited(file, MaxBackupZipBytes, texts::zipTooLarge))
            .has_value();
    } catch (const Failure&) {
        return std::nullopt;  // a save into it says what is wrong with it
    }
}

}  // namespace

bool savesAsMemoDatabase(const QString& path) {
    if (path.endsWith(QStringLiteral(".pdb"), Qt::CaseInsensitive) ||
        path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive)) {
        return true;
    }
    const QByteArray head = headerOf(path);
    return claimsMemoDatabase(head) || (hasZipSignature(head) && zipHolds(path) == true);
}

bool isBackupZip(const QString& path) {
    return hasZipSignature(headerOf(path));
}

bool isZipWithoutMemoDatabase(const QString& path) {
    return zipHolds(path) == false;
}

ListSource readListOrMemoDatabase(IconList& list, QFile& file, std::vector<Thumbnail>& thumbnails,
                                  ListFileDetails* details) {
    const QByteArray head = peekChecked(file, MemoDatabase::HeaderSize);
    const bool zip = hasZipSignature(head);
    if (!zip && !claimsMemoDatabase(head)) {
        DigestingDevice read(file);
        bool isList = false;
        try {
            isList = readListFile(list, read, thumbnails);
        } catch (const Failure&) {
            if (read.failure()) {
                throw *read.failure();  // the file's own failure, naming it
            }
            throw;
        }
        if (isList && details) {
            // A list is read to its end: its digest is that of every byte of the file.
            *details = {{}, {}, read.digest(), {}};
        }
        return isList ? ListSource::ListFile : ListSource::NotAList;
    }
    QByteArray database;
    QString entryName;
    QByteArray digest;
    if (zip) {
        const QByteArray bytes = readLimited(file, MaxBackupZipBytes, texts::zipTooLarge);
        digest = digestOfBytes(bytes);
        ZipMemoDatabase found = zipMemoDatabase(bytes, file.fileName());
        database = std::move(found.bytes);
        entryName = found.entryName;
    } else {
        database = readLimited(file);
        digest = digestOfBytes(database);
    }
    std::optional<QStringList> entries;
    std::vector<int> iconMemos;
    try {
        entries = iconListOfDatabase(database, &iconMemos);
    } catch (const Failure& failure) {
        throw failure.number == Failure::BadFileFormat ? namingFile(failure, file.fileName())
                                                       : failure;
    }
    IconList next = list;
    next.assign(entries.value_or(QStringList()));
    std::vector<Thumbnail> drawn = buildThumbnails(next);
    list = std::move(next);
    thumbnails = std::move(drawn);
    if (details) {
        // Parsed once more only here: an open needs no record's data.
        QByteArray memoData = iconMemos.empty()
                                  ? QByteArray()
                                  : MemoDatabase::parse(database).record(iconMemos.front()).data;
        *details = {std::move(iconMemos), entryName, std::move(digest), std::move(memoData)};
    }
    return entries ? ListSource::MemoDatabase : ListSource::MemoDatabaseWithoutMemo;
}

MemoDatabaseSave prepareMemoDatabaseSave(const IconList& list, const QString& path, quint32 now,
                                         bool intoExisting) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() || !folder.isWritable()) {
        // Checked first: the safe writer's temporary file would fail there with a reason that
        // names no folder.
        const QString shown = QDir::toNativeSeparators(info.absolutePath());
        throw Failure::of(Failure::PathFileAccess, texts::folderNotWritable.arg(shown));
    }
    MemoDatabaseSave save;
    save.path = path;
    MemoDatabase db = MemoDatabase::create(now);
    std::optional<ZipMemoDatabase> inZip;
    bool newZip = path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
    if (intoExisting && (info.exists() || info.isSymLink())) {
        FileForReading file(path);
        const bool zip = hasZipSignature(peekChecked(file, 4));
        QByteArray bytes =
            zip ? readLimited(file, MaxBackupZipBytes, texts::zipTooLarge) : readLimited(file);
        QByteArray database = bytes;
        if (zip) {
            inZip = zipMemoDatabase(bytes, path);
            database = inZip->bytes;
        } else if (!claimsMemoDatabase(bytes)) {
            throw badFormat(texts::notAMemoDatabase, path);
        }
        try {
            db = MemoDatabase::parse(database);
        } catch (const Failure& failure) {
            throw namingFile(failure, path);
        }
        save.previous = std::move(bytes);
        newZip = false;
    }
    const std::vector<int> iconMemos = iconMemoRecords(db);
    for (int k = 0; k < db.recordCount(); ++k) {
        save.otherMemos += (db.record(k).attributes & MemoDatabase::Deleted) == 0 ? 1 : 0;
    }
    save.otherMemos -= iconMemos.empty() ? 0 : 1;
    IconMemoWrite write;
    try {
        write = writeIconMemo(std::move(db), list, now);
    } catch (const Failure& failure) {
        throw failure.number == Failure::BadFileFormat ? namingFile(failure, path) : failure;
    }
    save.findings = handheldFindings(list, write.memoData, iconMemos);
    try {
        if (inZip) {
            save.bytes = zipWithEntryReplaced(*save.previous, inZip->index, write.bytes);
            save.zipEntry = inZip->entryName;
        } else if (newZip) {
            save.zipEntry = QStringLiteral("MemoDB.pdb");
            save.bytes = newZipWith(save.zipEntry, write.bytes);
        } else {
            save.bytes = std::move(write.bytes);
        }
    } catch (const Failure& failure) {
        throw namingFile(failure, path);
    }
    return save;
}

namespace {

// How many backups of a database are kept: NAME.bak the newest, then NAME.bak.1 to .4.
constexpr int kBackupGenerations = 5;

QString backupName(const QString& path, int generation) {
    return path + QStringLiteral(".bak") +
           (generation == 0 ? QString() : QLatin1Char('.') + QString::number(generation));
}

// Moves each backup one generation older (the oldest is dropped), then keeps `previous` as
// the newest, as a new file with the mode, owner and group of `original`. Names are moved
// and replaced, never written through: a link standing at a backup's name is moved as a
// link, and the new backup takes the place of whatever stands at NAME.bak.
void keepBackups(const QString& path, const QString& original, const QByteArray& previous) {
    const QString name = QFileInfo(backupName(path, 0)).fileName();
    try {
        // What is not a file or a link at a backup's name (a folder, a pipe) is no backup of
        // the program's: it is neither moved nor replaced, and the save stops.
        for (int k = 0; k < kBackupGenerations; ++k) {
            struct stat info {};
            const QString backup = backupName(path, k);
            if (::lstat(QFile::encodeName(backup).constData(), &info) == 0 &&
                !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
                throw fileFailure(
                    backup, S_ISDIR(info.st_mode) ? Cause::IsAFolder : Cause::NotARegularFile);
            }
        }
        for (int k = kBackupGenerations - 2; k >= 0; --k) {
            const QByteArray from = QFile::encodeName(backupName(path, k));
            const QByteArray to = QFile::encodeName(backupName(path, k + 1));
            if (::rename(from.constData(), to.constData()) != 0 && errno != ENOENT) {
                throw writeFailure(backupName(path, k + 1), errno);
            }
        }
        FileReplacement backup(backupName(path, 0), previous, AtLink::Replace, original);
        backup.commit();
    } catch (const Failure& failure) {
        throw Failure::of(Failure::PathFileAccess,
                          texts::backupNotWritten.arg(name, failure.descriptions()));
    }
}

}  // namespace

void commitMemoDatabaseSave(const MemoDatabaseSave& save, bool keepBackup) {
    if (const std::optional<Cause> other = otherThanFileAt(save.path)) {
        throw fileFailure(save.path, *other);
    }
    // The new database first, whole and synced beside the file: a save that cannot go ahead
    // (a database that may not be written, a full disk) leaves no backup behind.
    FileReplacement database(save.path, save.bytes);
    if (keepBackup && save.previous) {
        keepBackups(save.path, database.target(), *save.previous);
    }
    database.commit();
}

QStringList wordedFindings(const std::vector<HandheldFinding>& findings, int sprache) {
    QStringList worded;
    for (const HandheldFinding& f : findings) {
        const QString number = QString::number(f.number);
        switch (f.kind) {
            case HandheldFinding::Kind::TooManyIcons:
                worded << texts::handheldTooManyIcons.pick(sprache).arg(number);
                break;
            case HandheldFinding::Kind::MemoTooLong:
                worded << texts::handheldMemoTooLong.pick(sprache).arg(number);
                break;
            case HandheldFinding::Kind::BadCodeLine:
                worded << texts::handheldBadCodeLine.pick(sprache).arg(number, f.name, f.code);
                break;
            case HandheldFinding::Kind::EqualsAfterList:
                worded << texts::handheldEqualsAfterList.pick(sprache).arg(number, f.name);
                break;
            case HandheldFinding::Kind::SeveralIconMemos:
                worded << texts::handheldSeveralIconMemos.pick(sprache).arg(
                    number, QString::number(f.record));
                break;
            case HandheldFinding::Kind::NoIcons:
                worded << texts::handheldNoIcons.pick(sprache);
                break;
        }
    }
    return worded;
}
