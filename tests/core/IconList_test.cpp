// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/IconList.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const QByteArray kBall = "#aBall=003C7E7E7E7E3C00";
const QByteArray kLeer = "#aLeer=0000000000000000";

QByteArray lines(int n, const char* end = "\r\n") {
    QByteArray text;
    for (int k = 1; k <= n; ++k) {
        text += "#aIcon" + QByteArray::number(k) + "=0000000000000000" + end;
    }
    return text;
}

using Entry = std::tuple<int, QString, QString>;

// Reads bytes as a list file from a real file, the way the open command does.
struct FileRead {
    std::optional<bool> accepted;  // the reader's result; empty when it threw
    std::optional<int> failure;
    bool headerPassed = false;
    std::vector<Entry> handed;
};

FileRead readBytes(IconList& list, const QByteArray& bytes,
                   const IconList::EntryCallback& extra = {}) {
    QTemporaryDir dir;
    QFile file(dir.filePath("list.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    FileRead r;
    try {
        r.accepted = list.readFile(
            file,
            [&](int k, const QString& name, const QString& code) {
                r.handed.emplace_back(k, name, code);
                if (extra) {
                    extra(k, name, code);
                }
            },
            [&] { r.headerPassed = true; });
    } catch (const Failure& f) {
        r.failure = f.number;
    }
    return r;
}

// A device whose reading fails, at once or after some bytes.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(QByteArray first) : first_(std::move(first)) {
        open(QIODevice::ReadOnly);
    }

protected:
    qint64 readData(char* data, qint64 max) override {
        if (first_.isEmpty()) {
            setErrorString("the disk went away");
            return -1;
        }
        const qint64 n = std::min<qint64>(max, first_.size());
        memcpy(data, first_.constData(), n);
        first_.remove(0, n);
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray first_;
};

}  // namespace

TEST(HeaderTest, HashLowerAOrDatebkCaseExact) {
    const std::vector<std::pair<QString, bool>> cases = {
        {"#a", true},  {"#aX=1", true},    {"DATEBK", true}, {"DATEBK3", true},
        {"#A", false}, {"Datebk3", false}, {"DATEB", false}, {"#", false},
        {"", false},   {" #a", false},     {"#b=1", false},
    };
    for (const auto& [text, passes] : cases) {
        EXPECT_EQ(headerTest(text), passes) << text.toStdString();
    }
}

TEST(SplitEntry, NameRunsFromThirdCharacterToFirstEquals) {
    const std::vector<std::tuple<QString, QString, QString>> cases = {
        {"#aBall=003C7E7E7E7E3C00", "Ball", "003C7E7E7E7E3C00"},
        {"#a=0000000000000000", "", "0000000000000000"},
        {"#aX=12=34", "X", "12=34"},
        {"#aX=", "X", ""},
        {"xy==", "", "="},
        {"#a\xC4rger=00", "\xC4rger", "00"},
    };
    for (const auto& [entry, name, code] : cases) {
        const EntryParts parts = splitEntry(entry);
        EXPECT_EQ(parts.name, name) << entry.toStdString();
        EXPECT_EQ(parts.code, code) << entry.toStdString();
    }
}

TEST(SplitEntry, EqualsMissingOrAtPositionOneOrTwoIsInvalid) {
    for (const QString entry : {"", "#aBall", "=abc", "#=abc", "***", "#a"}) {
        try {
            splitEntry(entry);
            ADD_FAILURE() << entry.toStdString();
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, Failure::InvalidArgument) << entry.toStdString();
        }
    }
}

TEST(IconList, StartsAsEmptyListSoWritersWriteNoLines) {
    const IconList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.slot(1), IconList::EndMarker);
    EXPECT_EQ(list.fileBytes(), QByteArray());
    EXPECT_EQ(list.text(), "DATEBK3\r\n");
}

