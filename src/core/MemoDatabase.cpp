// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MemoDatabase.h"

#include <QtEndian>
#include <set>

#include "core/Failure.h"
#include "core/Texts.h"

namespace {

// Places in the header.
constexpr qsizetype kNameSize = 32;
constexpr qsizetype kAttributes = 32;
constexpr qsizetype kCreationDate = 36;
constexpr qsizetype kModificationDate = 40;
constexpr qsizetype kModificationNumber = 48;
constexpr qsizetype kAppInfoOffset = 52;
constexpr qsizetype kSortInfoOffset = 56;
constexpr qsizetype kType = 60;
constexpr qsizetype kUniqueIdSeed = 68;
constexpr qsizetype kNextRecordList = 72;
constexpr qsizetype kRecordCount = 76;

constexpr quint16 kResourceDatabase = 0x0001;
constexpr quint16 kBackupOnSync = 0x0008;
// Seconds from 1904-01-01 to 1970-01-01.
constexpr qint64 kPalmEpoch = 2082844800;

quint32 read32(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.data() + at);
}
quint16 read16(QByteArrayView bytes, qsizetype at) {
    return qFromBigEndian<quint16>(bytes.data() + at);
}
void put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToBigEndian(value, bytes.data() + at);
}
void put16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToBigEndian(value, bytes.data() + at);
}
void append32(QByteArray& bytes, quint32 value) {
    char raw[4];
    qToBigEndian(value, raw);
    bytes.append(raw, 4);
}

[[noreturn]] void refuse(const Bilingual& reason) {
    throw Failure::of(Failure::BadFileFormat, texts::notAPalmDatabase.arg(reason));
}

// One block of the file as the record list and the header place it.
struct Block {
    Bilingual name;        // "the AppInfo block", "record 3"
    Bilingual nameBefore;  // as the block before another one: "the AppInfo block"
    quint32 offset = 0;
};

// Each block must start within the file and no earlier than the one before it, the first
// no earlier than the end of the record list: every block then runs up to the next one.
void checkOrder(const std::vector<Block>& blocks, qsizetype listEnd, qsizetype size) {
    Bilingual before = texts::pdbRecordList;
    qsizetype previous = listEnd;
    for (const Block& block : blocks) {
        const QString at = QString::number(block.offset);
        if (block.offset > size) {
            refuse(texts::pdbBlockOutside.arg(block.name, at, QString::number(size)));
        }
        if (block.offset < previous) {
            const QString prev = QString::number(previous);
            refuse(texts::pdbBlockOverlaps.arg(block.name, at, before, prev));
        }
        previous = block.offset;
        before = block.nameBefore;
    }
}

}  // namespace

bool claimsMemoDatabase(QByteArrayView bytes) {
    if (bytes.size() < kType + 8) {
        return false;
    }
    const QByteArrayView typeCreator = bytes.sliced(kType, 8);
    return typeCreator == QByteArrayView("DATAmemo") || typeCreator == QByteArrayView("DATAPMem");
}

quint32 palmTime(const QDateTime& time) {
    // The handheld keeps its clock in local time, with no time zone.
    return static_cast<quint32>(time.toSecsSinceEpoch() + time.offsetFromUtc() + kPalmEpoch);
}

MemoDatabase MemoDatabase::parse(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    if (size < HeaderSize) {
        refuse(texts::pdbHeaderShort);
    }
    if (!bytes.first(kNameSize).contains('\0')) {
        refuse(texts::pdbNameUnended);
    }
    if (read16(bytes, kAttributes) & kResourceDatabase) {
        refuse(texts::pdbResourceDatabase);
    }
    if (read32(bytes, kNextRecordList) != 0) {
        refuse(texts::pdbChainedList);
    }
    const int count = read16(bytes, kRecordCount);
    const qsizetype listEnd = HeaderSize + ListEntrySize * count;
    if (listEnd > size) {
        refuse(texts::pdbListPastEnd.arg(QString::number(count)));
    }

    MemoDatabase db;
    db.header_ = bytes.first(HeaderSize).toByteArray();
    std::vector<Block> blocks;
    const quint32 appInfo = read32(bytes, kAppInfoOffset);
    const quint32 sortInfo = read32(bytes, kSortInfoOffset);
    if (appInfo != 0) {
        blocks.push_back({texts::pdbAppInfo, texts::pdbAppInfoBefore, appInfo});
    }
    if (sortInfo != 0) {
        blocks.push_back({texts::pdbSortInfo, texts::pdbSortInfoBefore, sortInfo});
    }
    db.records_.resize(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const qsizetype entry = HeaderSize + ListEntrySize * k;
        const Bilingual name = texts::pdbRecord.arg(QString::number(k + 1));
        blocks.push_back({name, name, read32(bytes, entry)});
        PalmRecord& record = db.records_[static_cast<std::size_t>(k)];
        record.attributes = static_cast<quint8>(bytes[entry + 4]);
        record.uniqueId = read32(bytes, entry + 4) & MaxUniqueId;
    }
    checkOrder(blocks, listEnd, size);

    // Each block runs to the start of the next one; the last to the end of the file.
    const auto end = [&](std::size_t b) {
        return b + 1 < blocks.size() ? qsizetype(blocks[b + 1].offset) : size;
    };
    const qsizetype firstBlock = blocks.empty() ? size : blocks.front().offset;
    db.gap_ = bytes.sliced(listEnd, firstBlock - listEnd).toByteArray();
    std::size_t b = 0;
    if (appInfo != 0) {
        db.hasAppInfo_ = true;
        db.appInfo_ = bytes.sliced(appInfo, end(b) - appInfo).toByteArray();
        ++b;
    }
    if (sortInfo != 0) {
        db.hasSortInfo_ = true;
        db.sortInfo_ = bytes.sliced(sortInfo, end(b) - sortInfo).toByteArray();
        ++b;
    }
    for (PalmRecord& record : db.records_) {
        const qsizetype start = blocks[b].offset;
        record.data = bytes.sliced(start, end(b) - start).toByteArray();
        ++b;
    }
    return db;
}

