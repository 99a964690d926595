// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "core/Failure.h"
#include "core/LanguageFile.h"
#include "core/LineReader.h"
#include "support/InChild.h"

namespace {

struct LineCase {
    std::string line;
    std::optional<int> number;
};

class LanguageNumberOf : public ::testing::TestWithParam<LineCase> {};

TEST_P(LanguageNumberOf, ReadsTheNumberAtTheStartOfTheLine) {
    const LineCase& c = GetParam();
    EXPECT_EQ(languageNumberOf(QByteArray::fromStdString(c.line)), c.number)
        << "line \"" << c.line << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LanguageNumberOf,
    ::testing::Values(
        // What the program writes.
        LineCase{" 1", 1}, LineCase{" 2", 2}, LineCase{" 0", 0},
        // Blanks before the number, none, tabs.
        LineCase{"2", 2}, LineCase{"     2", 2}, LineCase{"\t 2", 2},
        // Reading stops at the first character that cannot belong to the number.
        LineCase{" 2abc", 2}, LineCase{"1 2", 1}, LineCase{"2\n", 2}, LineCase{"1.5.3", 2},
        LineCase{"2E", 2}, LineCase{"2e+", 2}, LineCase{"+2", 2},
        // Not beginning with a number: 0.
        LineCase{"", 0}, LineCase{"   ", 0}, LineCase{"abc", 0}, LineCase{"-", 0}, LineCase{".", 0},
        LineCase{"x2", 0}, LineCase{"&H2", 0},
        // Rounded to the nearest integer, a half to the even neighbour.
        LineCase{"2.5", 2}, LineCase{" 1.5", 2}, LineCase{"0.5", 0}, LineCase{"-0.5", 0},
        LineCase{"1.4999", 1}, LineCase{"1.6", 2}, LineCase{".5", 0}, LineCase{"3.", 3},
        LineCase{"-1.5", -2}, LineCase{"20E-1", 2}, LineCase{"0.1d1", 1},
        // The 16-bit range; outside it nothing is taken.
        LineCase{"32767", 32767}, LineCase{"-32768", -32768}, LineCase{"32767.4", 32767},
        LineCase{"32767.5", std::nullopt}, LineCase{"70000", std::nullopt},
        LineCase{"-32769", std::nullopt}, LineCase{"1E400", std::nullopt}, LineCase{"1E-400", 0},
        LineCase{"-1E400", std::nullopt}, LineCase{"0.0000000001", 0},
        LineCase{"1E999999999999999999", std::nullopt}, LineCase{"1E-999999999999999999", 0},
        LineCase{"99999999999999999999999", std::nullopt},
        LineCase{std::string(400, '9'), std::nullopt},
        LineCase{"0." + std::string(400, '0') + "1", 0}));

TEST(LanguageFile, BytesOfTheNumbers) {
    EXPECT_EQ(languageFileBytes(1), QByteArray(" 1\r\n"));
    EXPECT_EQ(languageFileBytes(2), QByteArray("\x20\x32\x0D\x0A"));
    EXPECT_EQ(languageFileBytes(0), QByteArray(" 0\r\n"));
    EXPECT_EQ(languageFileBytes(-3), QByteArray("-3\r\n"));
}

TEST(LanguageFile, FirstLineEndsAtCr) {
    EXPECT_EQ(firstLine(" 2\r\n 1\r\n"), QByteArray(" 2"));
    EXPECT_EQ(firstLine(" 2"), QByteArray(" 2"));
    EXPECT_EQ(firstLine(""), QByteArray(""));
    EXPECT_EQ(firstLine("\r\n 1"), QByteArray(""));
    EXPECT_EQ(firstLine(" 1\n 2\r"), QByteArray(" 1\n 2"));
}

TEST(LanguageFile, AFirstLineTooLongToReadIsTheEmptyLine) {
    const QByteArray longest = " 2" + QByteArray(LineReader::MaxLineLength - 2, '0');
    EXPECT_EQ(firstLine(longest + "\r\n"), longest);
    EXPECT_EQ(firstLine(longest + "0\r\n"), QByteArray());
    EXPECT_EQ(firstLine(" 2" + QByteArray(60000, ' ')), QByteArray());
}

// A pipe named lang.sel is neither read nor written: a reader waits for a writer and a
// writer for a reader, for ever. It is refused as "Not a regular file" and stays a pipe,
// also in a folder without write permission, where the file would be written in place.
TEST(LanguageFile, APipeIsNeitherOpenedForReadingNorForWriting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const bool root = geteuid() == 0;
    // Where the user nobody can reach it, for root's run of the protected case.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ReadOther |
                                                      QFile::ExeOther));
    for (const bool writableFolder : {true, false}) {
        SCOPED_TRACE(writableFolder ? "writable folder" : "folder without write permission");
        const QString folder = dir.filePath(writableFolder ? "open" : "protected");
        ASSERT_TRUE(QDir().mkdir(folder));
        const QString path = languageFilePath(folder);
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        if (!writableFolder) {
            ASSERT_TRUE(QFile::setPermissions(
                folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        }
        // Root writes into any folder: the protected case runs as nobody.
        const bool asNobody = root && !writableFolder;
        const auto refused = [](const std::function<void()>& open) {
            try {
                open();
            } catch (const Failure& failure) {
                // The reader names the file too: "Not a regular file (lang.sel)".
                return failure.number == Failure::PathFileAccess &&
                               failure.describedIn(2).startsWith("Not a regular file") &&
                               failure.describedIn(1).startsWith("Keine reguläre Datei")
                           ? 0
                           : 2;
            }
            return 1;
        };
        EXPECT_EQ(inChild(asNobody, [&] { return refused([&] { writeLanguageFile(path, 2); }); }),
                  0);
        EXPECT_EQ(inChild(asNobody, [&] { return refused([&] { readLanguageFileStart(path); }); }),
                  0);
        EXPECT_FALSE(QFileInfo(path).isFile());
        EXPECT_TRUE(QFileInfo::exists(path));
    }
}

TEST(LanguageFile, PathIsBesideTheProgram) {
    EXPECT_EQ(languageFilePath(QStringLiteral("/opt/zof")), QStringLiteral("/opt/zof/lang.sel"));
}

}  // namespace
