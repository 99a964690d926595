// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The backup zip reader and the write of a memo database back into the zip. Invariants: a
// refusal is Failure 321 with its reason in both languages and nothing else; the database
// found claims to be one; writing the list into it gives a zip in which the same entry holds
// the database written, and every other entry keeps its name, CRC, sizes, method, time,
// comment and compressed bytes, the archive its comment.

#include <zip.h>

#include "../FuzzSupport.h"
#include "core/BackupZip.h"
#include "core/Failure.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"

namespace {

struct Entry {
    QByteArray name, comment, raw;
    zip_uint32_t crc = 0;
    zip_uint64_t size = 0, compSize = 0;
    zip_uint16_t method = 0;
    time_t mtime = 0;
    bool operator==(const Entry&) const = default;
};

struct Read {
    std::vector<Entry> entries;
    QByteArray comment;
};

// What libzip reads of every entry, the compressed bytes too; nothing when it cannot.
std::optional<Read> readZip(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    zip_error_fini(&error);
    if (archive == nullptr) {
        zip_source_free(source);
        return std::nullopt;
    }
    Read read;
    int length = 0;
    const char* comment = zip_get_archive_comment(archive, &length, 0);
    read.comment = QByteArray(comment, length);
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t k = 0; k < count; ++k) {
        zip_stat_t stat;
        Entry e;
        if (zip_stat_index(archive, k, 0, &stat) == 0) {
            e.name = stat.name;
            e.crc = stat.crc;
            e.size = stat.size;
            e.compSize = stat.comp_size;
            e.method = stat.comp_method;
            e.mtime = stat.mtime;
            zip_uint32_t n = 0;
            const char* c = zip_file_get_comment(archive, k, &n, 0);
            e.comment = QByteArray(c, n);
            if (stat.comp_size <= 1 << 20) {
                if (zip_file_t* file = zip_fopen_index(archive, k, ZIP_FL_COMPRESSED)) {
                    e.raw.resize(stat.comp_size);
                    const zip_int64_t got = zip_fread(file, e.raw.data(), stat.comp_size);
                    e.raw.resize(std::max<zip_int64_t>(got, 0));
                    zip_fclose(file);
                }
            }
        }
        read.entries.push_back(e);
    }
    zip_discard(archive);
    return read;
}

void checkRefusal(const Failure& failure) {
    fuzz::check(failure.number == Failure::BadFileFormat, "a zip refused oddly");
    fuzz::check(!failure.description.isEmpty() && !failure.descriptionDe.isEmpty(),
                "a refusal without its reason");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray zip(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<ZipMemoDatabase> found;
    try {
        found = memoDatabaseInZip(zip);
    } catch (const Failure& failure) {
        checkRefusal(failure);
        return 0;
    }
    if (!found) {
        return 0;
    }
    fuzz::check(claimsMemoDatabase(found->bytes), "an entry taken that is no memo database");
    std::optional<MemoDatabase> db;
    IconMemoWrite write;
    try {
        db = MemoDatabase::parse(found->bytes);
        IconList list;
        list.append(QStringLiteral("#aFuzz=0123456789ABCDEF"));
        write = writeIconMemo(*db, list, 0xC0000000);
    } catch (const Failure& failure) {
        checkRefusal(failure);
        return 0;
    }
    QByteArray written;
    try {
        written = zipWithEntryReplaced(zip, found->index, write.bytes);
    } catch (const Failure& failure) {
        checkRefusal(failure);
        return 0;
    }
    std::optional<ZipMemoDatabase> again;
    try {
        again = memoDatabaseInZip(written);
    } catch (const Failure&) {
        fuzz::check(false, "the zip written cannot be read again");
    }
    fuzz::check(again && again->index == found->index && again->entryName == found->entryName,
                "the database moved to another entry");
    fuzz::check(again->bytes == write.bytes, "the entry does not hold the database written");
    const std::optional<Read> before = readZip(zip);
    const std::optional<Read> after = readZip(written);
    fuzz::check(before && after, "libzip reads one of the zips no longer");
    fuzz::check(after->comment == before->comment, "the archive's comment changed");
    fuzz::check(after->entries.size() == before->entries.size(), "entries lost or added");
    for (std::size_t k = 0; k < before->entries.size(); ++k) {
        if (k != found->index) {
            fuzz::check(after->entries[k] == before->entries[k], "another entry changed");
        }
    }
    return 0;
}
