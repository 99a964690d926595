// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "core/Failure.h"
#include "core/Icon.h"
#include "support/FailureOf.h"
#include "support/QStringPrinter.h"

namespace {

// What the grid shows: the eight row bytes as one upper-case code line.
QString gridCode(const Icon& icon) {
    QString code;
    for (int r = 0; r < Icon::Size; ++r) {
        code += hexPair(icon.rowByte(r));
    }
    return code;
}

QStringList rowTexts(const Icon& icon) {
    QStringList texts;
    for (int r = 0; r < Icon::Size; ++r) {
        texts << icon.rowText(r);
    }
    return texts;
}

// Shows a code line the way the editor's loading commands do: pixels and row texts from
// the code, then the code line and its label.
void show(Icon& icon, const QString& code) {
    icon.IconEinfuegen(code);
    icon.codezeile = code;
    icon.codeLabel = code;
}

}  // namespace

TEST(HexNachBits, TwoCharactersGiveEightBitsOtherLengthsNothing) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"A5", "10100101"}, {"ff", "11111111"}, {"00", "00000000"}, {"80", "10000000"},
        {"0f", "00001111"}, {"Bc", "10111100"}, {"1", ""},          {"123", ""},
        {"", ""},           {"G", ""},          {"0GX", ""},
    };
    for (const auto& [pair, bits] : cases) {
        EXPECT_EQ(HexNachBits(pair), bits) << pair.toStdString();
    }
}

TEST(HexNachBits, TwoCharactersThatAreNoHexNumberFailWithTypeMismatch) {
    // A blank beside a digit is no number either; nor are digits of other scripts.
    const QStringList pairs = {"0G",
                               "G0",
                               "1 ",
                               " 1",
                               "  ",
                               "-1",
                               "+1",
                               "&H",
                               "0x",
                               QString::fromUtf8("\uFF21\uFF22"),
                               QString::fromUtf8("\u0661\u0662")};
    for (const QString& pair : pairs) {
        EXPECT_EQ(failureOf([&] { HexNachBits(pair); }), Failure::TypeMismatch)
            << pair.toStdString();
    }
}

TEST(Icon, StartsEmpty) {
    const Icon icon;
    EXPECT_EQ(gridCode(icon), Icon::EmptyCode);
    EXPECT_EQ(rowTexts(icon), QStringList(8, "00"));
    EXPECT_EQ(icon.codezeile, "0000000000000000");
    EXPECT_EQ(icon.codeLabel, "0000000000000000");
    EXPECT_FALSE(icon.icongeaendert);
}

TEST(Icon, PixelIndexRunsRightToLeft) {
    Icon icon;
    icon.toggle(0, 7);
    icon.toggle(7, 0);
    EXPECT_TRUE(icon.pixel(0, 7));
    EXPECT_EQ(icon.rowByte(0), 0x80);
    EXPECT_TRUE(icon.pixel(7, 0));
    EXPECT_EQ(icon.rowByte(7), 0x01);
    int on = 0;
    for (int r = 0; r < 8; ++r) {
        for (int i = 0; i < 8; ++i) {
            on += icon.pixel(r, i);
        }
    }
    EXPECT_EQ(on, 2);
}

