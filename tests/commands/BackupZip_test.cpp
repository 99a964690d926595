// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Backup zips that hold a memo database: which entry is the database, opening one in the
// editor (its title, the dialogs' filters), saving back with every other entry read back
// through libzip unchanged, the backup, the refusals with nothing written, and `convert`
// into and out of a zip. The zips are made here with libzip and then patched as bytes.

#include <gtest/gtest.h>
#include <zip.h>

#include <QFile>

#include "commands/Convert.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "commands/MemoDatabaseFile.h"
#include "commands/OutsideFiles.h"
#include "core/BackupZip.h"
#include "core/Failure.h"
#include "core/MemoDatabase.h"
#include "core/Texts.h"
#include "support/CoreTestApp.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

using palmtest::memo;
using palmtest::withRecords;

QByteArray memoDb(int icons = 3) {
    return withRecords({memo("Einkaufen", 0x00A00001), memo(iconMemoOf(icons), 0x00A00002)})
        .bytes();
}

struct ZipEntry {
    ZipEntry(QByteArray n, QByteArray d, bool deflated = true, QByteArray c = {},
             time_t t = 1000000000)
        : name(std::move(n)),
          data(std::move(d)),
          deflate(deflated),
          comment(std::move(c)),
          mtime(t) {}
    QByteArray name;
    QByteArray data;
    bool deflate;
    QByteArray comment;
    time_t mtime;
};

// A zip of `entries` in this order, made by libzip in memory; the first entry carries an
// extra field of its own (0xCAFE) in both headers.
QByteArray makeZip(const std::vector<ZipEntry>& entries, const QByteArray& archiveComment = {}) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(source);
    zip_t* archive = zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr);
    for (const ZipEntry& e : entries) {
        zip_source_t* data = zip_source_buffer(archive, e.data.constData(), e.data.size(), 0);
        const zip_int64_t at = zip_file_add(archive, e.name.constData(), data, 0);
        EXPECT_GE(at, 0);
        zip_set_file_compression(archive, at, e.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        zip_file_set_mtime(archive, at, e.mtime, 0);
        if (!e.comment.isEmpty()) {
            zip_file_set_comment(archive, at, e.comment.constData(), e.comment.size(), 0);
        }
        if (at == 0) {
            const char extra[] = "zof!";
            zip_file_extra_field_set(archive, 0, 0xCAFE, ZIP_EXTRA_FIELD_NEW,
                                     reinterpret_cast<const zip_uint8_t*>(extra), 4,
                                     ZIP_FL_CENTRAL | ZIP_FL_LOCAL);
        }
    }
    if (!archiveComment.isEmpty()) {
        zip_set_archive_comment(archive, archiveComment.constData(), archiveComment.size());
    }
    EXPECT_EQ(zip_close(archive), 0);
    zip_stat_t stat;
    zip_source_stat(source, &stat);
    QByteArray bytes(stat.size, '\0');
    zip_source_open(source);
    zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    zip_source_free(source);
    return bytes;
}

// An entry as libzip reads it back: what a save must keep of every other entry.
struct EntryAsRead {
    QByteArray name;
    QByteArray raw;  // the compressed data
    zip_uint32_t crc = 0;
    zip_uint64_t size = 0, compSize = 0;
    zip_uint16_t method = 0;
    time_t mtime = 0;
    QByteArray comment, centralExtra, localExtra;
    zip_uint32_t attributes = 0;
    QByteArray data;  // unpacked
    bool operator==(const EntryAsRead&) const = default;
};

struct ZipAsRead {
    std::vector<EntryAsRead> entries;
    QByteArray comment;
};

QByteArray extraOf(zip_t* archive, zip_uint64_t k, zip_flags_t where) {
    zip_uint16_t length = 0;
    const zip_uint8_t* data = zip_file_extra_field_get_by_id(archive, k, 0xCAFE, 0, &length, where);
    return data ? QByteArray(reinterpret_cast<const char*>(data), length) : QByteArray();
}

QByteArray readAll(zip_t* archive, zip_uint64_t k, zip_flags_t flags, zip_uint64_t size) {
    zip_file_t* file = zip_fopen_index(archive, k, flags);
    EXPECT_NE(file, nullptr);
    QByteArray bytes(size, '\0');
    EXPECT_EQ(zip_fread(file, bytes.data(), size), static_cast<zip_int64_t>(size));
    zip_fclose(file);
    return bytes;
}

