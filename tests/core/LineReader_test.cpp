// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The longest line that the line reader takes, and what the readers built on it do with a
// longer one: a list file is no valid list, clipboard text no list, an icon file cannot be
// read; nothing more of the line is read and nothing changes.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>
#include <vector>

#include "core/Failure.h"
#include "core/IconList.h"
#include "core/LineReader.h"
#include "core/TextFile.h"
#include "support/GeneratedDevice.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

constexpr qsizetype Max = LineReader::MaxLineLength;
constexpr qint64 HundredMegabytes = qint64(100) << 20;

// The lines of the bytes as the reader gives them, read in pieces of `piece` bytes (0: as
// much as asked for); "!" in place of the line that was too long.
QList<QByteArray> readLines(const QByteArray& bytes, qint64 piece) {
    GeneratedDevice device(bytes, '\0', bytes.size(), piece);
    LineReader reader(device);
    QList<QByteArray> lines;
    QByteArray line;
    try {
        while (reader.next(line)) {
            lines.append(line);
        }
    } catch (const LineTooLong&) {
        lines.append("!");
    }
    return lines;
}

}  // namespace

// Up to MaxLineLength characters a line is read whole, wherever its end falls among the
// pieces read; one character more and the line is refused, also as the last line of the
// text, also in pieces of one byte.
TEST(LineReader, TakesLinesOfUpToMaxLineLengthCharacters) {
    const QByteArray longest(Max, 'x');
    const struct {
        const char* what;
        QByteArray bytes;
        QList<QByteArray> lines;
    } cases[] = {
        {"longest with CR LF", longest + "\r\nb", {longest, "b"}},
        {"longest with CR", longest + "\rb", {longest, "b"}},
        {"longest, last line", "a\r" + longest, {"a", longest}},
        {"longest, lone LFs inside",
         QByteArray(Max - 2, 'x') + "\n\n\r",
         {QByteArray(Max - 2, 'x') + "\n\n"}},
        {"one more with CR LF", longest + "x\r\nb", {"!"}},
        {"one more, last line", "a\r\n" + longest + "x", {"a", "!"}},
        {"one more, a LF at the limit", longest + "\n\r", {"!"}},
        {"after 20 short lines", QByteArray("ab\r\n").repeated(20) + longest + "xx",
         QList<QByteArray>(20, "ab") + QList<QByteArray>{"!"}},
    };
    for (const auto& c : cases) {
        for (const qint64 piece : {0, 1, 7, 4096, 4097}) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(readLines(c.bytes, piece), c.lines);
        }
    }
    EXPECT_THROW(LineReader::firstLineOf(longest + "x"), LineTooLong);
    try {
        LineReader::firstLineOf(longest + "x");
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, Failure::PathFileAccess);
        EXPECT_EQ(failure.describedIn(1), QStringLiteral("Zeile länger als 4096 Zeichen"));
        EXPECT_EQ(failure.describedIn(2), QStringLiteral("Line longer than 4096 characters"));
    }
}

TEST(LineReader, LinesEndAtCrOrCrLfNeverAtLoneLf) {
    const std::vector<std::pair<QByteArray, QList<QByteArray>>> cases = {
        {"", {}},
        {"a", {"a"}},
        {"a\r", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a\n"}},
        {"\r\n", {""}},
        {"\r\r\n", {"", ""}},
        {"a\n\rb", {"a\n", "b"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"a\r\n\r\n", {"a", ""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(readLines(text, 0), lines) << text.toStdString();
    }
}

// A list file of "#aX=" and 100 MB of "0" without a line end: refused as no valid list
// (Failure 5) once the line has run past the limit, with no more than a few pieces read, and
// the list as it was.
TEST(LineReader, AListFileWithAnEndlessLineIsNoListAndIsReadNoFurther) {
    for (const QByteArray& start : {QByteArray("#aX="), QByteArray("#aA=00\r\n#aX=")}) {
        SCOPED_TRACE(start.toStdString());
        GeneratedDevice device(start, '0', HundredMegabytes);
        IconList list = previousList();
        const QStringList before = allSlots(list);
        int handed = 0;
        try {
            list.readFile(device, [&handed](int, const QString&, const QString&) { ++handed; });
            ADD_FAILURE() << "read as a list";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Failure::InvalidArgument);
            EXPECT_EQ(failure.describedIn(2), QStringLiteral("Line longer than 4096 characters"));
        }
        EXPECT_EQ(allSlots(list), before);
        EXPECT_EQ(handed, start.count('\n'));
        EXPECT_LT(device.handedOut(), 64 * 1024);
    }
}

// Clipboard text is in memory already, but an entry that no list file could hold is refused
// the same way: the text is no list, and nothing changes. Lines that the reader ignores (the
// header, after an empty line, after 299 entries) may be as long as they are.
TEST(LineReader, ClipboardTextWithAnEntryLongerThanALineIsNoList) {
    const QString longest = "#aL=" + QString(Max - 4, '0');
    const struct {
        const char* what;
        QString text;
        std::optional<int> entries;  // nothing: no list
    } cases[] = {
        {"longest entry", "DATEBK3\r\n" + longest + "\r\n", 1},
        {"one more", "DATEBK3\r\n" + longest + "0\r\n", std::nullopt},
        {"one more after a good one", "#aA=00\r\n" + longest + "0\r\n", std::nullopt},
        {"ten million characters", "#a=" + QString(10'000'000, '0') + "\r\n", std::nullopt},
        {"long header", "DATEBK" + QString(20000, '3') + "\r\n#aA=00\r\n", 1},
        {"long line after an empty one", "#aA=00\r\n\r\n" + longest + "0\r\n", 1},
        {"long last line without CR LF", "#aA=00\r\n" + longest + "0", 1},
        {"long line after 299 entries",
         "DATEBK3\r\n" + QString("#aA=00\r\n").repeated(299) + longest + "0\r\n", 299},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list = previousList();
        const QStringList before = allSlots(list);
        EXPECT_EQ(list.readText(c.text), c.entries.has_value());
        if (c.entries) {
            EXPECT_EQ(list.count(), *c.entries);
        } else {
            EXPECT_EQ(allSlots(list), before);
        }
    }
}
