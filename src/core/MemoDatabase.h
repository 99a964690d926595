// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QtGlobal>
#include <vector>

// A Palm database of records (a .pdb file) as the memo programs keep it: the 78-byte header,
// the record list (offset, attributes and unique ID of every record), the AppInfo and SortInfo
// blocks and the records' data, all numbers big-endian. Every block ends where the next one
// starts, so a database read and written again gives the same bytes; a change to one record
// or the addition of one keeps every other byte of the user's database.

// Whether the bytes claim to be a memo database: type "DATA" and creator "memo" (Memo Pad's
// MemoDB) or "PMem" (the later Memos' MemosDB-PMem, with the same records) at byte 60.
bool claimsMemoDatabase(QByteArrayView bytes);

// A Palm date: seconds since 1904-01-01 in the handheld's local time.
quint32 palmTime(const QDateTime& time);

struct PalmRecord {
    quint8 attributes = 0;
    quint32 uniqueId = 0;  // 24 bits
    QByteArray data;
};

class MemoDatabase {
public:
    static constexpr qsizetype HeaderSize = 78;
    static constexpr qsizetype ListEntrySize = 8;
    // Record attributes. With Deleted set, the bit 0x08 says "archived"; without it, the low
    // four bits are the category (0 Unfiled).
    static constexpr quint8 Deleted = 0x80;
    static constexpr quint8 Dirty = 0x40;
    static constexpr quint8 Busy = 0x20;
    static constexpr quint8 Secret = 0x10;
    static constexpr quint8 CategoryMask = 0x0F;
    static constexpr quint32 MaxUniqueId = 0xFFFFFF;
    static constexpr int MaxRecords = 0xFFFF;

    // Reads the bytes of a database. Throws Failure 321, naming what is wrong, for a header
    // shorter than 78 bytes, a name without its NUL, a resource database, a chained record
    // list, and a record list, AppInfo, SortInfo or record that lies outside the file, starts
    // inside the block before it or before the end of the record list.
    static MemoDatabase parse(QByteArrayView bytes);

    // A new, empty memo database "MemoDB" with the standard categories Unfiled, Business and
    // Personal, created and modified at `now`.
    static MemoDatabase create(quint32 now);

    int recordCount() const { return static_cast<int>(records_.size()); }
    const PalmRecord& record(int k) const { return records_[static_cast<std::size_t>(k)]; }
    const QByteArray& header() const { return header_; }
    const QByteArray& appInfo() const { return appInfo_; }

    // Record k gets these data and is marked dirty, so that the next sync takes it.
    void replaceRecordData(int k, const QByteArray& data);
    // Adds a record at the end, in the category Unfiled, marked dirty, with a fresh unique ID:
    // the first one from the header's seed on that no record uses; the seed becomes the ID
    // plus one. Returns its place. Throws Failure 321 when the database holds MaxRecords.
    int addRecord(const QByteArray& data);
    // Sets the modification date and counts the modification number up by one.
    void markModified(quint32 now);

    quint32 modificationDate() const;
    quint32 modificationNumber() const;
    quint32 uniqueIdSeed() const;

    // The database's bytes, every block after the one before it.
    QByteArray bytes() const;

private:
    QByteArray header_;  // 78 bytes; offsets and the record count are set anew by bytes()
    QByteArray gap_;     // between the record list and the first block: two zero bytes usually
    QByteArray appInfo_;
    bool hasAppInfo_ = false;
    QByteArray sortInfo_;
    bool hasSortInfo_ = false;
    std::vector<PalmRecord> records_;
};
