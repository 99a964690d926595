// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Memo databases and their DATEBK3 memo as bytes: which memo holds the list, how its lines
// read, which databases are refused, and what a write changes (the memo, its dirty mark, the
// modification date and number, the offsets after it) and keeps (every other byte).

#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <vector>

#include "core/Failure.h"
#include "core/IconList.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"

namespace {

using palmtest::Database;
using palmtest::get16;
using palmtest::get32;
using palmtest::memo;
using palmtest::Record;
using palmtest::withRecords;

const QByteArray kBall = "#aBall=003C7E7E7E7E3C00";
const QByteArray kLeer = "#aLeer=0000000000000000";
const QByteArray kIcons = "DATEBK3\n" + kBall + '\n' + kLeer + '\n';
const QStringList kEntries{QString::fromLatin1(kBall), QString::fromLatin1(kLeer)};

// A literal with NULs inside, whole.
template <std::size_t N>
QByteArray raw(const char (&text)[N]) {
    return QByteArray(text, N - 1);
}

IconList listOf(const QStringList& entries) {
    IconList list;
    list.assign(entries);
    return list;
}

// The failure that parsing or reading throws, with its English description.
std::optional<Failure> failureReading(const QByteArray& bytes) {
    try {
        iconListOfDatabase(bytes);
    } catch (const Failure& failure) {
        return failure;
    }
    return std::nullopt;
}

// ---- Which memo is the list, and how its lines read ---------------------------------------

struct ReadCase {
    const char* what;
    Database db;
    std::optional<QStringList> entries;  // nothing: the database has no DATEBK3 memo
};

std::vector<ReadCase> readCases() {
    const Record other = memo("Einkaufen\nBrot", 0x00A00001);
    const Record second = memo("DATEBK3\n#aZwei=FFFFFFFFFFFFFFFF\n", 0x00A00003);
    const QStringList secondEntries{"#aZwei=FFFFFFFFFFFFFFFF"};
    Database pmem = withRecords({memo(kIcons, 7)});
    pmem.name = "MemosDB-PMem";
    pmem.typeCreator = "DATAPMem";
    return {
        {"no records", withRecords({}), std::nullopt},
        {"only other memos", withRecords({other, memo("Notiz", 2)}), std::nullopt},
        {"the only memo", withRecords({memo(kIcons, 1)}), kEntries},
        {"first of several", withRecords({memo(kIcons, 1), other, second}), kEntries},
        {"last of several", withRecords({other, memo("x", 2), memo(kIcons, 3)}), kEntries},
        {"the first of two counts", withRecords({other, second, memo(kIcons, 4)}), secondEntries},
        {"a deleted one is skipped", withRecords({memo(kIcons, 1, 0x80), second}), secondEntries},
        {"deleted and archived is skipped", withRecords({memo(kIcons, 1, 0x88)}), std::nullopt},
        {"busy and dirty count", withRecords({memo(kIcons, 1, 0x60)}), kEntries},
        {"another category", withRecords({memo(kIcons, 1, 0x03)}), kEntries},
        {"category 8 is no archive mark", withRecords({memo(kIcons, 1, 0x08)}), kEntries},
        {"private", withRecords({memo(kIcons, 1, 0x10)}), kEntries},
        {"CR LF line ends", withRecords({memo("DATEBK3\r\n" + kBall + "\r\n" + kLeer + "\r\n", 1)}),
         kEntries},
        {"no NUL, no last LF", withRecords({Record{0, 1, "DATEBK3\n" + kBall + '\n' + kLeer}}),
         kEntries},
        {"last line without LF", withRecords({memo("DATEBK3\n" + kBall + '\n' + kLeer, 1)}),
         kEntries},
        {"empty memo", withRecords({memo("DATEBK3\n", 1)}), QStringList{}},
        {"empty memo, CR LF", withRecords({memo("DATEBK3\r\n", 1)}), QStringList{}},
        {"an empty line ends the list",
         withRecords({memo("DATEBK3\n" + kBall + "\n\n" + kLeer + "\nNotizen", 1)}),
         QStringList{QString::fromLatin1(kBall)}},
        {"an empty CR LF line ends it too",
         withRecords({memo("DATEBK3\r\n" + kBall + "\r\n\r\n" + kLeer, 1)}),
         QStringList{QString::fromLatin1(kBall)}},
        {"text after the NUL is no part of it",
         withRecords({Record{0, 1, "DATEBK3\n" + kBall + raw("\n\0") + kLeer + "\n"}}),
         QStringList{QString::fromLatin1(kBall)}},
        {"DATEBK3 without a line end is no list", withRecords({memo("DATEBK3", 1)}), std::nullopt},
        {"DATEBK3 and a lone CR is no list", withRecords({memo("DATEBK3\r" + kBall, 1)}),
         std::nullopt},
        {"DATEBK30 is no list", withRecords({memo("DATEBK30\n" + kBall, 1)}), std::nullopt},
        {"case counts", withRecords({memo("Datebk3\n" + kBall, 1)}), std::nullopt},
        {"a NUL before the line end", withRecords({Record{0, 1, raw("DATEBK3\0\n") + kBall}}),
         std::nullopt},
        {"Windows-1252 names", withRecords({memo("DATEBK3\n#a\xC4rger\x80=0000000000000000\n", 1)}),
         QStringList{QStringLiteral("#aÄrger€=0000000000000000")}},
        {"the later memo program's database", pmem, kEntries},
    };
}

TEST(MemoDatabaseRead, FindsTheFirstLiveDatebk3MemoAndReadsItsLines) {
    for (const ReadCase& c : readCases()) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = c.db.bytes();
        EXPECT_TRUE(claimsMemoDatabase(bytes));
        std::optional<QStringList> entries;
        try {
            entries = iconListOfDatabase(bytes);
        } catch (const Failure& failure) {
            ADD_FAILURE() << failure.description.toStdString();
            continue;
        }
        EXPECT_EQ(entries, c.entries);
    }
}