// Every toggle writes its row's pair in upper case into the code line, shows the code line
// in the label and sets the change flag; the other pairs stay exactly as they were.
TEST(Icon, Toggle) {
    struct Case {
        const char* what;
        bool allBlackFirst;
        std::optional<QString> shown;  // a code line shown before the toggles
        std::vector<std::pair<int, int>> toggles;
        QString code;
        QString grid;
        QStringList rows;
    };
    const QStringList emptyRows(8, "00");
    const std::vector<Case> cases = {
        {"top left on an empty icon",
         false,
         {},
         {{0, 7}},
         "8000000000000000",
         "8000000000000000",
         {"80", "00", "00", "00", "00", "00", "00", "00"}},
        {"bottom right keeps its leading zero",
         false,
         {},
         {{7, 0}},
         "0000000000000001",
         "0000000000000001",
         {"00", "00", "00", "00", "00", "00", "00", "01"}},
        {"twice restores and writes upper case",
         false,
         "ffab000000000000",
         {{0, 3}, {0, 3}},
         "FFab000000000000",
         "FFAB000000000000",
         {"FF", "ab", "00", "00", "00", "00", "00", "00"}},
        {"all black then one toggle",
         true,
         {},
         {{3, 7}},
         "FFFFFF7FFFFFFFFF",
         "FFFFFF7FFFFFFFFF",
         {"FF", "FF", "FF", "7F", "FF", "FF", "FF", "FF"}},
        // A code line without a complete pair at the toggled row is first completed from
        // the rows that the grid shows.
        {"fifteen characters, last row",
         true,
         "0123456789abcde",
         {{7, 0}},
         "0123456789abcdFE",
         "0123456789ABCDFE",
         {"01", "23", "45", "67", "89", "ab", "cd", "FE"}},
        {"four characters, a later row",
         true,
         "0123",
         {{5, 7}},
         "0123FFFFFF7FFFFF",
         "0123FFFFFF7FFFFF",
         {"01", "23", "", "", "", "7F", "", ""}},
        {"empty code line",
         false,
         "",
         {{0, 0}},
         "0100000000000000",
         "0100000000000000",
         {"01", "", "", "", "", "", "", ""}},
        {"short line with a complete pair keeps its length",
         false,
         "0123",
         {{1, 0}},
         "0122",
         "0122000000000000",
         {"01", "22", "", "", "", "", "", ""}},
        {"longer line keeps its tail",
         false,
         "0000000000000000ZZ",
         {{0, 0}},
         "0100000000000000ZZ",
         "0100000000000000",
         {"01", "00", "00", "00", "00", "00", "00", "00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Icon icon;
        if (c.allBlackFirst) {
            icon.allBlack();
        }
        if (c.shown) {
            show(icon, *c.shown);
        }
        icon.icongeaendert = false;
        for (const auto& [row, index] : c.toggles) {
            icon.toggle(row, index);
        }
        EXPECT_EQ(icon.codezeile, c.code);
        EXPECT_EQ(icon.codeLabel, c.code);
        EXPECT_EQ(gridCode(icon), c.grid);
        EXPECT_EQ(rowTexts(icon), c.rows);
        EXPECT_TRUE(icon.icongeaendert);
    }
}

// Loading sets pixels and row texts row by row, keeps the case it reads, stops at the first
// pair that is no hex number and never reads past the sixteenth character. It leaves the
// code line, its label and the flag alone.
TEST(Icon, IconEinfuegen) {
    struct Case {
        const char* what;
        bool allBlackFirst;
        QString hexcode;
        std::optional<int> failure;
        QString grid;
        QStringList rows;
    };
    const QStringList black(8, "FF");
    const std::vector<Case> cases = {
        {"mixed digits",
         false,
         "0123456789abcdef",
         {},
         "0123456789ABCDEF",
         {"01", "23", "45", "67", "89", "ab", "cd", "ef"}},
        {"fifteen characters",
         true,
         "0123456789abcde",
         {},
         "0123456789ABCDFF",
         {"01", "23", "45", "67", "89", "ab", "cd", "e"}},
        {"fourth pair 0G",
         true,
         "0123450G89abcdef",
         Failure::TypeMismatch,
         "012345FFFFFFFFFF",
         {"01", "23", "45", "FF", "FF", "FF", "FF", "FF"}},
        {"eighteen characters, bad last two",
         true,
         "0123456789abcdefZZ",
         {},
         "0123456789ABCDEF",
         {"01", "23", "45", "67", "89", "ab", "cd", "ef"}},
        {"blank beside a digit", true, "1 23456789abcdef", Failure::TypeMismatch,
         "FFFFFFFFFFFFFFFF", black},
        {"empty text", true, "", {}, "FFFFFFFFFFFFFFFF", {"", "", "", "", "", "", "", ""}},
        {"bad character in a single last character",
         true,
         "00000000000000Z",
         {},
         "00000000000000FF",
         {"00", "00", "00", "00", "00", "00", "00", "Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Icon icon;
        if (c.allBlackFirst) {
            icon.allBlack();
        }
        icon.codezeile = "before";
        icon.codeLabel = "label";
        icon.icongeaendert = false;
        EXPECT_EQ(failureOf([&] { icon.IconEinfuegen(c.hexcode); }), c.failure);
        EXPECT_EQ(gridCode(icon), c.grid);
        EXPECT_EQ(rowTexts(icon), c.rows);
        EXPECT_EQ(icon.codezeile, "before");
        EXPECT_EQ(icon.codeLabel, "label");
        EXPECT_FALSE(icon.icongeaendert);
        // isLoadableCodeLine tells beforehand whether the load fails.
        EXPECT_EQ(isLoadableCodeLine(c.hexcode), !c.failure.has_value());
    }
}

TEST(Icon, IconEinfuegenExamplePixels) {
    Icon icon;
    icon.IconEinfuegen("0123456789abcdef");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(icon.pixel(0, i), i == 0) << i;
        EXPECT_EQ(icon.pixel(7, i), i != 4) << i;
    }
}

TEST(Icon, ClearTurnsEveryPixelOffAndKeepsCodeLineAndFlag) {
    Icon icon;
    show(icon, "0123456789abcdef");
    icon.toggle(2, 2);
    icon.clear();
    EXPECT_EQ(gridCode(icon), Icon::EmptyCode);
    EXPECT_EQ(rowTexts(icon), QStringList(8, "00"));
    EXPECT_EQ(icon.codeLabel, Icon::EmptyCode);
    EXPECT_EQ(icon.codezeile, "0123416789abcdef");
    EXPECT_TRUE(icon.icongeaendert);
}

TEST(Icon, AllBlack) {
    Icon icon;
    show(icon, "0123456789abcdef");
    icon.allBlack();
    EXPECT_EQ(gridCode(icon), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(rowTexts(icon), QStringList(8, "FF"));
    EXPECT_EQ(icon.codezeile, "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(icon.codeLabel, "FFFFFFFFFFFFFFFF");
    EXPECT_TRUE(icon.icongeaendert);
}

TEST(NameLimit, TwentyFiveCharactersPassTheTwentySixthIsCut) {
    const QString name25(25, QLatin1Char('n'));
    EXPECT_FALSE(NameLimit::exceeds(name25));
    EXPECT_TRUE(NameLimit::exceeds(name25 + "x"));
    EXPECT_EQ(NameLimit::cut(name25 + "x"), name25);
}
