// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/Failure.h"
#include "core/IconFile.h"
#include "core/LineReader.h"
#include "support/Files.h"
#include "support/QStringPrinter.h"

namespace {

int failureNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const Failure& failure) {
        return failure.number;
    }
    return 0;
}

}  // namespace

TEST(IconFileBytes, CodeLineAndCrLfInWindows1252) {
    EXPECT_EQ(iconFileBytes(QStringLiteral("80C0E0F0F8FCFEFF")),
              QByteArrayLiteral("80C0E0F0F8FCFEFF\r\n"));
    EXPECT_EQ(iconFileBytes(QString()), QByteArrayLiteral("\r\n"));
    EXPECT_EQ(iconFileBytes(QStringLiteral("\u00E4\u20AC")), QByteArray("\xE4\x80\r\n"));
    EXPECT_EQ(failureNumber([] { iconFileBytes(QStringLiteral("00\u4E2D")); }),
              Failure::InvalidArgument);
}

TEST(IconFileFirstLine, EndsAtCrOrCrLfAndIgnoresTheRest) {
    struct Case {
        QByteArray bytes;
        QString line;
    } cases[] = {
        {"0123456789ABCDEF\r\nFFFFFFFFFFFFFFFF\r\n", "0123456789ABCDEF"},
        {"0123456789ABCDEF\rsecond", "0123456789ABCDEF"},
        {"0123456789ABCDEF", "0123456789ABCDEF"},
        {"01234\n56789\r\n", "01234\n56789"},  // a lone LF is part of the line
        {"\r\n0123456789ABCDEF\r\n", ""},
        {"\xE4\r\n", "\u00E4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        EXPECT_EQ(firstLineOfIconFile(c.bytes), c.line);
    }
    EXPECT_EQ(failureNumber([] { firstLineOfIconFile(QByteArray()); }), Failure::InputPastEnd);
}

TEST(IconFileRead, FailuresOfMissingEmptyAndUnreadableFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(failureNumber([&] { readIconFileLine(dir.filePath("missing.zof")); }),
              Failure::FileNotFound);
    ASSERT_TRUE(writeBytes(dir.filePath("empty.zof"), QByteArray()));
    EXPECT_EQ(failureNumber([&] { readIconFileLine(dir.filePath("empty.zof")); }),
              Failure::InputPastEnd);
    // A folder exists but cannot be read as a file.
    EXPECT_NE(failureNumber([&] { readIconFileLine(dir.path()); }), 0);

    // A first line of the longest length read is read whole.
    const QByteArray longLine(LineReader::MaxLineLength, 'A');
    ASSERT_TRUE(writeBytes(dir.filePath("long.zof"), longLine + "\r\nBB\r\n"));
    EXPECT_EQ(readIconFileLine(dir.filePath("long.zof")), QString::fromLatin1(longLine));
}

// A pipe, a device or a folder is refused before it is opened (opening a pipe would wait for
// a writer for ever), and a first line longer than the readers take is refused without
// reading the rest: both as a file that cannot be read, with a description of their own in
// both languages that names the file.
TEST(IconFileRead, RefusesWhatIsNoPlainFileAndOverlongLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath("fifo.zof");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A 100 MB file of "F" without a CR; sparse but for the first 8 KiB.
    const QString huge = dir.filePath("huge.zof");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'F'));
        ASSERT_TRUE(file.resize(100 << 20));
    }
    const QString exact = dir.filePath("exact.zof");
    ASSERT_TRUE(writeBytes(exact, QByteArray(LineReader::MaxLineLength + 1, 'F')));
    const struct {
        QString path;
        QString de;
        QString en;
    } cases[] = {
        {fifo, "Keine reguläre Datei (fifo.zof)", "Not a regular file (fifo.zof)"},
        {"/dev/zero", "Keine reguläre Datei (zero)", "Not a regular file (zero)"},
        {dir.path(), "Ist ein Ordner (" + QFileInfo(dir.path()).fileName() + ")",
         "Is a folder (" + QFileInfo(dir.path()).fileName() + ")"},
        {huge, "Zeile länger als 4096 Zeichen (huge.zof)",
         "Line longer than 4096 characters (huge.zof)"},
        {exact, "Zeile länger als 4096 Zeichen (exact.zof)",
         "Line longer than 4096 characters (exact.zof)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            readIconFileLine(c.path);
            ADD_FAILURE() << "read";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Failure::PathFileAccess);
            EXPECT_EQ(failure.describedIn(1), c.de);
            EXPECT_EQ(failure.describedIn(2), c.en);
        }
    }
}

TEST(IconFileName, LastFourCharactersDroppedAtMost25Kept) {
    struct Case {
        QString title;
        QString name;
    } cases[] = {
        {"Stern.zof", "Stern"},
        {"Icons.txt", "Icons"},
        {"abcd", ""},
        {"Name.mit.Punkten.zof", "Name.mit.Punkten"},
        {"Stern.jpeg", "Stern."},
        {QString(30, QLatin1Char('x')) + ".zof", QString(25, QLatin1Char('x'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        EXPECT_EQ(iconNameFromFileTitle(c.title), c.name);
    }
    EXPECT_EQ(failureNumber([] { iconNameFromFileTitle(QStringLiteral("abc")); }),
              Failure::InvalidArgument);
    EXPECT_EQ(failureNumber([] { iconNameFromFileTitle(QString()); }), Failure::InvalidArgument);
}

TEST(IconFileName, ProposedSaveName) {
    EXPECT_EQ(proposedIconFileName("/opt/zof", ""), "/opt/zof\\ZOF_Icon");
    EXPECT_EQ(proposedIconFileName("/opt/zof", "Unbenannt"), "/opt/zof\\Unbenannt");
    // A name is proposed as a file of that folder, never as a path.
    EXPECT_EQ(proposedIconFileName("/opt/zof", "a/b"), "/opt/zof\\a_b");
    EXPECT_EQ(proposedIconFileName("/opt/zof", ".."), "/opt/zof\\_");
}