TEST(MemoDatabaseRead, AMemoOfMoreThan299LinesOrWithALineThatIsNoEntryIsRefused) {
    QByteArray text = "DATEBK3\n";
    for (int k = 1; k <= 299; ++k) {
        text += "#aIcon" + QByteArray::number(k) + "=0000000000000000\n";
    }
    EXPECT_EQ(iconListOfDatabase(withRecords({memo(text, 1)}).bytes())->size(), 299);

    const struct {
        const char* what;
        QByteArray text;
        const char* says;
    } refused[] = {
        {"300 lines", text + "#aOne=0000000000000000", "has 300 icon lines"},
        {"301 lines, CR LF", text + "#aA=0\r\n#aB=0\r\n", "has 301 icon lines"},
        {"no =", "DATEBK3\n" + kBall + "\nEinkaufen\n", "Line 3 of the DATEBK3 memo"},
        {"= at position 2", "DATEBK3\n#=0000000000000000\n", "Line 2 "},
        {"a CR inside", "DATEBK3\n#aBa\rll=0000000000000000\n", "Line 2 "},
        {"a line longer than a list file's", "DATEBK3\n#aL=" + QByteArray(4093, '0'), "Line 2 "},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        const std::optional<Failure> failure =
            failureReading(withRecords({memo(r.text, 1)}).bytes());
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->number, Failure::BadFileFormat);
        EXPECT_TRUE(failure->description.contains(QLatin1String(r.says)))
            << failure->description.toStdString();
        EXPECT_FALSE(failure->descriptionDe.isEmpty());
    }
    // The longest line a list file takes is an entry still.
    EXPECT_TRUE(iconListOfDatabase(
        withRecords({memo("DATEBK3\n#aL=" + QByteArray(4092, '0'), 1)}).bytes()));
}

// ---- Refused databases ----------------------------------------------------------------------

