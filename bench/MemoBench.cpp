// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time to read the list out of a memo database and to write it back, as the editor and
// `zofograf convert` do: a database of 1,000 memos of 4 KB each with a DATEBK3 memo of 299
// entries in their middle, in a real file.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdlib>
#include <vector>

#include <zip.h>

#include "BenchList.h"
#include "commands/MemoDatabaseFile.h"
#include "core/BackupZip.h"
#include "core/FileRead.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"

namespace {

constexpr int kMemos = 1000;
constexpr int kIconMemoAt = 500;

// The user's database: memos of 4 KB of text each, the icon memo among them.
QByteArray userDatabase() {
    MemoDatabase db = MemoDatabase::create(0xC0000000);
    QByteArray icons = "DATEBK3\n" + listFile(IconList::MaxEntries);
    icons.replace("\r\n", "\n");
    for (int k = 0; k < kMemos; ++k) {
        if (k == kIconMemoAt) {
            db.addRecord(icons + '\0');
        }
        QByteArray text = "Memo " + QByteArray::number(k) + '\n';
        while (text.size() < 4095) {
            text += "Ein Satz einer Notiz auf dem Handheld. ";
        }
        text.truncate(4095);
        db.addRecord(text + '\0');
    }
    return db.bytes();
}

struct DatabaseFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("MemoDB.pdb"));
    QByteArray bytes = userDatabase();

    DatabaseFile() { writeFileSafely(path, bytes); }
};

// Opens the file and reads the 299-entry list out of it with its thumbnails, as the list's
// open command does, once for each round.
void readAsTheEditorDoes(benchmark::State& state, const QString& path) {
    for (auto _ : state) {
        FileForReading device(path);
        IconList list;
        std::vector<Thumbnail> thumbnails;
        if (readListOrMemoDatabase(list, device, thumbnails) != ListSource::MemoDatabase ||
            list.count() != IconList::MaxEntries) {
            std::abort();
        }
        benchmark::DoNotOptimize(thumbnails.data());
    }
}

void ReadMemoDatabase(benchmark::State& state) {
    DatabaseFile file;
    readAsTheEditorDoes(state, file.path);
    state.counters["bytes"] = double(file.bytes.size());
}

// The bytes alone: parse, find and read the memo, splice the list in, lay the file out anew.
void SpliceMemoDatabase(benchmark::State& state) {
    const QByteArray bytes = userDatabase();
    IconList list;
    list.assign(*iconListOfDatabase(bytes));
    for (auto _ : state) {
        const IconMemoWrite write = writeIconMemo(MemoDatabase::parse(bytes), list, 0xC0000001);
        benchmark::DoNotOptimize(write.bytes.data());
    }
}

// The whole save: read the file as it is, splice, check for the handheld, write it through
// the safe writer (the backup of the first save left out: it is one more write of the file).
void WriteMemoDatabase(benchmark::State& state) {
    DatabaseFile file;
    IconList list;
    list.assign(*iconListOfDatabase(file.bytes));
    for (auto _ : state) {
        const MemoDatabaseSave save = prepareMemoDatabaseSave(list, file.path, 0xC0000001);
        commitMemoDatabaseSave(save, false);
    }
}

// The same database in a backup zip beside eleven other databases of the handheld, as an
// emulator's backup holds it: opened (unzipped, read) and saved (spliced, deflated back in,
// every other entry copied as it was, written through the safe writer).
struct BackupZipFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("backup.zip"));
    QByteArray database = userDatabase();

    BackupZipFile() {
        // Written by libzip into a file of its own: the other databases are 350 KB each of
        // bytes that do not compress (as the handheld's own applications' data hardly do),
        // which the editor only copies; the zip is about 4 MB.
        const QString made = dir.filePath(QStringLiteral("made.zip"));
        zip_t* archive =
            zip_open(QFile::encodeName(made).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        std::vector<QByteArray> others;
        for (int k = 0; k < 11; ++k) {
            QByteArray bytes(350 * 1024, '\0');
            quint32 x = 2463534242u + quint32(k);
            for (char& c : bytes) {
                x ^= x << 13, x ^= x >> 17, x ^= x << 5;
                c = char(x);
            }
            others.push_back(std::move(bytes));
            zip_source_t* source =
                zip_source_buffer(archive, others.back().constData(), others.back().size(), 0);
            zip_file_add(archive, ("Other" + QByteArray::number(k) + "DB.pdb").constData(), source,
                         0);
        }
        zip_source_t* memo = zip_source_buffer(archive, database.constData(), database.size(), 0);
        zip_file_add(archive, "MemoDB.pdb", memo, 0);
        if (zip_close(archive) != 0) {
            std::abort();
        }
        QFile::rename(made, path);
    }
};

void ReadBackupZip(benchmark::State& state) {
    BackupZipFile file;
    readAsTheEditorDoes(state, file.path);
    state.counters["bytes"] = double(QFileInfo(file.path).size());
}

void WriteBackupZip(benchmark::State& state) {
    BackupZipFile file;
    IconList list;
    list.assign(*iconListOfDatabase(file.database));
    for (auto _ : state) {
        const MemoDatabaseSave save = prepareMemoDatabaseSave(list, file.path, 0xC0000001);
        commitMemoDatabaseSave(save, false);
    }
}

}  // namespace

BENCHMARK(ReadBackupZip)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteBackupZip)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMemoDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(SpliceMemoDatabase)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteMemoDatabase)->Unit(benchmark::kMillisecond);