TEST(IconList, WorkedExample) {
    IconList list;
    const FileRead r = readBytes(list, kBall + "\r\n" + kLeer + "\r\n");
    ASSERT_EQ(r.accepted, true);
    EXPECT_TRUE(r.headerPassed);
    EXPECT_EQ(r.handed, (std::vector<Entry>{{1, "Ball", "003C7E7E7E7E3C00"},
                                            {2, "Leer", "0000000000000000"}}));
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.slot(3), IconList::EndMarker);

    const QString text = list.text();
    EXPECT_EQ(text, "DATEBK3\r\n" + kBall + "\r\n" + kLeer + "\r\n");
    IconList fromText;
    ASSERT_TRUE(fromText.readText(text));
    EXPECT_EQ(entriesOf(fromText), entriesOf(list));

    list.replace(1, "Kugel", "183C7E7E7E7E3C18");
    EXPECT_EQ(list.slot(1), "#aKugel=183C7E7E7E7E3C18");
    EXPECT_EQ(list.fileBytes(), "#aKugel=183C7E7E7E7E3C18\r\n" + kLeer + "\r\n");
}

// The list file reader: lines end at CR or CR LF, never at a lone LF; text after the last
// line end is a last line; every line is an entry, the first one included.
TEST(IconListFile, Reads) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QStringList entries;
    };
    const std::vector<Case> cases = {
        {"one line without a line end", "#aX=00", {"#aX=00"}},
        {"CR LF", kBall + "\r\n" + kLeer + "\r\n", {kBall, kLeer}},
        {"CR alone", kBall + "\r" + kLeer + "\r", {kBall, kLeer}},
        {"mixed, last line without end",
         kBall + "\r" + kLeer + "\r\n#aC=1",
         {kBall, kLeer, "#aC=1"}},
        {"LF alone is one line", kBall + "\n" + kLeer + "\n", {kBall + "\n" + kLeer + "\n"}},
        {"empty name and a second =", "#a=00\r\n#aX=12=34\r\n", {"#a=00", "#aX=12=34"}},
        {"8-bit text", "#a\x80\xC4\xFF=00\r\n", {QString::fromUtf8("#a\u20AC\u00C4\u00FF=00")}},
        // The file is read in pieces of 16384 bytes; here a piece ends between CR and LF:
        // four lines of 4006 bytes, then a line whose CR is byte 16384.
        {"CR LF across a read",
         QByteArray("#aL=" + QByteArray(4000, '0') + "\r\n").repeated(4) +
             "#aM=" + QByteArray(355, '0') + "\r\n" + kLeer + "\r\n",
         QStringList(4, "#aL=" + QByteArray(4000, '0')) +
             QStringList{"#aM=" + QByteArray(355, '0'), kLeer}},
        // A line of the longest length read, its CR at the end of the first piece.
        {"a line of 4096 characters",
         "#aL=" + QByteArray(4092, '0') + "\r\n" + kLeer,
         {"#aL=" + QByteArray(4092, '0'), kLeer}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list = previousList();
        const FileRead r = readBytes(list, c.bytes);
        ASSERT_EQ(r.accepted, true);
        EXPECT_TRUE(r.headerPassed);
        EXPECT_EQ(entriesOf(list), c.entries);
        const int n = list.count();
        EXPECT_EQ(int(r.handed.size()), n);
        EXPECT_EQ(list.slot(n + 1), IconList::EndMarker);
        for (int k = 1; k <= n; ++k) {
            const EntryParts parts = splitEntry(list.slot(k));
            EXPECT_EQ(r.handed[k - 1], Entry(k, parts.name, parts.code));
        }
    }
}

TEST(IconListFile, TwoHundredNinetyNineLinesFillTheList) {
    IconList list;
    const FileRead r = readBytes(list, lines(299));
    ASSERT_EQ(r.accepted, true);
    EXPECT_EQ(list.count(), 299);
    EXPECT_EQ(list.slot(299), "#aIcon299=0000000000000000");
    EXPECT_EQ(list.slot(300), IconList::EndMarker);
}