ZipAsRead readZip(const QByteArray& bytes) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, &error);
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    ZipAsRead read;
    if (archive == nullptr) {
        ADD_FAILURE() << zip_error_strerror(&error);
        return read;
    }
    int length = 0;
    const char* comment = zip_get_archive_comment(archive, &length, 0);
    read.comment = QByteArray(comment, length);
    for (zip_int64_t k = 0; k < zip_get_num_entries(archive, 0); ++k) {
        zip_stat_t stat;
        zip_stat_index(archive, k, 0, &stat);
        EntryAsRead e;
        e.name = stat.name;
        e.crc = stat.crc;
        e.size = stat.size;
        e.compSize = stat.comp_size;
        e.method = stat.comp_method;
        e.mtime = stat.mtime;
        zip_uint32_t commentLength = 0;
        const char* c = zip_file_get_comment(archive, k, &commentLength, 0);
        e.comment = QByteArray(c, commentLength);
        e.centralExtra = extraOf(archive, k, ZIP_FL_CENTRAL);
        e.localExtra = extraOf(archive, k, ZIP_FL_LOCAL);
        zip_uint8_t system = 0;
        zip_file_get_external_attributes(archive, k, 0, &system, &e.attributes);
        e.raw = readAll(archive, k, ZIP_FL_COMPRESSED, stat.comp_size);
        e.data = readAll(archive, k, 0, stat.size);
        read.entries.push_back(e);
    }
    zip_discard(archive);
    return read;
}

// The user's backup: a deflated and a stored database around the memo database, comments.
std::vector<ZipEntry> backupEntries() {
    return {{"AddressDB.pdb", QByteArray(3000, 'a') + "addr", true, "Adressen"},
            {"MemoDB.pdb", memoDb(), true, {}, 1100000000},
            {"Saved Preferences.prc", "prefs, stored", false, {}},
            {"ToDoDB.pdb", QByteArray(500, 't'), true, {}, 1200000000}};
}

class BackupZip : public EditorInFolder {
protected:
    void open(const QString& path, std::optional<int> click = 1) {
        platform.fileChoices.push_back(path);
        platform.browserClicks.push_back(click);
        ::openList(editor);
    }
    bool save(const QString& path) {
        platform.fileChoices.push_back(path);
        return saveList(editor);
    }
};

