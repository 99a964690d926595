// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "support/EditorExpectations.h"
#include "support/EditorFixture.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

// The commands on the editor state as a whole: the name limit, undo, delete and the message
// for commands that do not exist yet.
namespace {

const QString kStar = QStringLiteral("1818FF3C3C66C381");

using EditorCommands = EditorFixture;

TEST_F(EditorCommands, NameLimitCutsAtTwentyFiveWithItsMessageInEveryLanguage) {
    editor.sprache = 2;
    const QString exact(25, QLatin1Char('a'));
    setName(editor, exact);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.name, exact);
    EXPECT_EQ(editor.iconname, exact);

    // The field shows the long text while the message is up, then its first 25 characters:
    // the window shows the state before every modal window.
    QString shownDuringBox;
    platform.beforeModal = [&] {
        if (platform.boxes.empty()) {
            shownDuringBox = editor.name;
        }
    };
    setName(editor, exact + QStringLiteral("bc"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectBox(0, QStringLiteral("Der Icon-Name darf maximal 25 Zeichen lang sein."),
              MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(shownDuringBox, exact + QStringLiteral("bc"));
    EXPECT_EQ(editor.name, exact);
    EXPECT_EQ(editor.iconname, exact);
}

TEST_F(EditorCommands, DeleteWithNothingToDeleteOnlySaysSo) {
    const std::pair<int, QString> cases[] = {{1, QStringLiteral("Nix zu löschen.")},
                                             {2, QStringLiteral("Nothing to delete.")},
                                             {0, QStringLiteral("Nothing to delete.")}};
    for (const auto& [sprache, text] : cases) {
        SCOPED_TRACE(sprache);
        Editor e{platform};
        e.sprache = sprache;
        IconAnzeigen(e, kStar);  // shown, but no flag: nothing counts as changed
        platform.boxes.clear();
        deleteIcon(e);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectBox(0, text, MsgIcon::Information, MsgButtons::Ok);
        EXPECT_EQ(e.icon.codeLabel, kStar);
        EXPECT_EQ(e.altcode, QString());
    }
}

TEST_F(EditorCommands, DeleteAsksAndOnYesClearsTheIconButKeepsItsCodeLine) {
    struct Case {
        int sprache;
        bool listLoaded;
        MsgAnswer answer;
        QString question;
        QString name;  // after a Yes
    } cases[] = {
        {1, false, MsgAnswer::Yes, "Das aktuelle Icon löschen?", "Unbenannt"},
        {2, false, MsgAnswer::Yes, "Deleting the current icon?", "unnamed"},
        {1, true, MsgAnswer::Yes,
         "Das aktuelle Icon löschen?\rDie Änderungen werden erst endgültig,\r"
         "wenn die geladende DATEBK3-Datei\rgespeichert wird.",
         "Unbenannt"},
        {2, true, MsgAnswer::No,
         "Deleting the current icon?\rChanges will be final,\rif the current DATEBK3-File\r"
         "has been saved.",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        Editor e{platform};
        e.sprache = c.sprache;
        IconAnzeigen(e, kStar);
        setName(e, QStringLiteral("Stern"));
        e.dateigeladen = c.listLoaded;
        e.icon.icongeaendert = !c.listLoaded;
        platform.boxes.clear();
        platform.answers = {c.answer};
        deleteIcon(e);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectBox(0, c.question, MsgIcon::Stop, MsgButtons::YesNo);
        EXPECT_EQ(e.icon.icongeaendert, !c.listLoaded) << "delete sets no icon flag";
        EXPECT_EQ(e.icon.codezeile, kStar);
        if (c.answer == MsgAnswer::No) {
            EXPECT_EQ(e.icon.codeLabel, kStar);
            expectRows(e.icon, kStar);
            EXPECT_EQ(e.name, QStringLiteral("Stern"));
            EXPECT_EQ(e.altcode, QString());
            EXPECT_FALSE(e.dateigeaendert);
            continue;
        }
        EXPECT_EQ(e.icon.codeLabel, Icon::EmptyCode);
        expectRows(e.icon, Icon::EmptyCode);
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.altcode, kStar);
        EXPECT_EQ(e.dateigeaendert, c.listLoaded);
    }
    EXPECT_EQ(platform.unscripted, 0);
}

TEST_F(EditorCommands, AToggleAfterADeleteWritesIntoTheDeletedCodeLine) {
    IconAnzeigen(editor, kStar);
    editor.icon.icongeaendert = true;
    platform.answers = {MsgAnswer::Yes};
    deleteIcon(editor);
    toggle(editor, 0, 0);  // row 0 was cleared: 00 becomes 01
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0118FF3C3C66C381"));
    EXPECT_EQ(editor.icon.codeLabel, editor.icon.codezeile);
}

TEST_F(EditorCommands, UndoReturnsToTheUndoSourceAndKeepsTheName) {
    // Right after start there is nothing to undo.
    toggle(editor, 2, 3);
    undo(editor);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0000080000000000"));
    EXPECT_TRUE(editor.icon.icongeaendert);

    IconAnzeigen(editor, kStar);
    setName(editor, QStringLiteral("Stern"));
    platform.answers = {MsgAnswer::Yes};
    deleteIcon(editor);
    ASSERT_EQ(editor.altcode, kStar);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        toggle(editor, 7, 7);
        ASSERT_TRUE(editor.icon.icongeaendert);
        undo(editor);
        EXPECT_EQ(editor.icon.codezeile, kStar);
        EXPECT_EQ(editor.icon.codeLabel, kStar);
        expectRows(editor.icon, kStar);
        EXPECT_FALSE(editor.icon.icongeaendert);
        EXPECT_EQ(editor.name, QStringLiteral("Unbenannt")) << "the name the delete put there";
        EXPECT_EQ(editor.altcode, kStar);
    }
    EXPECT_EQ(platform.boxes.size(), 1u) << "only the delete question";
}

TEST_F(EditorCommands, SorrySaysTheFeatureIsMissing) {
    const std::pair<int, QString> cases[] = {
        {1, QStringLiteral("Diese Funktion ist leider noch nicht implemementiert.")},
        {2, QStringLiteral("This feature is not yet implemented.")}};
    for (const auto& [sprache, text] : cases) {
        platform.boxes.clear();
        editor.sprache = sprache;
        sorry(editor);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectBox(0, text, MsgIcon::Exclamation, MsgButtons::Ok);
    }
}

}  // namespace