TEST(MemoDatabaseParse, InconsistentHeadersAndOffsetsAreRefusedSayingWhy) {
    const Database good = withRecords({memo("Eins", 1), memo(kIcons, 2), memo("Drei", 3)});
    const QByteArray bytes = good.bytes();
    const quint32 first = good.offsetOf(0);
    const quint32 second = good.offsetOf(1);
    const quint32 size = quint32(bytes.size());
    const quint32 appInfoAt = get32(bytes, 52);

    const auto changed = [&](auto change) {
        Database db = good;
        change(db);
        return db.bytes();
    };
    const struct {
        const char* what;
        QByteArray bytes;
        const char* says;
    } cases[] = {
        {"77 bytes", bytes.left(77), "header is shorter than 78 bytes"},
        {"a name without its NUL", changed([](Database& db) { db.name = QByteArray(32, 'M'); }),
         "name has no terminating NUL"},
        {"a resource database", changed([](Database& db) { db.attributes = 0x0001; }),
         "resource database"},
        {"a chained record list", changed([](Database& db) { db.nextList = 1; }),
         "points to a further one"},
        {"a record list past the end", bytes.left(78 + 8 * 2), "record list of 3 entries"},
        {"a record beyond the end", changed([&](Database& db) {
             db.offsets = {first, second, size + 1};
         }),
         "record 3 starts outside the file"},
        {"decreasing offsets", changed([&](Database& db) {
             db.offsets = {first, first - 1, second};
         }),
         "record 2 starts at"},
        {"a record before the AppInfo block", changed([&](Database& db) {
             db.offsets = {appInfoAt - 1, second, second + 1};
         }),
         "before the AppInfo block"},
        {"a record inside the record list", changed([&](Database& db) {
             db.hasAppInfo = false;
             db.offsets = {78 + 8, second, second + 1};
         }),
         "before the end of the record list"},
        {"an AppInfo block beyond the end", changed([&](Database& db) { db.appInfoAt = size + 5; }),
         "AppInfo block starts outside"},
        {"an AppInfo block inside the record list",
         changed([](Database& db) { db.appInfoAt = 80; }), "AppInfo block starts at 80"},
        {"a SortInfo block before the AppInfo block",
         changed([&](Database& db) { db.sortInfoAt = appInfoAt - 1; }), "SortInfo block starts at"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(claimsMemoDatabase(c.bytes));
        const std::optional<Failure> failure = failureReading(c.bytes);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->number, Failure::BadFileFormat);
        EXPECT_TRUE(failure->description.startsWith(QLatin1String("Not a valid Palm database: ")));
        EXPECT_TRUE(failure->description.contains(QLatin1String(c.says)))
            << failure->description.toStdString();
        EXPECT_TRUE(
            failure->descriptionDe.startsWith(QStringLiteral("Keine gültige Palm-Datenbank")));
    }
}

TEST(MemoDatabaseParse, OnlyDataOfMemoProgramsIsClaimed) {
    Database address = withRecords({});
    address.typeCreator = "DATAaddr";
    EXPECT_FALSE(claimsMemoDatabase(address.bytes()));
    EXPECT_FALSE(claimsMemoDatabase("#aBall=003C7E7E7E7E3C00\r\n"));
    EXPECT_FALSE(claimsMemoDatabase(withRecords({}).bytes().left(67)));
    EXPECT_TRUE(claimsMemoDatabase(withRecords({}).bytes().left(68)));  // then refused as short
}

// ---- Reading and writing again ----------------------------------------------------------------

TEST(MemoDatabaseWrite, ReadAndWrittenAgainEveryByteStays) {
    Database odd = withRecords({memo("Eins", 1, 0x41), Record{0x80, 2, {}}, memo(kIcons, 3, 0x12)});
    odd.hasSortInfo = true;
    odd.sortInfo = "\x01\x02\x03";
    odd.gap = "";
    Database noBlocks = withRecords({});
    noBlocks.hasAppInfo = false;
    noBlocks.gap = "left over";
    for (const Database& db : {odd, noBlocks, withRecords({memo(kIcons, 5)})}) {
        const QByteArray bytes = db.bytes();
        EXPECT_EQ(MemoDatabase::parse(bytes).bytes(), bytes);
    }
}

// What the write into an existing memo must keep: every record but the memo, byte for byte,
// with its attributes and ID; the blocks; the header but for its dates and offsets.
void expectKeptAround(const QByteArray& before, const QByteArray& after, int memoIndex,
                      int recordsBefore) {
    const MemoDatabase was = MemoDatabase::parse(before);
    const MemoDatabase now = MemoDatabase::parse(after);
    // Name, attributes, version, creation and backup dates, type, creator, seed, next list.
    EXPECT_EQ(after.left(40), before.left(40));
    EXPECT_EQ(after.mid(44, 4), before.mid(44, 4));
    EXPECT_EQ(after.mid(60, 8), before.mid(60, 8));
    EXPECT_EQ(now.appInfo(), was.appInfo());
    ASSERT_EQ(now.recordCount(), recordsBefore + (memoIndex == recordsBefore ? 1 : 0));
    for (int k = 0; k < recordsBefore; ++k) {
        if (k == memoIndex) {
            continue;
        }
        SCOPED_TRACE(k);
        EXPECT_EQ(now.record(k).data, was.record(k).data);
        EXPECT_EQ(now.record(k).attributes, was.record(k).attributes);
        EXPECT_EQ(now.record(k).uniqueId, was.record(k).uniqueId);
    }
    EXPECT_EQ(now.modificationDate(), 0xC0000000u);
    EXPECT_EQ(now.modificationNumber(), was.modificationNumber() + 1);
}