TEST(BackupZipEntry, TheMemoDatabaseIsFoundByHeaderPreferringItsNames) {
    const QByteArray memo = memoDb();
    const struct {
        const char* what;
        std::vector<QByteArray> names;  // memo databases all but "note"
        const char* chosen;
    } cases[] = {
        {"MemoDB.pdb first", {"A.pdb", "MemosDB-PMem.pdb", "MemoDB.pdb"}, "MemoDB.pdb"},
        {"then MemosDB-PMem.pdb", {"A.pdb", "MemosDB-PMem.pdb"}, "MemosDB-PMem.pdb"},
        {"then the first by header", {"note", "B.pdb", "A.pdb"}, "B.pdb"},
        {"a folder's MemoDB.pdb is another name",
         {"x/MemoDB.pdb", "MemosDB-PMem.pdb"},
         "MemosDB-PMem.pdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ZipEntry> entries;
        for (const QByteArray& name : c.names) {
            entries.push_back({name, name == "note" ? QByteArray("DATEBK3\n") : memo + name});
        }
        const std::optional<ZipMemoDatabase> found = memoDatabaseInZip(makeZip(entries));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->entryName, QString::fromLatin1(c.chosen));
        EXPECT_EQ(found->bytes, memo + c.chosen);
    }
    // A MemoDB.pdb whose header says otherwise is not taken; none at all is no database.
    EXPECT_EQ(memoDatabaseInZip(makeZip({{"MemoDB.pdb", "hello"}, {"Z.pdb", memo}}))->entryName,
              QStringLiteral("Z.pdb"));
    EXPECT_FALSE(memoDatabaseInZip(makeZip({{"MemoDB.pdb", "hello"}})));
    EXPECT_FALSE(memoDatabaseInZip(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0')));
}

TEST_F(BackupZip, OpensFromTheDialogAndOutsideWithTheEntryInTheTitle) {
    const QString path = write(QStringLiteral("backup.zip"), makeZip(backupEntries()));
    open(path);
    EXPECT_TRUE(platform.boxes.empty()) << platform.boxTexts().join('|').toStdString();
    EXPECT_EQ(entriesOf(editor.zeilen), (QStringList{iconEntry(1), iconEntry(2), iconEntry(3)}));
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - backup.zip: MemoDB.pdb"));
    // The German filter in the open dialog, after the memo database's.
    EXPECT_TRUE(platform.dialogs.back().settings.filter.endsWith(
        QStringLiteral("|Palm-Memodatenbank (*.pdb)|*.pdb|ZIP-Sicherung (*.zip)|*.zip")));

    // Any name: the signature tells. From the command line or a drop, as from the dialog.
    const QString other =
        write(QStringLiteral("Sicherung.dat"), makeZip({{"MemosDB-PMem.pdb", memoDb(5)}}));
    openFileFromOutside(editor, other);
    EXPECT_EQ(editor.zeilen.count(), 5);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Sicherung.dat: MemosDB-PMem.pdb"));

    // Other files keep their titles.
    openFileFromOutside(editor, write(QStringLiteral("MemoDB.pdb"), memoDb()));
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - MemoDB.pdb"));
}

TEST_F(BackupZip, SavingWritesTheDatabaseBackAndKeepsEveryOtherEntry) {
    const QByteArray original = makeZip(backupEntries(), "CloudpilotEmu backup");
    const QString path = write(QStringLiteral("backup.zip"), original);
    const ZipAsRead before = readZip(original);
    editor.sprache = 2;
    open(path, 2);
    toggle(editor, 0, 0);
    applyChanges(editor);
    platform.answers.push_back(MsgAnswer::Yes);  // to writing into the memo
    ASSERT_TRUE(save(path));
    // One question, naming the memo as the title does and the zip's backup; the zip's filter
    // first in the dialog.
    ASSERT_EQ(platform.boxes.size(), 1u) << platform.boxTexts().join('|').toStdString();
    EXPECT_EQ(platform.boxes[0].text,
              QStringLiteral("Write the icon list into the DATEBK3 memo of \u201Cbackup.zip: "
                             "MemoDB.pdb\u201D? The other memos (1) stay as they are, and the "
                             "database as it was is kept as \u201Cbackup.zip.bak\u201D."));
    EXPECT_EQ(platform.dialogs.back().settings.filterIndex, 2);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - backup.zip: MemoDB.pdb"));
    EXPECT_TRUE(platform.dialogs.back().settings.filter.endsWith(
        QStringLiteral("|Palm memo database (*.pdb)|*.pdb|Backup zip (*.zip)|*.zip")));

    const ZipAsRead after = readZip(fileBytes(path));
    EXPECT_EQ(after.comment, "CloudpilotEmu backup");
    ASSERT_EQ(after.entries.size(), before.entries.size());
    for (std::size_t k = 0; k < before.entries.size(); ++k) {
        if (k != 1) {
            SCOPED_TRACE(before.entries[k].name.toStdString());
            EXPECT_TRUE(after.entries[k] == before.entries[k]);
        }
    }
    EXPECT_EQ(after.entries[0].comment, "Adressen");
    EXPECT_EQ(after.entries[0].centralExtra, "zof!");
    const EntryAsRead& changed = after.entries[1];
    EXPECT_EQ(changed.name, "MemoDB.pdb");
    EXPECT_EQ(changed.method, ZIP_CM_DEFLATE);
    const MemoDatabase db = MemoDatabase::parse(changed.data);
    EXPECT_EQ(db.record(0).data, MemoDatabase::parse(memoDb()).record(0).data);
    EXPECT_TRUE(db.record(1).data.startsWith("DATEBK3\n" + iconEntry(1).toLatin1() +
                                             "\n#aIcon2=0302020202020202\n"));
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), original);

    // Opened again, the list is the one saved.
    open(path, 2);
    EXPECT_EQ(editor.zeilen.slot(2), QStringLiteral("#aIcon2=0302020202020202"));
}