// Every failure, and a text that is no list, leaves the table exactly as it was.
TEST(IconListFile, RejectsAndChangesNothing) {
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<int> failure;  // none: the reader answers "not a list"
        bool headerPassed;
        int handed;
    };
    const std::vector<Case> cases = {
        {"empty file", "", Failure::InputPastEnd, false, 0},
        {"first line fails the header test", "#bX=00\r\n#aY=00\r\n", {}, false, 0},
        {"upper-case #A", "#AX=00\r\n", {}, false, 0},
        {"a lone line end", "\r\n", {}, false, 0},
        {"header line DATEBK3", "DATEBK3\r\n" + kBall + "\r\n", Failure::InvalidArgument, true, 0},
        {"empty line before the end", kBall + "\r\n\r\n", Failure::InvalidArgument, true, 1},
        {"= at position 2", kBall + "\r\nX=1\r\n", Failure::InvalidArgument, true, 1},
        {"end marker line", kBall + "\r\n***\r\n" + kLeer + "\r\n", Failure::InvalidArgument, true,
         1},
        {"LF alone without =", "#aX\n#aY\n", Failure::InvalidArgument, true, 0},
        {"300 lines", lines(300), Failure::SubscriptOutOfRange, true, 300},
        {"301 lines", lines(301), Failure::SubscriptOutOfRange, true, 300},
        {"300 lines with CR alone", lines(300, "\r"), Failure::SubscriptOutOfRange, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list = previousList();
        const QStringList before = allSlots(list);
        const FileRead r = readBytes(list, c.bytes);
        EXPECT_EQ(r.failure, c.failure);
        if (!c.failure) {
            EXPECT_EQ(r.accepted, false);
        }
        EXPECT_EQ(r.headerPassed, c.headerPassed);
        EXPECT_EQ(int(r.handed.size()), c.handed);
        EXPECT_EQ(allSlots(list), before);
    }
}

TEST(IconListFile, CallbackFailureEndsTheReadAndChangesNothing) {
    IconList list = previousList();
    const QStringList before = allSlots(list);
    const QByteArray bytes = kBall + "\r\n" + kLeer + "\r\n#aC=1\r\n";

    const FileRead r = readBytes(list, bytes, [](int k, const QString&, const QString&) {
        if (k == 2) {
            throw Failure::of(Failure::TypeMismatch);
        }
    });
    EXPECT_EQ(r.failure, Failure::TypeMismatch);
    EXPECT_EQ(r.handed.size(), 2u);
    EXPECT_EQ(allSlots(list), before);

    EXPECT_THROW(readBytes(list, bytes,
                           [](int, const QString&, const QString&) {
                               throw std::runtime_error("out of memory drawing a thumbnail");
                           }),
                 std::runtime_error);
    EXPECT_EQ(allSlots(list), before);
}

TEST(IconListFile, ReadFailureOfTheDeviceChangesNothing) {
    for (const QByteArray& first : {QByteArray(), kBall + "\r\n" + kLeer}) {
        // The header test runs on the first line, as soon as it is read.
        const bool headerRead = !first.isEmpty();
        IconList list = previousList();
        const QStringList before = allSlots(list);
        FailingDevice device(first);
        bool accepted = false;
        try {
            list.readFile(
                device, [](int, const QString&, const QString&) {}, [&] { accepted = true; });
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, Failure::PathFileAccess);
            EXPECT_TRUE(f.description.contains("the disk went away"))
                << f.description.toStdString();
        }
        EXPECT_EQ(accepted, headerRead);
        EXPECT_EQ(allSlots(list), before);
    }
}

