// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <vector>

#include "core/Failure.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"
#include "support/FailureOf.h"
#include "support/FileSizeLimit.h"
#include "support/InChild.h"
#include "support/QStringPrinter.h"

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The files of a folder, to tell that no temporary file was left behind.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

TEST(WriteFileSafely, WritesAndReplaces) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    writeFileSafely(path, "#aLong=0000000000000000\r\n#aMore=FFFFFFFFFFFFFFFF\r\n");
    EXPECT_EQ(contents(path), "#aLong=0000000000000000\r\n#aMore=FFFFFFFFFFFFFFFF\r\n");
    writeFileSafely(path, "#aX=1\r\n");
    EXPECT_EQ(contents(path), "#aX=1\r\n");
    writeFileSafely(path, "");
    EXPECT_EQ(contents(path), "");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"list.txt"});
}

// A failed write leaves the old file as it was and no temporary file beside it.
TEST(WriteFileSafely, FailureLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    put(path, "old\r\n");

    // A write cut short (as on a full disk).
    {
        FileSizeLimit limit(4096);
        EXPECT_EQ(failureOf([&] { writeFileSafely(path, QByteArray(100000, 'x')); }),
                  Failure::PathFileAccess);
    }
    EXPECT_EQ(contents(path), "old\r\n");
    EXPECT_EQ(filesIn(dir.path()), QStringList{"list.txt"});

    // A folder that does not exist, and a folder as the target.
    EXPECT_EQ(failureOf([&] { writeFileSafely(dir.filePath("none/list.txt"), "x"); }),
              Failure::PathFileAccess);
    QDir(dir.path()).mkdir("folder");
    EXPECT_EQ(failureOf([&] { writeFileSafely(dir.filePath("folder"), "x"); }),
              Failure::PathFileAccess);
    EXPECT_TRUE(QFileInfo(dir.filePath("folder")).isDir());
    EXPECT_EQ(filesIn(dir.path()), QStringList{"list.txt"});
}

TEST(WriteFileSafely, ReadOnlyFolderOrFileLeavesTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    QTemporaryDir dir;
    const QString folder = dir.filePath("ro");
    QDir(dir.path()).mkdir("ro");
    const QString path = folder + "/list.txt";
    put(path, "old\r\n");
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::optional<int> failure = failureOf([&] { writeFileSafely(path, "new\r\n"); });
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(failure, Failure::PathFileAccess);
    EXPECT_EQ(contents(path), "old\r\n");
    EXPECT_EQ(filesIn(folder), QStringList{"list.txt"});

    // A read-only file in a writable folder is not replaced either.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    EXPECT_EQ(failureOf([&] { writeFileSafely(path, "new\r\n"); }), Failure::PathFileAccess);
    EXPECT_EQ(contents(path), "old\r\n");
}

// A file the user may write in a folder the user may not write: written in place only when
// the caller allows it, and only over a file that is there and may be written; a folder that
// can be written still gets the new file the safe way. Root's run makes its writes as nobody.
TEST(WriteFileSafely, InPlaceOnlyWhereTheFolderRefusesTheTemporaryFile) {
    struct Case {
        const char* name;
        bool folderWritable;
        const char* old;  // nullptr: no file there
        bool fileWritable;
        bool inPlace;  // allowed, keeping the copy in a folder nobody may write
        bool written;
        bool sameFile;  // the old file's inode holds the new bytes
    } cases[] = {
        {"locked folder, in place allowed", false, "old\r\n", true, true, true, true},
        {"locked folder, never in place", false, "old\r\n", true, false, false, true},
        {"locked folder, no file to overwrite", false, nullptr, true, true, false, false},
        {"locked folder, read-only file", false, "old\r\n", false, true, false, true},
        {"writable folder stays the safe way", true, "old old old\r\n", true, true, true, false},
    };
    const bool root = geteuid() == 0;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);  // nobody reaches it
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = dir.filePath(QString::number(k++));
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = folder + "/list.txt";
        if (c.old) {
            put(path, c.old);
            ASSERT_EQ(chmod(QFile::encodeName(path).constData(), c.fileWritable ? 0666 : 0444), 0);
        }
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), c.folderWritable ? 0777 : 0555), 0);
        struct stat before {};
        const bool existed = stat(QFile::encodeName(path).constData(), &before) == 0;

        const int result = inChild(root, [&] {
            const InPlace inPlace =
                c.inPlace ? InPlace::keepingCopyIn(dir.filePath("state")) : InPlace::never();
            const std::optional<int> failure =
                failureOf([&] { writeFileSafely(path, "new\r\n", inPlace); });
            return !failure ? 0 : *failure == Failure::PathFileAccess ? 1 : 2;
        });
        ASSERT_NE(result, 77) << "cannot become nobody";
        EXPECT_EQ(result, c.written ? 0 : 1);
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
        if (c.old) {
            EXPECT_EQ(contents(path), c.written ? QByteArray("new\r\n") : QByteArray(c.old));
            struct stat after {};
            ASSERT_EQ(stat(QFile::encodeName(path).constData(), &after), 0);
            EXPECT_EQ(existed && after.st_ino == before.st_ino, c.sameFile);
            EXPECT_EQ(filesIn(folder), QStringList{"list.txt"}) << "no temporary file stays";
        } else {
            EXPECT_EQ(filesIn(folder), QStringList{}) << "no file is made";
        }
        EXPECT_EQ(filesIn(dir.filePath("state")), QStringList{}) << "no copy stays";
    }
}