TEST_F(BackupZip, RefusalsSayWhyAndWriteNothing) {
    const QByteArray good = makeZip({{"MemoDB.pdb", memoDb(), false}, {"b.txt", "bbbbbbbb"}});
    QByteArray crc = good;
    crc[crc.indexOf("Einkaufen") + 2] = 'X';  // the stored database's record, not its header
    QByteArray encrypted = good;
    for (const char* header : {"PK\x03\x04", "PK\x01\x02"}) {
        for (qsizetype at = encrypted.indexOf(header); at >= 0;
             at = encrypted.indexOf(header, at + 4)) {
            encrypted[at + (header[2] == 3 ? 6 : 8)] |= 1;
        }
    }
    QByteArray huge = memoDb();
    huge.append(QByteArray(MaxBackupZipBytes + 1 - huge.size(), '\0'));
    const struct {
        const char* what;
        QByteArray bytes;
        QString says;
    } cases[] = {
        {"cut off", good.left(good.size() - 30), QStringLiteral("cut off or damaged")},
        {"garbage after the signature", QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'),
         QStringLiteral("cut off or damaged")},
        {"a CRC that does not match", crc, QStringLiteral("CRC error")},
        {"encrypted", encrypted, QStringLiteral("entry MemoDB.pdb of the zip file is encrypted")},
        {"too large unpacked", makeZip({{"MemoDB.pdb", huge}}),
         QStringLiteral("entry MemoDB.pdb of the zip file would unpack to more than 64 MiB")},
        {"no memo database", makeZip({{"a.txt", "aaaa"}}),
         QStringLiteral("zip file holds no Palm memo database")},
    };
    editor.sprache = 2;
    open(write(QStringLiteral("a.txt"), listBytes(2)));
    editor.dateigeaendert = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform.boxes.clear();
        const QString path = write(QStringLiteral("backup.zip"), c.bytes);
        FakePlatform other;
        Editor reader(other);
        reader.sprache = 2;
        other.fileChoices.push_back(path);
        other.browserClicks.push_back(1);
        ::openList(reader);
        ASSERT_EQ(other.boxes.size(), 1u);
        EXPECT_TRUE(other.boxes[0].text.contains(c.says)) << other.boxes[0].text.toStdString();
        EXPECT_TRUE(other.boxes[0].text.contains(QStringLiteral("(backup.zip)")));
        EXPECT_TRUE(other.boxes[0].text.contains(QStringLiteral("321")));
        EXPECT_FALSE(reader.dateigeladen);

        EXPECT_FALSE(save(path));
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_TRUE(platform.boxes[0].text.contains(c.says));
        EXPECT_EQ(fileBytes(path), c.bytes);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".bak")));
        EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));
    }
    // A zip file beyond the limit is refused before it is read; in German, German.
    QFile big(dir.filePath(QStringLiteral("big.zip")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write(good);
    ASSERT_TRUE(big.resize(MaxBackupZipBytes + 1));
    big.close();
    editor.sprache = 1;
    editor.dateigeaendert = false;
    platform.boxes.clear();
    open(big.fileName());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(
        platform.boxes[0].text.contains(QStringLiteral("Die ZIP-Datei ist größer als 64 MiB")));
}

class BackupZipConvert : public BackupZip {
protected:
    ConvertOutcome convert(const QString& input, const QString& output) {
        return runConvert({input, output}, 2);
    }
};

TEST_F(BackupZipConvert, IntoAndOutOfAZip) {
    const QByteArray original = makeZip(backupEntries(), "note");
    const QString zip = write(QStringLiteral("backup.zip"), original);
    const QString list = write(QStringLiteral("list.txt"), listBytes(4));

    const ConvertOutcome into = convert(list, zip);
    EXPECT_EQ(into.exitCode, 0) << into.err.toStdString();
    EXPECT_EQ(fileBytes(zip + QStringLiteral(".bak")), original);
    const ZipAsRead after = readZip(fileBytes(zip));
    EXPECT_TRUE(after.entries[3] == readZip(original).entries[3]);
    EXPECT_EQ(after.comment, "note");

    const QString back = dir.filePath(QStringLiteral("back.txt"));
    const ConvertOutcome out = convert(zip, back);
    EXPECT_EQ(out.exitCode, 0) << out.err.toStdString();
    EXPECT_EQ(fileBytes(back), listBytes(4));

    // A new zip name makes a zip of one new MemoDB.pdb, as knowingly as a new database.
    const QString fresh = dir.filePath(QStringLiteral("neu.zip"));
    EXPECT_EQ(convert(list, fresh).exitCode, 3);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(runConvert({QStringLiteral("--new-database"), list, fresh}, 2).exitCode, 0);
    const ZipAsRead made = readZip(fileBytes(fresh));
    ASSERT_EQ(made.entries.size(), 1u);
    EXPECT_EQ(made.entries[0].name, "MemoDB.pdb");
    EXPECT_TRUE(claimsMemoDatabase(made.entries[0].data));

    // A zip without a memo database is no output, and no input.
    const QByteArray without = makeZip({{"a.txt", "aaaa"}});
    const QString other = write(QStringLiteral("other.zip"), without);
    const ConvertOutcome refused = convert(list, other);
    EXPECT_EQ(refused.exitCode, 3);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("a zip archive, not a memo database")))
        << refused.err.toStdString();
    EXPECT_EQ(fileBytes(other), without);
    const ConvertOutcome unread = convert(other, back);
    EXPECT_EQ(unread.exitCode, 2);
    EXPECT_TRUE(unread.err.contains(
        QStringLiteral("holds no Palm memo database and is left as it is (other.zip)")))
        << unread.err.toStdString();
}

}  // namespace