// A large file is read only as far as the reader needs it: one that is no list is refused
// after its first bytes, and one of many lines fails after its 300th line.
TEST(IconListFile, StopsReadingALargeFileEarly) {
    const QByteArray tail(8 << 20, 'x');
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<int> failure;
    };
    const std::vector<Case> cases = {
        {"no CR at all, no header", "GIF89a" + tail, {}},
        {"LF line ends, no header", QByteArray("Hello\n").repeated(1 << 20), {}},
        {"zero bytes", QByteArray(8 << 20, '\0'), {}},
        {"many lines", lines(400) + tail, Failure::SubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list = previousList();
        const QStringList before = allSlots(list);
        QBuffer buffer;
        buffer.setData(c.bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        std::optional<int> failure;
        try {
            EXPECT_FALSE(list.readFile(buffer));
        } catch (const Failure& f) {
            failure = f.number;
        }
        EXPECT_EQ(failure, c.failure);
        EXPECT_LT(buffer.pos(), 64 * 1024);
        EXPECT_EQ(allSlots(list), before);
    }
}

// The list text reader: only CR LF separates lines; a leading DATEBK line is the header;
// an empty line or the last CR LF ends the list; pieces are stored untested.
TEST(IconListText, Reads) {
    struct Case {
        const char* what;
        QString text;
        QStringList entries;
    };
    const std::vector<Case> cases = {
        {"writer's text", "DATEBK3\r\n" + kBall + "\r\n" + kLeer + "\r\n", {kBall, kLeer}},
        {"DATEBK without CR LF", "DATEBK3" + kBall, {}},
        {"header alone", "DATEBK3\r\n", {}},
        {"last entry without CR LF is lost", "DATEBK3\r\n#aA=1\r\n#aB=2", {"#aA=1"}},
        {"#a text without header", "#aA=1\r\n#aB=2\r\n", {"#aA=1", "#aB=2"}},
        {"#a text, last without CR LF", "#aA=1\r\n#aB=2", {"#aA=1"}},
        {"#a text without CR LF", "#aA=1", {}},
        {"empty line ends the list", "DATEBK3\r\n#aA=1\r\n\r\n#aB=2\r\n", {"#aA=1"}},
        {"empty first line", "DATEBK3\r\n\r\n#aA=1\r\n", {}},
        {"CR and LF alone stay in the piece", "DATEBK3\r\n#aA=1\r#aB=2\n\r\n", {"#aA=1\r#aB=2\n"}},
        {"pieces are not split", "DATEBKxyz\r\nno equals\r\n=x\r\n", {"no equals", "=x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list = previousList();
        ASSERT_TRUE(list.readText(c.text));
        EXPECT_EQ(entriesOf(list), c.entries);
        EXPECT_EQ(list.slot(c.entries.size() + 1), IconList::EndMarker);
    }
}

TEST(IconListText, NotAListChangesNothing) {
    for (const QString text : {"", "#", "#A=1\r\n", "Datebk3\r\n#aA=1\r\n", "\r\nDATEBK3\r\n"}) {
        IconList list = previousList();
        const QStringList before = allSlots(list);
        EXPECT_FALSE(list.readText(text)) << text.toStdString();
        EXPECT_EQ(allSlots(list), before);
    }
}

TEST(IconListText, KeepsAtMost299Entries) {
    for (const int n : {299, 300, 400}) {
        IconList list;
        ASSERT_TRUE(list.readText("DATEBK3\r\n" + QString::fromLatin1(lines(n))));
        EXPECT_EQ(list.count(), 299) << n;
        EXPECT_EQ(list.slot(299), "#aIcon299=0000000000000000");
        EXPECT_EQ(list.slot(300), IconList::EndMarker);
    }
}

TEST(IconListText, ShorterListLeavesOldSlotsUnread) {
    IconList list;
    ASSERT_TRUE(list.readText("DATEBK3\r\n#aA=1\r\n#aB=2\r\n#aC=3\r\n"));
    ASSERT_TRUE(list.readText("DATEBK3\r\n#aX=9\r\n"));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.slot(3), "#aC=3");
    EXPECT_EQ(list.text(), "DATEBK3\r\n#aX=9\r\n");
    EXPECT_EQ(list.fileBytes(), "#aX=9\r\n");
}

TEST(IconListText, EndMarkerLineEndsTheListForBothWriters) {
    IconList list;
    ASSERT_TRUE(list.readText("DATEBK3\r\n#aA=1\r\n***\r\n#aB=2\r\n"));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.text(), "DATEBK3\r\n#aA=1\r\n");
    EXPECT_EQ(list.fileBytes(), "#aA=1\r\n");
}

// Every byte value but CR fits into a line; written and read again it comes back unchanged,
// through the file and through the clipboard text.
TEST(IconList, EveryByteValueRoundTrips) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        if (b != '\r') {
            all += char(b);
        }
    }
    QByteArray high;
    for (int b = 128; b < 256; ++b) {
        high += char(b);
    }
    const QByteArray file = "#aAll=" + all + "\r\n#a" + high + "=" + high + "\r\n";

    IconList list;
    ASSERT_EQ(readBytes(list, file).accepted, true);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.fileBytes(), file);

    IconList fromText;
    ASSERT_TRUE(fromText.readText(list.text()));
    EXPECT_EQ(entriesOf(fromText), entriesOf(list));
    EXPECT_EQ(encode1252(fromText.text()), "DATEBK3\r\n" + file);
}