MemoDatabase MemoDatabase::create(quint32 now) {
    MemoDatabase db;
    db.header_ = QByteArray(HeaderSize, '\0');
    db.header_.replace(0, 6, "MemoDB");
    put16(db.header_, kAttributes, kBackupOnSync);  // as the handheld's own MemoDB
    put32(db.header_, kCreationDate, now);
    put32(db.header_, kModificationDate, now);
    db.header_.replace(kType, 8, "DATAmemo");
    put32(db.header_, kUniqueIdSeed, 1);
    db.gap_ = QByteArray(2, '\0');

    // The standard category block: renamed flags, 16 names of 16 bytes, their 16 IDs, the
    // last ID handed out and a pad byte; then Memo Pad's own part: two reserved words with
    // the sort order (0: as the user arranged them) in the second.
    QByteArray info(2, '\0');
    const char* const names[] = {"Unfiled", "Business", "Personal"};
    for (int k = 0; k < 16; ++k) {
        QByteArray name(16, '\0');
        if (k < 3) {
            name.replace(0, qstrlen(names[k]), names[k]);
        }
        info += name;
    }
    for (int k = 0; k < 16; ++k) {
        info += char(k < 3 ? k : 0);
    }
    info += char(15);
    info += '\0';
    info += QByteArray(4, '\0');  // reserved
    info += '\0';                 // sort order
    info += '\0';                 // reserved
    db.appInfo_ = info;
    db.hasAppInfo_ = true;
    return db;
}

void MemoDatabase::replaceRecordData(int k, const QByteArray& data) {
    PalmRecord& record = records_[static_cast<std::size_t>(k)];
    record.data = data;
    record.attributes |= Dirty;
}

int MemoDatabase::addRecord(const QByteArray& data) {
    if (recordCount() == MaxRecords) {
        throw Failure::of(Failure::BadFileFormat, texts::pdbFull);
    }
    std::set<quint32> used;
    for (const PalmRecord& record : records_) {
        used.insert(record.uniqueId);
    }
    const quint32 seed = read32(header_, kUniqueIdSeed);
    quint32 id = std::max<quint32>(seed, 1);
    while (id <= MaxUniqueId && used.count(id) != 0) {
        ++id;
    }
    if (id > MaxUniqueId) {
        // A seed at the end of the 24 bits: the first free ID from the start. Fewer than
        // 65536 records leave one free.
        id = 1;
        while (used.count(id) != 0) {
            ++id;
        }
    }
    put32(header_, kUniqueIdSeed, id + 1);
    records_.push_back(PalmRecord{Dirty, id, data});
    return recordCount() - 1;
}

void MemoDatabase::markModified(quint32 now) {
    put32(header_, kModificationDate, now);
    put32(header_, kModificationNumber, modificationNumber() + 1);
}

quint32 MemoDatabase::modificationDate() const {
    return read32(header_, kModificationDate);
}

quint32 MemoDatabase::modificationNumber() const {
    return read32(header_, kModificationNumber);
}

quint32 MemoDatabase::uniqueIdSeed() const {
    return read32(header_, kUniqueIdSeed);
}

QByteArray MemoDatabase::bytes() const {
    QByteArray header = header_;
    const qsizetype listEnd = HeaderSize + ListEntrySize * recordCount();
    quint32 offset = static_cast<quint32>(listEnd + gap_.size());
    put32(header, kAppInfoOffset, hasAppInfo_ ? offset : 0);
    offset += static_cast<quint32>(appInfo_.size());
    put32(header, kSortInfoOffset, hasSortInfo_ ? offset : 0);
    offset += static_cast<quint32>(sortInfo_.size());
    put16(header, kRecordCount, static_cast<quint16>(recordCount()));

    QByteArray out = header;
    qsizetype total = offset;  // where the records' data start
    for (const PalmRecord& record : records_) {
        total += record.data.size();
    }
    out.reserve(total);
    for (const PalmRecord& record : records_) {
        append32(out, offset);
        append32(out, (quint32(record.attributes) << 24) | (record.uniqueId & MaxUniqueId));
        offset += static_cast<quint32>(record.data.size());
    }
    out += gap_;
    out += appInfo_;
    out += sortInfo_;
    for (const PalmRecord& record : records_) {
        out += record.data;
    }
    return out;
}
