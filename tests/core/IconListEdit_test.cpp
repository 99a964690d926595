// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The edits of the icon list: insert, append, remove and move, with the end marker and the
// numbers that follow their entries.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>
#include <functional>

#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/IconList.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

// A list of the entries "#aE1=...", "#aE2=" ... "#aE<count>=", read the way a file is read.
IconList listOf(int count) {
    QString text = QStringLiteral("DATEBK3\r\n");
    for (int k = 1; k <= count; ++k) {
        text += QStringLiteral("#aE%1=0000000000000000\r\n").arg(k);
    }
    IconList list;
    EXPECT_TRUE(list.readText(text));
    EXPECT_EQ(list.count(), count);
    return list;
}

// The names of the entries in order: "E1 E2 N E3" and so on.
QString namesOf(const IconList& list) {
    QStringList names;
    for (const QString& entry : entriesOf(list)) {
        names << splitEntry(entry).name;
    }
    return names.join(QLatin1Char(' '));
}

const QString kNew = QStringLiteral("#aN=FF00000000000000");

TEST(IconListEdit, EditsKeepTheEndMarkerAndThePickedEntry) {
    enum class Op { Insert, Append, Remove, Move };
    struct Case {
        const char* what;
        int count;
        Op op;
        int a;
        int b;
        const char* names;  // afterwards
        int picked;         // where a number that pointed at entry 2 points afterwards
        int atA;            // the same for a number that pointed at entry a
    };
    const Case cases[] = {
        {"insert at 1", 3, Op::Insert, 1, 0, "N E1 E2 E3", 3, 2},
        {"insert in the middle", 3, Op::Insert, 2, 0, "E1 N E2 E3", 3, 3},
        {"insert before the last", 3, Op::Insert, 3, 0, "E1 E2 N E3", 2, 4},
        {"insert at the end", 3, Op::Insert, 4, 0, "E1 E2 E3 N", 2, 5},
        {"append to an empty list", 0, Op::Append, 0, 0, "N", 0, 0},
        {"append", 3, Op::Append, 0, 0, "E1 E2 E3 N", 2, 0},
        {"remove the first", 3, Op::Remove, 1, 0, "E2 E3", 1, 0},
        {"remove the picked", 3, Op::Remove, 2, 0, "E1 E3", 0, 0},
        {"remove the last", 3, Op::Remove, 3, 0, "E1 E2", 2, 0},
        {"remove the only one", 1, Op::Remove, 1, 0, "", 0, 0},
        {"move the first later", 3, Op::Move, 1, 2, "E2 E1 E3", 1, 2},
        {"move the last earlier", 3, Op::Move, 3, 2, "E1 E3 E2", 3, 2},
        {"move the first to the end", 3, Op::Move, 1, 3, "E2 E3 E1", 1, 3},
        {"move the last to the front", 3, Op::Move, 3, 1, "E3 E1 E2", 3, 1},
        {"move the picked one", 3, Op::Move, 2, 3, "E1 E3 E2", 3, 3},
        {"move past nothing of the pick", 4, Op::Move, 3, 4, "E1 E2 E4 E3", 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IconList list = listOf(c.count);
        ListChange change;
        switch (c.op) {
            case Op::Insert:
                change = list.insert(c.a, kNew);
                break;
            case Op::Append:
                change = list.append(kNew);
                break;
            case Op::Remove:
                change = list.remove(c.a);
                break;
            case Op::Move:
                change = list.move(c.a, c.b);
                break;
        }
        EXPECT_EQ(namesOf(list), QString::fromLatin1(c.names));
        const int n = static_cast<int>(entriesOf(list).size());
        EXPECT_EQ(list.slot(n + 1), IconList::EndMarker);
        EXPECT_EQ(change.follow(c.count >= 2 ? 2 : 0), c.picked);
        EXPECT_EQ(change.follow(0), 0);  // no pick stays no pick
        EXPECT_EQ(change.follow(c.a), c.atA);
        if (c.op == Op::Insert || c.op == Op::Append) {
            EXPECT_EQ(list.slot(change.from), kNew);  // where the new pick goes
        }
        // Written and read back, the list is the same.
        IconList again;
        ASSERT_TRUE(again.readText(list.text()));
        EXPECT_EQ(entriesOf(again), entriesOf(list));
    }
}

TEST(IconListEdit, EveryPickFollowsItsEntry) {
    // After each change, every number points at the entry it pointed at before.
    const IconList before = listOf(6);
    const struct {
        const char* what;
        std::function<ListChange(IconList&)> edit;
    } edits[] = {
        {"insert 1", [](IconList& l) { return l.insert(1, kNew); }},
        {"insert 4", [](IconList& l) { return l.insert(4, kNew); }},
        {"append", [](IconList& l) { return l.append(kNew); }},
        {"remove 1", [](IconList& l) { return l.remove(1); }},
        {"remove 4", [](IconList& l) { return l.remove(4); }},
        {"remove 6", [](IconList& l) { return l.remove(6); }},
        {"move 2 to 5", [](IconList& l) { return l.move(2, 5); }},
        {"move 5 to 2", [](IconList& l) { return l.move(5, 2); }},
        {"move 6 to 1", [](IconList& l) { return l.move(6, 1); }},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        IconList after = before;
        const ListChange change = e.edit(after);
        for (int k = 1; k <= 6; ++k) {
            const int now = change.follow(k);
            if (now == 0) {
                EXPECT_EQ(change.kind, ListChange::Kind::Remove);
                EXPECT_EQ(k, change.from);
            } else {
                EXPECT_EQ(after.slot(now), before.slot(k)) << k;
            }
        }
    }
}

TEST(IconListEdit, AFullListAndPlacesOutsideTheListAreRefused) {
    IconList full = listOf(IconList::MaxEntries);
    EXPECT_TRUE(full.isFull());
    const QStringList fullSlots = allSlots(full);
    const auto failsWith9 = [&](const std::function<void()>& edit) {
        try {
            edit();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, Failure::SubscriptOutOfRange);
        }
        EXPECT_EQ(allSlots(full), fullSlots);  // nothing changed
    };
    failsWith9([&] { full.append(kNew); });
    failsWith9([&] { full.insert(1, kNew); });
    failsWith9([&] { full.remove(0); });
    failsWith9([&] { full.remove(300); });
    failsWith9([&] { full.move(299, 300); });
    failsWith9([&] { full.move(0, 1); });

    // One less than full takes one more: the end marker then stands in slot 300.
    IconList almost = listOf(IconList::MaxEntries - 1);
    EXPECT_FALSE(almost.isFull());
    almost.append(kNew);
    EXPECT_EQ(almost.count(), IconList::MaxEntries);
    EXPECT_EQ(almost.slot(300), IconList::EndMarker);
    EXPECT_EQ(almost.slot(299), kNew);
    // The last of a full list moves and goes; the end marker follows.
    almost.move(299, 1);
    EXPECT_EQ(almost.slot(1), kNew);
    almost.remove(299);
    EXPECT_EQ(almost.count(), 298);
    EXPECT_EQ(almost.slot(299), IconList::EndMarker);

    IconList three = listOf(3);
    const QStringList threeSlots = allSlots(three);
    EXPECT_THROW(three.insert(0, kNew), Failure);
    EXPECT_THROW(three.insert(5, kNew), Failure);
    EXPECT_THROW(three.remove(4), Failure);  // the end marker is no entry
    EXPECT_THROW(three.move(1, 4), Failure);
    EXPECT_EQ(allSlots(three), threeSlots);
}

