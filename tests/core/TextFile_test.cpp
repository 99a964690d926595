#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <optional>
#include <vector>

#include "core/Failure.h"
#include "core/TextFile.h"
#include "support/FailureOf.h"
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

// Limits the size of every file this process writes, so a write fails even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

TEST(OpenForReading, OpensPlainFilesOrGivesANumberedFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    const QByteArray bytes("a\r\n\0b\xFF", 6);
    put(path, bytes);
    QFile file(path);
    openForReading(file);
    EXPECT_EQ(file.readAll(), bytes);
    // The open file keeps its name, for the failures of later reads to name it.
    EXPECT_EQ(file.fileName(), path);
    EXPECT_EQ(failureOf([&] {
                  QFile missing(dir.filePath("missing.txt"));
                  openForReading(missing);
              }),
              Failure::FileNotFound);
    EXPECT_EQ(failureOf([&] {
                  QFile folder(dir.path());
                  openForReading(folder);
              }),
              Failure::PathFileAccess);
}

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
