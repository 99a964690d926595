#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Failure.h"
#include "core/IconFile.h"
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

    // A first line far longer than one read chunk is read whole.
    const QByteArray longLine(10000, 'A');
    ASSERT_TRUE(writeBytes(dir.filePath("long.zof"), longLine + "\r\nBB\r\n"));
    EXPECT_EQ(readIconFileLine(dir.filePath("long.zof")), QString::fromLatin1(longLine));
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
    EXPECT_EQ(proposedIconFileName("/opt/zof", "a/b"), "/opt/zof\\a/b");
}
