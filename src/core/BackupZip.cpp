// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/BackupZip.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "core/Failure.h"
#include "core/MemoDatabase.h"
#include "core/Texts.h"
#include "core/ZipLibrary.h"

namespace {

Failure zipFailure(const Bilingual& text) {
    return Failure::of(Failure::BadFileFormat, text);
}

// libzip's reason, in its own (English) words, put into the damaged zip's sentence.
Failure damaged(const char* reason) {
    const QString why = QString::fromUtf8(reason);
    return zipFailure(texts::zipDamaged.arg(why));
}

Failure damaged(zip_error_t* error) {
    const Failure failure = damaged(zipLibrary().zip_error_strerror(error));
    zipLibrary().zip_error_fini(error);
    return failure;
}

struct ArchiveDiscard {
    void operator()(zip_t* archive) const { zipLibrary().zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveDiscard>;

struct SourceFree {
    void operator()(zip_source_t* source) const { zipLibrary().zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

struct FileClose {
    void operator()(zip_file_t* file) const { zipLibrary().zip_fclose(file); }
};
using EntryFile = std::unique_ptr<zip_file_t, FileClose>;

// A buffer source over `bytes`, which must outlive it. A source that is written to holds a
// copy of its own: libzip 1.7, writing the new archive, keeps the unchanged start of the old
// buffer and later frees it as its own, which must then be memory it may free.
Source bufferSource(const QByteArray& bytes, bool written = false) {
    zip_error_t error;
    zipLibrary().zip_error_init(&error);
    const void* data = bytes.isEmpty() ? nullptr : bytes.constData();
    if (written && data != nullptr) {
        void* copy = std::malloc(static_cast<std::size_t>(bytes.size()));
        if (copy == nullptr) {
            throw Failure::of(Failure::OutOfMemory);
        }
        std::memcpy(copy, bytes.constData(), static_cast<std::size_t>(bytes.size()));
        data = copy;
    }
    zip_source_t* source = zipLibrary().zip_source_buffer_create(
        data, static_cast<zip_uint64_t>(bytes.size()), written && data != nullptr ? 1 : 0, &error);
    if (source == nullptr) {
        throw damaged(&error);
    }
    zipLibrary().zip_error_fini(&error);
    return Source(source);
}

// The archive of `source`; the source stays the caller's as well (its reference is kept).
Archive openArchive(zip_source_t* source, int flags) {
    zip_error_t error;
    zipLibrary().zip_error_init(&error);
    zipLibrary().zip_source_keep(source);
    zip_t* archive = zipLibrary().zip_open_from_source(source, flags, &error);
    if (archive == nullptr) {
        zipLibrary().zip_source_free(source);  // the reference kept for the archive
        throw damaged(&error);
    }
    zipLibrary().zip_error_fini(&error);
    return Archive(archive);
}

zip_stat_t statOf(zip_t* archive, zip_uint64_t index) {
    zip_stat_t stat;
    zipLibrary().zip_stat_init(&stat);
    if (zipLibrary().zip_stat_index(archive, index, 0, &stat) != 0) {
        throw damaged(zipLibrary().zip_strerror(archive));
    }
    return stat;
}

// Up to `limit` bytes of the entry unpacked; all of them checks the entry's CRC.
QByteArray readEntry(zip_t* archive, zip_uint64_t index, qint64 limit, zip_flags_t flags = 0) {
    EntryFile file(zipLibrary().zip_fopen_index(archive, index, flags));
    if (!file) {
        throw damaged(zipLibrary().zip_strerror(archive));
    }
    QByteArray bytes;
    char chunk[65536];
    while (bytes.size() < limit) {
        const zip_int64_t n = zipLibrary().zip_fread(
            file.get(), chunk,
            static_cast<zip_uint64_t>(std::min<qint64>(sizeof chunk, limit - bytes.size())));
        if (n < 0) {
            throw damaged(zipLibrary().zip_file_strerror(file.get()));
        }
        if (n == 0) {
            break;
        }
        bytes.append(chunk, static_cast<qsizetype>(n));
    }
    return bytes;
}

QString nameOf(const zip_stat_t& stat) {
    return (stat.valid & ZIP_STAT_NAME) && stat.name != nullptr ? QString::fromUtf8(stat.name)
                                                                : QString();
}

// The new bytes of a buffer source that an archive was written to.
QByteArray bytesOf(zip_source_t* source) {
    zip_stat_t stat;
    zipLibrary().zip_stat_init(&stat);
    if (zipLibrary().zip_source_stat(source, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > static_cast<zip_uint64_t>(2 * MaxBackupZipBytes)) {
        throw damaged(zipLibrary().zip_error_strerror(zipLibrary().zip_source_error(source)));
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    if (zipLibrary().zip_source_open(source) != 0) {
        throw damaged(zipLibrary().zip_error_strerror(zipLibrary().zip_source_error(source)));
    }
    const zip_int64_t n = zipLibrary().zip_source_read(source, bytes.data(), stat.size);
    zipLibrary().zip_source_close(source);
    if (n < 0 || static_cast<zip_uint64_t>(n) != stat.size) {
        throw damaged(zipLibrary().zip_error_strerror(zipLibrary().zip_source_error(source)));
    }
    return bytes;
}

// Writes the archive into its source, whose new bytes are given.
QByteArray closeInto(Archive archive, zip_source_t* source) {
    if (zipLibrary().zip_close(archive.get()) != 0) {
        throw damaged(zipLibrary().zip_strerror(archive.get()));  // discarded by its owner
    }
    archive.release();  // closed and freed by zip_close
    return bytesOf(source);
}

// Adds the database as a buffer source of the archive (freed by it) at `index`, or as a new
// entry named `name` when there is no index, deflated.
void putDatabase(zip_t* archive, std::optional<zip_uint64_t> index, const QString& name,
                 const QByteArray& database) {
    zip_source_t* data = zipLibrary().zip_source_buffer(
        archive, database.constData(), static_cast<zip_uint64_t>(database.size()), 0);
    if (data == nullptr) {
        throw damaged(zipLibrary().zip_strerror(archive));
    }
    zip_int64_t at = 0;
    if (index) {
        at = zipLibrary().zip_file_replace(archive, *index, data, 0) == 0
                 ? static_cast<zip_int64_t>(*index)
                 : -1;
    } else {
        at = zipLibrary().zip_file_add(archive, name.toUtf8().constData(), data, ZIP_FL_ENC_UTF_8);
    }
    if (at < 0) {
        zipLibrary().zip_source_free(data);
        throw damaged(zipLibrary().zip_strerror(archive));
    }
    if (zipLibrary().zip_set_file_compression(archive, static_cast<zip_uint64_t>(at),
                                              ZIP_CM_DEFLATE, 0) != 0) {
        throw damaged(zipLibrary().zip_strerror(archive));
    }
}

}  // namespace

bool hasZipSignature(QByteArrayView head) {
    return head.startsWith(QByteArrayView("PK\x03\x04", 4)) ||
           head.startsWith(QByteArrayView("PK\x05\x06", 4));
}

std::optional<ZipMemoDatabase> memoDatabaseInZip(const QByteArray& zip) {
    const Source source = bufferSource(zip);
    const Archive archive = openArchive(source.get(), ZIP_RDONLY);
    const zip_int64_t count = zipLibrary().zip_get_num_entries(archive.get(), 0);
    // Every entry is looked at before one is chosen: an encrypted one could be the database.
    std::optional<zip_uint64_t> named;
    std::optional<zip_uint64_t> otherName;
    std::optional<zip_uint64_t> first;
    for (zip_int64_t k = 0; k < count; ++k) {
        const auto index = static_cast<zip_uint64_t>(k);
        const zip_stat_t stat = statOf(archive.get(), index);
        const QString name = nameOf(stat);
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            throw zipFailure(texts::zipEncryptedEntry.arg(name));
        }
        if (!claimsMemoDatabase(readEntry(archive.get(), index, MemoDatabase::HeaderSize))) {
            continue;
        }
        if (name == QLatin1String("MemoDB.pdb") && !named) {
            named = index;
        } else if (name == QLatin1String("MemosDB-PMem.pdb") && !otherName) {
            otherName = index;
        } else if (!first) {
            first = index;
        }
    }
    const std::optional<zip_uint64_t> chosen = named ? named : otherName ? otherName : first;
    if (!chosen) {
        return std::nullopt;
    }
    const zip_stat_t stat = statOf(archive.get(), *chosen);
    ZipMemoDatabase found;
    found.entryName = nameOf(stat);
    found.index = *chosen;
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > static_cast<zip_uint64_t>(MaxBackupZipBytes)) {
        const QString limit = QString::number(MaxBackupZipBytes / (1024 * 1024));
        throw zipFailure(texts::zipEntryTooLarge.arg(found.entryName, limit));
    }
    // One byte more than the entry claims: an entry that unpacks longer is damaged too.
    found.bytes = readEntry(archive.get(), *chosen, static_cast<qint64>(stat.size) + 1);
    if (static_cast<zip_uint64_t>(found.bytes.size()) != stat.size) {
        zip_error_t error;
        zipLibrary().zip_error_init_with_code(&error, ZIP_ER_INCONS);
        throw damaged(&error);
    }
    return found;
}

namespace {

// What a write must keep of an entry: its header's fields and its compressed bytes.
struct KeptEntry {
    QByteArray name, raw;
    zip_uint32_t crc = 0;
    zip_uint64_t size = 0, compSize = 0;
    zip_uint16_t method = 0;
    time_t mtime = 0;
    bool operator==(const KeptEntry&) const = default;
};

// Every entry of the zip but `skipped`, as kept; an entry that cannot be read is damage.
std::vector<KeptEntry> keptEntries(const QByteArray& zip, std::optional<quint64> skipped) {
    const Source source = bufferSource(zip);
    const Archive archive = openArchive(source.get(), ZIP_RDONLY);
    std::vector<KeptEntry> kept;
    for (zip_int64_t k = 0; k < zipLibrary().zip_get_num_entries(archive.get(), 0); ++k) {
        const auto index = static_cast<zip_uint64_t>(k);
        if (skipped && index == *skipped) {
            continue;
        }
        const zip_stat_t stat = statOf(archive.get(), index);
        KeptEntry e{nameOf(stat).toUtf8(), {},        stat.crc, stat.size, stat.comp_size,
                    stat.comp_method,      stat.mtime};
        if (stat.comp_size > static_cast<zip_uint64_t>(MaxBackupZipBytes)) {
            throw damaged("entry larger than its zip");
        }
        e.raw =
            readEntry(archive.get(), index, static_cast<qint64>(stat.comp_size), ZIP_FL_COMPRESSED);
        kept.push_back(std::move(e));
    }
    return kept;
}

}  // namespace

QByteArray zipWithEntryReplaced(const QByteArray& zip, quint64 index, const QByteArray& database) {
    const std::vector<KeptEntry> before = keptEntries(zip, index);
    const Source source = bufferSource(zip, true);
    Archive archive = openArchive(source.get(), 0);
    putDatabase(archive.get(), index, QString(), database);
    QByteArray written = closeInto(std::move(archive), source.get());
    // Entries whose data overlap (a damaged or crafted zip) are not kept by the rewrite: the
    // new zip is taken only when every other entry reads back as it was.
    if (keptEntries(written, index) != before) {
        zip_error_t error;
        zipLibrary().zip_error_init_with_code(&error, ZIP_ER_INCONS);
        throw damaged(&error);
    }
    return written;
}

QByteArray newZipWith(const QString& entryName, const QByteArray& database) {
    const Source source = bufferSource(QByteArray());
    Archive archive = openArchive(source.get(), ZIP_CREATE | ZIP_TRUNCATE);
    putDatabase(archive.get(), std::nullopt, entryName, database);
    return closeInto(std::move(archive), source.get());
}