TEST(MemoDatabaseWrite, OnlyTheListsSpanOfTheMemoChanges) {
    const struct {
        const char* what;
        QByteArray oldData;
        QByteArray newData;  // after writing the list "#aNeu=..." alone
    } cases[] = {
        {"a plain memo", memo(kIcons, 0).data, raw("DATEBK3\n#aNeu=0102030405060708\n\0")},
        {"CR LF, an empty line and notes",
         memo("DATEBK3\r\n" + kBall + "\r\n\r\nNotizen\r\n", 0).data,
         raw("DATEBK3\n#aNeu=0102030405060708\n\r\nNotizen\r\n\0")},
        {"an empty line and notes", memo(kIcons + "\nmeine Notiz", 0).data,
         raw("DATEBK3\n#aNeu=0102030405060708\n\nmeine Notiz\0")},
        {"no NUL, no last LF", "DATEBK3\n" + kBall, raw("DATEBK3\n#aNeu=0102030405060708\n\0")},
        {"no NUL, then notes", "DATEBK3\n" + kBall + "\n\nx",
         raw("DATEBK3\n#aNeu=0102030405060708\n\nx\0")},
        {"bytes after the NUL", kIcons + raw("\0\x7F\0"),
         raw("DATEBK3\n#aNeu=0102030405060708\n\0\x7F\0")},
        {"an empty memo", memo("DATEBK3\n", 0).data, raw("DATEBK3\n#aNeu=0102030405060708\n\0")},
    };
    const IconList list = listOf({"#aNeu=0102030405060708"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database db = withRecords(
            {memo("Eins", 0x00A00001, 0x01), Record{0x10, 0x00A00002, c.oldData}, memo("Drei", 3)});
        db.hasSortInfo = true;
        db.sortInfo = "sort";
        const QByteArray before = db.bytes();
        const IconMemoWrite written = writeIconMemo(MemoDatabase::parse(before), list, 0xC0000000);
        EXPECT_EQ(written.memoData, c.newData);
        expectKeptAround(before, written.bytes, 1, 3);
        const MemoDatabase now = MemoDatabase::parse(written.bytes);
        EXPECT_EQ(now.record(1).data, written.memoData);
        EXPECT_EQ(now.record(1).attributes, 0x50);  // private kept, dirty added
        EXPECT_EQ(now.record(1).uniqueId, 0x00A00002u);
        EXPECT_EQ(get32(written.bytes, 56), get32(before, 56));  // SortInfo stays where it was
        EXPECT_EQ(iconListOfDatabase(written.bytes), QStringList{"#aNeu=0102030405060708"});
    }
}

TEST(MemoDatabaseWrite, WithoutAMemoOneIsAddedAtTheEndWithAFreshId) {
    const struct {
        const char* what;
        quint32 seed;
        std::vector<quint32> ids;
        quint32 newId;
    } cases[] = {
        {"the seed itself", 0x00A00010, {0x00A00001, 0x00A00002}, 0x00A00010},
        {"past the IDs in use", 0x00A00001, {0x00A00001, 0x00A00002}, 0x00A00003},
        {"never 0", 0, {2}, 1},
        {"the seed past 24 bits", 0x01000000, {1, 2}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Database db;
        db.seed = c.seed;
        for (quint32 id : c.ids) {
            db.records.push_back(memo("Notiz " + QByteArray::number(id), id, 0x02));
        }
        db.records.push_back(memo(kIcons, 0x00A00099, 0x80));  // deleted: not the list
        const QByteArray before = db.bytes();
        const int count = int(db.records.size());
        const IconMemoWrite written =
            writeIconMemo(MemoDatabase::parse(before), listOf(kEntries), 0xC0000000);
        expectKeptAround(before, written.bytes, count, count);
        const MemoDatabase now = MemoDatabase::parse(written.bytes);
        EXPECT_EQ(now.record(count).data, kIcons + '\0');
        EXPECT_EQ(now.record(count).attributes, 0x40);  // Unfiled, dirty
        EXPECT_EQ(now.record(count).uniqueId, c.newId);
        EXPECT_EQ(now.uniqueIdSeed(), c.newId + 1);
        EXPECT_EQ(iconListOfDatabase(written.bytes), kEntries);
    }
}

TEST(MemoDatabaseWrite, ANewDatabaseIsMemoPadsEmptyOneWithTheMemo) {
    const IconMemoWrite written =
        writeIconMemo(MemoDatabase::create(0xC0000000), listOf(kEntries), 0xC0000005);
    const QByteArray& b = written.bytes;
    EXPECT_EQ(b.left(32), QByteArray("MemoDB").leftJustified(32, '\0'));
    EXPECT_EQ(get16(b, 32), 0x0008);      // backed up at the next sync
    EXPECT_EQ(get16(b, 34), 0);           // version
    EXPECT_EQ(get32(b, 36), 0xC0000000);  // created
    EXPECT_EQ(get32(b, 40), 0xC0000005);  // modified
    EXPECT_EQ(get32(b, 44), 0u);          // never backed up
    EXPECT_EQ(get32(b, 48), 1u);
    EXPECT_EQ(b.mid(60, 8), "DATAmemo");
    EXPECT_EQ(get32(b, 72), 0u);
    EXPECT_EQ(get16(b, 76), 1);
    const quint32 appInfoAt = get32(b, 52);
    EXPECT_EQ(appInfoAt, 78u + 8 + 2);
    EXPECT_EQ(get32(b, 56), 0u);
    EXPECT_EQ(b.mid(86, 2), QByteArray(2, '\0'));
    EXPECT_EQ(b.mid(appInfoAt, 282), palmtest::memoAppInfo());
    const quint32 recordAt = get32(b, 78);
    EXPECT_EQ(recordAt, appInfoAt + 282);
    EXPECT_EQ(quint8(b[82]), 0x40);
    const quint32 id = get32(b, 82) & 0xFFFFFF;
    EXPECT_NE(id, 0u);
    EXPECT_EQ(get32(b, 68), id + 1);
    EXPECT_EQ(b.mid(recordAt), kIcons + '\0');
}

TEST(MemoDatabaseWrite, TheMemoTextIsWindows1252AndRefusesWhatItCannotHold) {
    EXPECT_EQ(iconMemoText(listOf({QStringLiteral("#aÄrger€=00")})),
              "DATEBK3\n#a\xC4rger\x80=00\n");
    EXPECT_EQ(iconMemoText(IconList()), "DATEBK3\n");
    try {
        iconMemoText(listOf({QStringLiteral("#aΩ=00")}));
        ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, Failure::InvalidArgument);
    }
}

TEST(MemoDatabase, PalmDatesCountFrom1904InLocalTime) {
    EXPECT_EQ(palmTime(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)), 2082844800u);
    EXPECT_EQ(palmTime(QDateTime::fromSecsSinceEpoch(0, Qt::OffsetFromUTC, 3600)),
              2082844800u + 3600);
}

