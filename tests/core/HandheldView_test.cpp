// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list as the handheld sees it: tag letters, icons held twice, the letters a move changes
// and the text of a copy for the handheld's clipboard.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/HandheldView.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

IconList listOf(const QStringList& entries) {
    IconList list;
    list.assign(entries);
    return list;
}

TEST(TagLetters, RunFromAThroughTheSignsToSmallT) {
    const struct {
        int entry;
        char16_t letter;
    } cases[] = {{1, u'A'},  {26, u'Z'}, {27, u'['}, {28, u'\\'},
                 {32, u'`'}, {33, u'a'}, {52, u't'}};
    for (const auto& c : cases) {
        EXPECT_EQ(tagLetter(c.entry), QChar(c.letter)) << c.entry;
    }
    for (const int none : {0, 53, -1, 299}) {
        EXPECT_TRUE(tagLetter(none).isNull()) << none;
    }
    EXPECT_EQ(entriesPastTagLetters(listOf(entriesOf(previousList()))).size(), 0u);
    IconList sixty;
    QStringList entries;
    for (int k = 1; k <= 60; ++k) {
        entries << iconEntry(k);
    }
    sixty.assign(entries);
    EXPECT_EQ(entryNumbers(entriesPastTagLetters(sixty)), QStringLiteral("53-60"));
}

TEST(Duplicates, AreTheSameSixteenDigitsInAnyCaseAndNothingElse) {
    const IconList list = listOf({
        "#aA=00FF00FF00FF00FF",  // 1
        "#aB=0102030405060708",  // 2
        "#aC=00ff00ff00ff00ff",  // 3: entry 1 in small letters
        "#aD=01020304",          // 4: a short code line is no icon a reader takes
        "#aE=01020304",          // 5
        "#aF=0102030405060708",  // 6
        "#aG=00FF00FF00FF00FF",  // 7
        "keine Zeile",           // 8
        "keine Zeile",           // 9
    });
    const std::vector<std::vector<int>> groups = duplicateGroups(list);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0], (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(groups[1], (std::vector<int>{2, 6}));
    const std::vector<std::vector<int>> twins = iconTwins(list);
    ASSERT_EQ(twins.size(), 9u);
    EXPECT_EQ(twins[0], (std::vector<int>{3, 7}));
    EXPECT_EQ(twins[5], (std::vector<int>{2}));
    EXPECT_TRUE(twins[3].empty());
    EXPECT_TRUE(twins[7].empty());
    EXPECT_EQ(entryNumbers({1, 3, 7}), QStringLiteral("1, 3, 7"));
    EXPECT_EQ(entryNumbers({1, 2, 5, 6, 7, 9}), QStringLiteral("1, 2, 5-7, 9"));
}

TEST(LetterChanges, NameEveryEntryAMoveGaveAnotherLetterTheMovedOneFirst) {
    QStringList before;
    for (int k = 1; k <= 55; ++k) {
        before << iconEntry(k);
    }
    const auto moved = [&before](int from, int to) {
        QStringList after = before;
        after.move(from - 1, to - 1);
        return letterChanges(before, after);
    };
    // Entry 6 one place later: it is 7 (G, was F), and the old 7 is 6 (F, was G).
    std::vector<LetterChange> changes = moved(6, 7);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].entry, 7);
    EXPECT_EQ(changes[0].now, QChar(u'G'));
    EXPECT_EQ(changes[0].was, QChar(u'F'));
    EXPECT_EQ(changes[1].entry, 6);
    EXPECT_EQ(changes[1].now, QChar(u'F'));
    // From the end to the front: every entry between gets the next letter.
    changes = moved(10, 2);
    ASSERT_EQ(changes.size(), 9u);
    EXPECT_EQ(changes[0].entry, 2);
    EXPECT_EQ(changes[0].was, QChar(u'J'));
    EXPECT_EQ(changes[8].entry, 10);
    EXPECT_EQ(changes[8].was, QChar(u'I'));
    // Past 52 a letter is lost or gained; moves among entries past 52 change none.
    // (Two neighbours changed places: either may be the one that moved, both are named.)
    changes = moved(53, 52);
    ASSERT_EQ(changes.size(), 2u);
    const auto at = [&changes](int entry) {
        return std::find_if(changes.begin(), changes.end(),
                            [entry](const LetterChange& c) { return c.entry == entry; });
    };
    ASSERT_NE(at(52), changes.end());
    EXPECT_EQ(at(52)->now, QChar(u't'));
    EXPECT_TRUE(at(52)->was.isNull());
    ASSERT_NE(at(53), changes.end());
    EXPECT_TRUE(at(53)->now.isNull());
    EXPECT_EQ(at(53)->was, QChar(u't'));
    EXPECT_TRUE(moved(53, 55).empty());
    // Anything but one move says nothing.
    EXPECT_TRUE(letterChanges(before, before).empty());
    QStringList edited = before;
    edited[3] = iconEntry(99);
    EXPECT_TRUE(letterChanges(before, edited).empty());
    edited = before;
    edited.swapItemsAt(1, 5);
    EXPECT_TRUE(letterChanges(before, edited).empty());
    EXPECT_TRUE(letterChanges(before, before.mid(1)).empty());
}

TEST(HandheldClipboard, IsTheMemoTextWithLfAndCountsBytesAndCharactersBeyondLatin1) {
    const HandheldClipboardText copy = handheldClipboardText(listOf(
        {"#aBäll=0000000000000000", "#aSt€rn=0102030405060708", "#a\u0141=0000000000000000"}));
    EXPECT_EQ(copy.text, QStringLiteral("DATEBK3\n#aBäll=0000000000000000\n"
                                        "#aSt€rn=0102030405060708\n#a\u0141=0000000000000000\n"));
    EXPECT_EQ(copy.bytes, copy.text.size());
    // The euro sign is Windows-1252 but not Latin-1: the handheld's clipboard replaces it.
    EXPECT_EQ(copy.outsideLatin1, (std::vector<int>{2, 3}));
    EXPECT_EQ(handheldClipboardText(IconList()).text, QStringLiteral("DATEBK3\n"));
}

}  // namespace
