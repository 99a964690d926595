// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and reading files: one descriptor, checked for a plain file; checked reads that
// hand out whole contents or nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "core/Failure.h"
#include "core/FileDigest.h"
#include "core/FileRead.h"
#include "core/LineReader.h"
#include "support/FailureOf.h"
#include "support/GeneratedDevice.h"
#include "support/QStringPrinter.h"

namespace {

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A device whose reads fail after `good` bytes, as a disk with a bad block does.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 good) : good_(good) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setErrorString(QStringLiteral("Sector not found"));
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 max) override {
        if (given_ >= good_) {
            return -1;
        }
        const qint64 n = std::min(max, good_ - given_);
        std::fill(data, data + n, 'x');
        given_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 good_;
    qint64 given_ = 0;
};

}  // namespace

TEST(OpenForReading, OpensPlainFilesOrGivesANumberedFailure) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    const QByteArray bytes("a\r\n\0b\xFF", 6);
    put(path, bytes);
    FileForReading file(path);
    EXPECT_EQ(file.readAll(), bytes);
    // The open file keeps its name, for the failures of later reads to name it.
    EXPECT_EQ(file.fileName(), path);
    EXPECT_EQ(failureOf([&] { FileForReading missing(dir.filePath("missing.txt")); }),
              Failure::FileNotFound);
    EXPECT_EQ(failureOf([&] { FileForReading folder(dir.path()); }), Failure::PathFileAccess);
}

// What is read is the file that was looked at: its descriptor stays the one that was checked,
// and the reads never wait, as a descriptor left non-blocking could make them fail.
TEST(OpenForReading, ReadsTheFileItOpenedThroughOneDescriptor) {
    QTemporaryDir dir;
    const QString path = dir.filePath("MemoDB.pdb");
    put(path, "first");
    FileForReading file(path);
    ASSERT_TRUE(file.isOpen());
    EXPECT_EQ(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(file.handle(), F_GETFD) & FD_CLOEXEC, 0);
    // Replaced by another program (a new file renamed into place) after the open.
    put(dir.filePath("new"), "second, longer");
    ASSERT_EQ(::rename(QFile::encodeName(dir.filePath("new")).constData(),
                       QFile::encodeName(path).constData()),
              0);
    EXPECT_EQ(file.size(), 5);
    EXPECT_EQ(readWhole(file, 100), QByteArray("first"));
    // Closed with the file, the descriptor is given back.
    const int fd = file.handle();
    file.close();
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);
}

TEST(ReadWhole, HandsOutTheWholeRestOrNothingBeyondTheLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("data");
    put(path, QByteArray(200000, 'a'));
    const struct {
        qint64 max;
        bool whole;
    } cases[] = {{200000, true}, {199999, false}, {0, false}, {1 << 30, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.max);
        FileForReading file(path);
        const std::optional<QByteArray> bytes = readWhole(file, c.max);
        ASSERT_EQ(bytes.has_value(), c.whole);
        if (c.whole) {
            EXPECT_EQ(*bytes, QByteArray(200000, 'a'));
        } else {
            EXPECT_EQ(file.pos(), 0) << "read although the size was known to be too large";
        }
    }
    // The rest from where the reader stands.
    FileForReading file(path);
    ASSERT_EQ(file.read(10).size(), 10);
    EXPECT_EQ(readWhole(file, 199990)->size(), 199990);

    // A device whose size is not known beforehand (a pipe's) ends the read at the limit.
    GeneratedDevice endless("", 'x', qint64(1) << 40);
    EXPECT_EQ(readWhole(endless, 1 << 20), std::nullopt);
    EXPECT_LE(endless.handedOut(), (1 << 20) + 65536);
}

// A read that fails is never taken for the end: the caller gets a failure and no bytes.
TEST(ReadWhole, AFailedReadThrowsTheDevicesCause) {
    for (const qint64 good : {qint64(0), qint64(1), qint64(65536), qint64(100000)}) {
        SCOPED_TRACE(good);
        FailingDevice device(good);
        try {
            readWhole(device, 1 << 20);
            ADD_FAILURE() << "a failed read gave bytes";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Failure::PathFileAccess);
            EXPECT_EQ(failure.description, QStringLiteral("Sector not found"));
        }
    }
}

TEST(ReadAtMost, GathersShortReadsUpToTheCount) {
    GeneratedDevice slow("PNG", 'z', 1000, 7);
    const QByteArray head = readAtMost(slow, 512);
    EXPECT_EQ(head.size(), 512);
    EXPECT_TRUE(head.startsWith("PNGzzz"));
    EXPECT_EQ(readAtMost(slow, 1000), QByteArray(488, 'z'));
    EXPECT_EQ(readAtMost(slow, 10), QByteArray());
    FailingDevice failing(100);
    EXPECT_EQ(failureOf([&] { readAtMost(failing, 512); }), Failure::PathFileAccess);
}

// A reader that reads a file to its end through DigestingDevice leaves the file's digest, so
// that the file need not be read again for it.
TEST(DigestingDevice, TakesTheDigestOfEveryByteRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Liste.txt");
    QByteArray bytes;
    for (int k = 0; k < 3000; ++k) {  // beyond one chunk of the line reader
        bytes += "#aIcon" + QByteArray::number(k) + "=0102030405060708\r\n";
    }
    put(path, bytes);
    FileForReading file(path);
    ASSERT_EQ(file.peek(6), QByteArray("#aIcon"));  // a look at the head first, as the open does
    DigestingDevice read(file);
    LineReader reader(read);
    QByteArray line;
    int lines = 0;
    while (reader.next(line)) {
        ++lines;
    }
    EXPECT_EQ(lines, 3000);
    EXPECT_EQ(read.digest(), digestOfBytes(bytes));
    EXPECT_EQ(read.digest(), digestOfFile(path));
    EXPECT_FALSE(read.failure());
}

TEST(DigestingDevice, KeepsTheFailureOfAFailedRead) {
    FailingDevice device(100);
    DigestingDevice read(device);
    LineReader reader(read);
    QByteArray line;
    EXPECT_THROW(reader.next(line), Failure);
    ASSERT_TRUE(read.failure());
    EXPECT_EQ(read.failure()->number, Failure::PathFileAccess);
    EXPECT_EQ(read.failure()->description, QStringLiteral("Sector not found"));
}