// ---- Checks for the handheld --------------------------------------------------------------------

TEST(HandheldFindings, NameTooManyIconsALongTextAndEveryBadCodeLine) {
    using Kind = HandheldFinding::Kind;
    QStringList fine;
    for (int k = 1; k <= 52; ++k) {
        fine << QStringLiteral("#aI%1=0123456789abcdef").arg(k);
    }
    const IconList ok = listOf(fine);
    EXPECT_TRUE(handheldFindings(ok, iconMemoText(ok) + '\0').empty());

    const IconList many = listOf(fine + QStringList{"#aMehr=0000000000000000"});
    const std::vector<HandheldFinding> tooMany = handheldFindings(many, iconMemoText(many));
    ASSERT_EQ(tooMany.size(), 1u);
    EXPECT_EQ(tooMany[0].kind, Kind::TooManyIcons);
    EXPECT_EQ(tooMany[0].number, 53);

    // The text counts to its NUL, whatever the record holds after it.
    EXPECT_TRUE(handheldFindings(IconList(), QByteArray(4096, 'x') + raw("\0yy")).empty());
    const std::vector<HandheldFinding> longText =
        handheldFindings(IconList(), QByteArray(4097, 'x'));
    ASSERT_EQ(longText.size(), 1u);
    EXPECT_EQ(longText[0].kind, Kind::MemoTooLong);
    EXPECT_EQ(longText[0].number, 4097);

    const IconList bad =
        listOf({"#aKurz=0123456789ABCDE", "#aGut=0123456789ABCDEF", "#aLang=0123456789ABCDEF0",
                "#aG=0123456789ABCDEG", "#aKeins", "#aLeer="});
    const std::vector<HandheldFinding> codes = handheldFindings(bad, iconMemoText(bad));
    std::vector<qsizetype> numbers;
    for (const HandheldFinding& f : codes) {
        EXPECT_EQ(f.kind, Kind::BadCodeLine);
        numbers.push_back(f.number);
    }
    EXPECT_EQ(numbers, (std::vector<qsizetype>{1, 3, 4, 5, 6}));
    EXPECT_EQ(codes[0].name, QStringLiteral("Kurz"));
    EXPECT_EQ(codes[0].code, QStringLiteral("0123456789ABCDE"));
}

}  // namespace
