// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's whole-picture commands and the drawing stroke through the scripted platform.
#include <gtest/gtest.h>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/TransformCommands.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

namespace {

class TransformCommands : public ::testing::Test {
protected:
    FakePlatform platform;
    Editor editor{platform};

    void show(const QString& code) {
        IconAnzeigen(editor, code);
        editor.icon.icongeaendert = false;
    }
    QString rowTexts() const {
        QString all;
        for (int r = 0; r < 8; ++r) {
            all += editor.icon.rowText(r);
        }
        return all;
    }
};

}  // namespace

TEST_F(TransformCommands, EachCommandChangesTheIconAsDrawingDoes) {
    struct Case {
        IconRows (*transform)(const IconRows&);
        const char* result;
    };
    // From the top-left corner pixel.
    const Case cases[] = {
        {inverted, "7FFFFFFFFFFFFFFF"},
        {shiftedLeft, "0100000000000000"},
        {shiftedRight, "4000000000000000"},
        {shiftedUp, "0000000000000080"},
        {shiftedDown, "0080000000000000"},
        {mirroredLeftRight, "0100000000000000"},
        {mirroredTopBottom, "0000000000000080"},
        {rotatedClockwise, "0100000000000000"},
        {rotatedAnticlockwise, "0000000000000080"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        editor.altcode = QStringLiteral("1111111111111111");
        show(QStringLiteral("8000000000000000"));
        transformIcon(editor, c.transform);
        EXPECT_EQ(editor.icon.codezeile, QString::fromLatin1(c.result));
        EXPECT_EQ(editor.icon.codeLabel, QString::fromLatin1(c.result));
        EXPECT_EQ(rowTexts(), QString::fromLatin1(c.result));
        EXPECT_TRUE(editor.icon.icongeaendert);
        // The undo source stays, as after a click on a pixel.
        EXPECT_EQ(editor.altcode, QStringLiteral("1111111111111111"));
        EXPECT_TRUE(platform.boxes.empty());
    }
}

TEST_F(TransformCommands, AShortOrLowerCaseCodeLineBecomesSixteenUpperCaseDigits) {
    // A short code line leaves the rows it does not reach as they were.
    show(QStringLiteral("ff00"));
    transformIcon(editor, inverted);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("00FFFFFFFFFFFFFF"));
    EXPECT_EQ(editor.icon.rowText(0), QStringLiteral("00"));
    show(QStringLiteral("0a0b0c0d0e0f1011"));
    transformIcon(editor, mirroredTopBottom);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("11100F0E0D0C0B0A"));
    EXPECT_EQ(editor.icon.codeLabel, editor.icon.codezeile);
}

TEST_F(TransformCommands, UndoReturnsToThePickedIcon) {
    editor.altcode = QStringLiteral("8000000000000000");
    show(editor.altcode);
    transformIcon(editor, rotatedClockwise);
    transformIcon(editor, shiftedDown);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0001000000000000"));
    undo(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("8000000000000000"));
    EXPECT_EQ(editor.icon.rowByte(0), 0x80);
    EXPECT_FALSE(editor.icon.icongeaendert);
}

TEST_F(TransformCommands, AfterADeleteTheGridNotTheOldCodeLineIsTransformed) {
    show(QStringLiteral("FFFFFFFFFFFFFFFF"));
    editor.icon.icongeaendert = true;
    platform.answers.push_back(MsgAnswer::Yes);
    deleteIcon(editor);
    ASSERT_EQ(editor.icon.codezeile, QStringLiteral("FFFFFFFFFFFFFFFF"));
    transformIcon(editor, inverted);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(editor.icon.rowByte(3), 0xFF);
    transformIcon(editor, shiftedLeft);
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("FFFFFFFFFFFFFFFF"));
}

TEST_F(TransformCommands, TheFirstPixelOfAStrokeDecidesItsState) {
    // Drawing over an empty row sets ...
    EXPECT_TRUE(beginStroke(editor, 2, 7));
    for (int i = 6; i >= 4; --i) {
        continueStroke(editor, 2, i, true);
    }
    continueStroke(editor, 2, 6, true);  // passed again: stays on
    EXPECT_EQ(editor.icon.rowByte(2), 0xF0);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0000F00000000000"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    // ... starting on a black pixel clears, and leaves pixels already off alone.
    editor.icon.icongeaendert = false;
    EXPECT_FALSE(beginStroke(editor, 2, 5));
    for (int i = 0; i < 8; ++i) {
        continueStroke(editor, 2, i, false);
    }
    EXPECT_EQ(editor.icon.rowByte(2), 0x00);
    EXPECT_EQ(editor.icon.rowText(2), QStringLiteral("00"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    // A pixel already in the stroke's state is not touched: the flag stays down.
    editor.icon.icongeaendert = false;
    continueStroke(editor, 0, 0, false);
    EXPECT_FALSE(editor.icon.icongeaendert);
}
