// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <optional>
#include <vector>

// Palm databases written byte by byte for tests, without the program's own writer: a header
// of 78 bytes, the record list, a gap, the AppInfo and SortInfo blocks and the records, laid
// one after the other. `offsets` lets a test write a record list that lies.

namespace palmtest {

inline void put16(QByteArray& out, quint16 v) {
    char raw[2];
    qToBigEndian(v, raw);
    out.append(raw, 2);
}
inline void put32(QByteArray& out, quint32 v) {
    char raw[4];
    qToBigEndian(v, raw);
    out.append(raw, 4);
}
inline quint32 get32(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}
inline quint16 get16(const QByteArray& bytes, qsizetype at) {
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

// Memo Pad's AppInfo block with the given category names (renamed flags 0, the IDs 0, 1,
// 2, ... for the names given, last unique ID 15, pad; reserved, sort order, reserved).
inline QByteArray memoAppInfo(const std::vector<QByteArray>& names = {"Unfiled", "Business",
                                                                      "Personal"}) {
    QByteArray info(2, '\0');
    for (int k = 0; k < 16; ++k) {
        QByteArray name = k < int(names.size()) ? names[std::size_t(k)] : QByteArray();
        info += name.leftJustified(16, '\0', true);
    }
    for (int k = 0; k < 16; ++k) {
        info += char(k < int(names.size()) ? k : 0);
    }
    info += char(15);
    info += '\0';
    info += QByteArray(6, '\0');
    return info;
}

struct Record {
    quint8 attributes = 0;
    quint32 id = 0;
    QByteArray data;
};

struct Database {
    QByteArray name = "MemoDB";
    QByteArray typeCreator = "DATAmemo";
    quint16 attributes = 0x0008;
    quint16 version = 0;
    quint32 created = 0xB5000000;
    quint32 modified = 0xB5100000;
    quint32 backedUp = 0xB5200000;
    quint32 modificationNumber = 41;
    quint32 seed = 0x00A00000;
    quint32 nextList = 0;
    bool hasAppInfo = true;
    QByteArray appInfo = memoAppInfo();
    bool hasSortInfo = false;
    QByteArray sortInfo;
    QByteArray gap = QByteArray(2, '\0');
    std::vector<Record> records;
    // Offsets written in place of the true ones, for records and blocks that lie; empty:
    // the true ones. appInfoAt/sortInfoAt likewise when set.
    std::vector<quint32> offsets;
    std::optional<quint32> appInfoAt;
    std::optional<quint32> sortInfoAt;

    QByteArray bytes() const {
        const quint32 listEnd = 78 + 8 * quint32(records.size());
        quint32 at = listEnd + quint32(gap.size());
        const quint32 appAt = hasAppInfo ? at : 0;
        at += quint32(appInfo.size());
        const quint32 sortAt = hasSortInfo ? at : 0;
        at += hasSortInfo ? quint32(sortInfo.size()) : 0;

        QByteArray out = name.leftJustified(32, '\0', true);
        put16(out, attributes);
        put16(out, version);
        put32(out, created);
        put32(out, modified);
        put32(out, backedUp);
        put32(out, modificationNumber);
        put32(out, appInfoAt.value_or(appAt));
        put32(out, sortInfoAt.value_or(sortAt));
        out += typeCreator;
        put32(out, seed);
        put32(out, nextList);
        put16(out, quint16(records.size()));
        for (std::size_t k = 0; k < records.size(); ++k) {
            put32(out, k < offsets.size() ? offsets[k] : at);
            put32(out, (quint32(records[k].attributes) << 24) | (records[k].id & 0xFFFFFF));
            at += quint32(records[k].data.size());
        }
        out += gap;
        if (hasAppInfo) {
            out += appInfo;
        }
        if (hasSortInfo) {
            out += sortInfo;
        }
        for (const Record& r : records) {
            out += r.data;
        }
        return out;
    }

    // Where record k's data start in bytes().
    quint32 offsetOf(std::size_t k) const { return get32(bytes(), 78 + 8 * qsizetype(k)); }
};

// A memo record: the text and its NUL.
inline Record memo(const QByteArray& text, quint32 id, quint8 attributes = 0) {
    return Record{attributes, id, text + '\0'};
}

// The database of Database's defaults with these records.
inline Database withRecords(std::vector<Record> records) {
    Database db;
    db.records = std::move(records);
    return db;
}

}  // namespace palmtest