TEST(IconList, CharacterOutsideTheCodePageFailsNamingIt) {
    struct Case {
        QString name;
        QString character;
        QString code;
    };
    const std::vector<Case> cases = {
        {QString::fromUtf8("Schneemann \u2603"), QString::fromUtf8("\u2603"), "U+2603"},
        {QString::fromUtf8("Lachen \U0001F600"), QString::fromUtf8("\U0001F600"), "U+1F600"},
        {QString::fromUtf8("\u00F3\u0141d\u017A"), QString::fromUtf8("\u0141"), "U+0141"},
        {QString(QChar(0x80)), QString(QChar(0x80)), "U+0080"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        IconList list;
        ASSERT_TRUE(list.readText("DATEBK3\r\n#aA=1\r\n#aB=2\r\n"));
        list.replace(2, c.name, "0000000000000000");
        try {
            list.fileBytes();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, Failure::InvalidArgument);
            EXPECT_TRUE(f.description.contains(c.code)) << f.description.toStdString();
            EXPECT_TRUE(f.description.contains(c.character)) << f.description.toStdString();
        }
    }
}

TEST(IconList, Replace) {
    struct Case {
        const char* what;
        QString list;
        int n;
        QString name;
        QString code;
        QString after;
    };
    const std::vector<Case> cases = {
        {"prefix kept", "#aFirst=1\r\n#bOld=FF\r\n", 2, "New", "00", "#bNew=00"},
        {"short slot", "#aFirst=1\r\nx\r\n", 2, "N", "01", "xN=01"},
        {"empty slot", "#aFirst=1\r\n", 5, "N", "01", "N=01"},
        {"name with =", "#aFirst=1\r\n#aOld=1\r\n", 2, "a=b", "CD", "#aa=b=CD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list;
        ASSERT_TRUE(list.readText(c.list));
        list.replace(c.n, c.name, c.code);
        EXPECT_EQ(list.slot(c.n), c.after);
        EXPECT_EQ(list.slot(1), "#aFirst=1");
    }
    // There is no slot outside 0 to 300.
    IconList list;
    for (const int n : {-1, 301}) {
        try {
            list.replace(n, "N", "00");
            ADD_FAILURE() << n;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number, Failure::SubscriptOutOfRange);
        }
    }
    // Read back, a name with "=" ends at that "=".
    const EntryParts parts = splitEntry("#aa=b=CD");
    EXPECT_EQ(parts.name, "a");
    EXPECT_EQ(parts.code, "b=CD");
}

TEST(IconList, ReplaceWithoutChosenEntryGoesToSlotZeroAndIsNeverWritten) {
    IconList list;
    ASSERT_TRUE(list.readText("DATEBK3\r\n#aA=1\r\n"));
    list.replace(0, "Kugel", "183C7E7E7E7E3C18");
    EXPECT_EQ(list.slot(0), "Kugel=183C7E7E7E7E3C18");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.fileBytes(), "#aA=1\r\n");
    EXPECT_EQ(list.text(), "DATEBK3\r\n#aA=1\r\n");
}
