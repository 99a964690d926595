// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The memo database reader and the write into its DATEBK3 memo. Invariants: a refusal is
// Failure 321 and nothing else; whatever parses is written again byte for byte; the list
// read out of it is one the list file could hold; writing a list into it changes that one
// memo (or adds one) and keeps every other record, and reads back as the list written.

#include "../FuzzSupport.h"
#include "core/Failure.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"
#include "support/ListContents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<MemoDatabase> db;
    try {
        db = MemoDatabase::parse(bytes);
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::BadFileFormat, "a database refused oddly");
        fuzz::check(!failure.description.isEmpty() && !failure.descriptionDe.isEmpty(),
                    "a refusal without its reason");
        return 0;
    }
    fuzz::check(db->bytes() == bytes, "a database read and written again differs");

    std::optional<QStringList> entries;
    try {
        entries = iconListOfDatabase(bytes);
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::BadFileFormat, "a memo refused oddly");
    }
    IconList list;
    if (entries) {
        fuzz::check(entries->size() <= IconList::MaxEntries, "more entries than a list holds");
        for (const QString& entry : *entries) {
            fuzz::check(entry.size() <= 4096 && !entry.contains(QLatin1Char('\r')) &&
                            entry.indexOf(QLatin1Char('=')) >= 2,
                        "a memo line that is no entry was taken");
        }
        list.assign(*entries);
    }
    if (!list.isFull()) {
        list.append(QStringLiteral("#aFuzz=0123456789ABCDEF"));
    }

    IconMemoWrite write;
    try {
        write = writeIconMemo(*db, list, 0xC0000000);
    } catch (const Failure& failure) {
        // A memo that cannot be read cannot be written into; a full database takes no more.
        fuzz::check(failure.number == Failure::BadFileFormat, "a write refused oddly");
        return 0;
    }
    const MemoDatabase now = MemoDatabase::parse(write.bytes);
    const std::optional<int> memo = findIconMemo(*db);
    fuzz::check(now.recordCount() == db->recordCount() + (memo ? 0 : 1), "records lost or added");
    for (int k = 0; k < db->recordCount(); ++k) {
        if (memo && k == *memo) {
            fuzz::check(now.record(k).uniqueId == db->record(k).uniqueId, "the memo's ID changed");
            continue;
        }
        fuzz::check(now.record(k).data == db->record(k).data &&
                        now.record(k).attributes == db->record(k).attributes &&
                        now.record(k).uniqueId == db->record(k).uniqueId,
                    "another record changed");
    }
    fuzz::check(now.appInfo() == db->appInfo(), "the AppInfo block changed");
    fuzz::check(now.modificationNumber() == db->modificationNumber() + 1,
                "the modification number did not count up");
    fuzz::check(iconListOfDatabase(write.bytes) == entriesOf(list),
                "the list written reads back differently");
    return 0;
}