TEST(IconListEdit, NewEntriesAndTheirCharacters) {
    EXPECT_EQ(makeEntry(QStringLiteral("Ball"), QStringLiteral("003C7E7E7E7E3C00")),
              QStringLiteral("#aBall=003C7E7E7E7E3C00"));
    EXPECT_EQ(splitEntry(makeEntry(QString(), QStringLiteral("00"))).name, QString());

    EXPECT_EQ(firstCharacterNot1252(QStringLiteral("Ä€šŸ x")), QString());
    EXPECT_EQ(firstCharacterNot1252(QStringLiteral("a\u0101b\u0102")), QStringLiteral("\u0101"));
    const QString smiley = QString::fromUcs4(U"\U0001F600", 1);
    EXPECT_EQ(firstCharacterNot1252(QStringLiteral("ok") + smiley), smiley);
    // The codes that Windows-1252 leaves undefined count as their control characters.
    EXPECT_EQ(firstCharacterNot1252(QStringLiteral("\u0081")), QString());
}

}  // namespace

namespace {

// Every change of the table gives the list a new revision, and a copy keeps it: the history
// finds an unchanged list by it alone.
TEST(IconListRevision, EveryChangeGivesANewRevisionAndACopyKeepsIt) {
    IconList list;
    ASSERT_TRUE(list.readText(QStringLiteral("DATEBK3\r\n#aA=00\r\n#aB=11\r\n#aC=22\r\n")));
    const IconList copy = list;
    EXPECT_EQ(copy.revision(), list.revision());
    EXPECT_NE(IconList().revision(), IconList().revision());
    const std::vector<std::pair<const char*, std::function<void(IconList&)>>> changes = {
        {"readText", [](IconList& l) { l.readText(QStringLiteral("DATEBK3\r\n#aX=00\r\n")); }},
        {"replace", [](IconList& l) { l.replace(1, QStringLiteral("N"), QStringLiteral("FF")); }},
        {"insert", [](IconList& l) { l.insert(1, QStringLiteral("#aN=00")); }},
        {"remove", [](IconList& l) { l.remove(1); }},
        {"move", [](IconList& l) { l.move(1, 2); }},
        {"splice", [](IconList& l) { l.splice(1, 1, {QStringLiteral("#aN=00")}); }},
        {"assign", [](IconList& l) { l.assign({QStringLiteral("#aN=00")}); }},
    };
    for (const auto& [name, change] : changes) {
        IconList changed = copy;
        const std::uint64_t before = changed.revision();
        change(changed);
        EXPECT_NE(changed.revision(), before) << name;
    }
    QBuffer file;
    file.setData(QByteArrayLiteral("#aF=00\r\n"));
    file.open(QIODevice::ReadOnly);
    IconList read = copy;
    ASSERT_TRUE(read.readFile(file));
    EXPECT_NE(read.revision(), copy.revision());
}

}  // namespace
