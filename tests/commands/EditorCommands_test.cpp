// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the editor state through the scripted platform: name limit,
// IconAnzeigen, AllesLoeschen, all black, undo, delete and sorry.
#include <gtest/gtest.h>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "core/Failure.h"
#include "support/EditorExpectations.h"
#include "support/EditorFixture.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

namespace {

const QString Zero = QStringLiteral("0000000000000000");

using EditorCommands = EditorFixture;

// A snapshot of the variables that the change table speaks about.
struct Flags {
    bool dateigeladen;
    bool dateigeaendert;
    bool icongeaendert;
    QString altcode;
    QString codezeile;
};

Flags flagsOf(const Editor& e) {
    return {e.dateigeladen, e.dateigeaendert, e.icon.icongeaendert, e.altcode, e.icon.codezeile};
}

}  // namespace

TEST_F(EditorCommands, StartsWithTheEmptyUnnamedIcon) {
    EXPECT_EQ(editor.sprache, 1);
    EXPECT_EQ(editor.icon.codezeile, Zero);
    EXPECT_EQ(editor.icon.codeLabel, Zero);
    EXPECT_EQ(editor.name, QStringLiteral("Unbenannt"));
    EXPECT_TRUE(editor.iconname.isEmpty());
    EXPECT_TRUE(editor.altcode.isEmpty());
    EXPECT_EQ(editor.zeilen.count(), 0);
    EXPECT_EQ(editor.nummer, 0);
    EXPECT_FALSE(editor.dateigeladen);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Zofograf"));
    EXPECT_FALSE(editor.listControlsEnabled);
    EXPECT_FALSE(editor.showIconsEntryEnabled);
}

// Each command of the change table, run from a state where every flag is the opposite of
// what the command may set, changes exactly its own columns.
TEST_F(EditorCommands, ChangeTableOfToggleAllBlackUndoAndDelete) {
    struct Row {
        const char* command;
        bool listLoaded;
        Flags after;
    };
    const QString loaded = QStringLiteral("0123456789ABCDEF");
    const QString old = QStringLiteral("FFFFFFFFFFFFFF00");
    const Row rows[] = {
        {"toggle",
         false,
         {false, false, true, old, QStringLiteral("0123456789ABCDEF").replace(0, 2, "81")}},
        {"allBlack", true, {true, false, true, old, QString(16, QLatin1Char('F'))}},
        {"undo", true, {true, false, false, old, old}},
        {"delete", false, {false, false, true, loaded, loaded}},
        {"delete", true, {true, true, true, loaded, loaded}},
    };
    for (const Row& row : rows) {
        FakePlatform p;
        Editor e(p);
        IconAnzeigen(e, loaded);
        e.altcode = old;
        e.dateigeladen = row.listLoaded;
        e.icon.icongeaendert = true;
        const QString command = QString::fromUtf8(row.command);
        if (command == QLatin1String("toggle")) {
            e.icon.icongeaendert = false;
            toggle(e, 0, 7);  // row 0 read 01: the leftmost pixel makes it 81
        } else if (command == QLatin1String("allBlack")) {
            e.icon.icongeaendert = false;
            allBlack(e);
        } else if (command == QLatin1String("undo")) {
            undo(e);
        } else {
            p.answers.push_back(MsgAnswer::Yes);
            deleteIcon(e);
        }
        const Flags f = flagsOf(e);
        SCOPED_TRACE(row.command);
        EXPECT_EQ(f.dateigeladen, row.after.dateigeladen);
        EXPECT_EQ(f.dateigeaendert, row.after.dateigeaendert);
        EXPECT_EQ(f.icongeaendert, row.after.icongeaendert);
        EXPECT_EQ(f.altcode, row.after.altcode);
        EXPECT_EQ(f.codezeile, row.after.codezeile);
        EXPECT_EQ(p.unscripted, 0);
    }
}

TEST_F(EditorCommands, NameLimitCutsTheTwentySixthCharacterWithItsMessage) {
    const QString twentyFive = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    setName(editor, twentyFive);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.name, twentyFive);
    EXPECT_EQ(editor.iconname, twentyFive);

    // The message is the same German text in both languages.
    for (int sprache : {1, 2}) {
        platform.boxes.clear();
        editor.sprache = sprache;
        setName(editor, twentyFive + QStringLiteral("z"));
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectBox(0, QStringLiteral("Der Icon-Name darf maximal 25 Zeichen lang sein."),
                  MsgIcon::Information, MsgButtons::Ok);
        EXPECT_EQ(editor.name, twentyFive);
        EXPECT_EQ(editor.iconname, twentyFive);
    }
}

TEST_F(EditorCommands, NameLimitShowsItsMessageWhileTheFieldHoldsTheLongName) {
    const QString longName(30, QLatin1Char('n'));
    QStringList shown;
    platform.beforeModal = [&] { shown << editor.name; };
    setName(editor, longName);
    shown << editor.name;  // the window refreshes after the command
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown.first(), longName);          // the box comes up over the typed text
    EXPECT_EQ(shown.last(), longName.left(25));  // then the field holds the first 25
}

TEST_F(EditorCommands, IconAnzeigenShowsTheCodeLineAndKeepsEverythingOnAFailure) {
    IconAnzeigen(editor, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(editor.icon.rowText(5), QStringLiteral("ab"));
    EXPECT_FALSE(editor.icon.icongeaendert);  // sets no flag
    editor.altcode = QStringLiteral("0123456789abcdef");

    // The fourth pair is not hexadecimal: rows 0 to 2 are loaded, the rest stays.
    try {
        IconAnzeigen(editor, QStringLiteral("FFFFFF0GFFFFFFFF"));
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, 13);
    }
    EXPECT_EQ(editor.icon.rowByte(2), 0xFF);
    EXPECT_EQ(editor.icon.rowByte(3), 0x67);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(editor.altcode, QStringLiteral("0123456789abcdef"));
}

TEST_F(EditorCommands, AllesLoeschenResetsIconCaptionsAndNameByLanguage) {
    struct Case {
        int sprache;
        QString name;
        QString preview;
    };
    const Case cases[] = {
        {1, QStringLiteral("Unbenannt"), QStringLiteral("Vorschau")},
        {2, QStringLiteral("unnamed"), QStringLiteral("Preview")},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        Editor e(p);
        e.sprache = c.sprache;
        IconAnzeigen(e, QStringLiteral("80000000000000FF"));
        setName(e, QStringLiteral("Haus"));
        e.lblName = e.lblVorschau = e.lblCodezeilebezeichnung = QString();
        AllesLoeschen(e);
        for (int r = 0; r < 8; ++r) {
            EXPECT_EQ(e.icon.rowByte(r), 0);
            EXPECT_EQ(e.icon.rowText(r), QStringLiteral("00"));
        }
        EXPECT_EQ(e.icon.codeLabel, Zero);
        EXPECT_EQ(e.icon.codezeile, QStringLiteral("80000000000000FF"));  // kept
        EXPECT_EQ(e.name, c.name);
        EXPECT_EQ(e.iconname, c.name);
        EXPECT_EQ(e.lblVorschau, c.preview);
        EXPECT_EQ(e.lblName, QStringLiteral("Name"));
        EXPECT_EQ(e.lblCodezeilebezeichnung, QStringLiteral("Code"));
        EXPECT_TRUE(p.boxes.empty());
    }
}

TEST_F(EditorCommands, UndoRightAfterStartDoesNothing) {
    toggle(editor, 0, 0);
    undo(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0100000000000000"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(EditorCommands, UndoReturnsToTheSourceAsOftenAsAsked) {
    IconAnzeigen(editor, QStringLiteral("18244281814224ff"));
    editor.altcode = editor.icon.codezeile;
    toggle(editor, 7, 0);
    setName(editor, QStringLiteral("Raute"));
    undo(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("18244281814224ff"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("18244281814224ff"));
    EXPECT_EQ(editor.icon.rowText(7), QStringLiteral("ff"));
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.name, QStringLiteral("Raute"));  // the name the field shows

    toggle(editor, 0, 0);
    undo(editor);
    undo(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("18244281814224ff"));
    EXPECT_EQ(editor.icon.rowByte(0), 0x18);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.altcode, QStringLiteral("18244281814224ff"));
}

TEST_F(EditorCommands, DeleteWithNothingToDeleteSaysSoInTheLanguage) {
    deleteIcon(editor);
    editor.sprache = 2;
    deleteIcon(editor);
    ASSERT_EQ(platform.boxes.size(), 2u);
    expectBox(0, QStringLiteral("Nix zu löschen."), MsgIcon::Information, MsgButtons::Ok);
    expectBox(1, QStringLiteral("Nothing to delete."), MsgIcon::Information, MsgButtons::Ok);
    EXPECT_TRUE(editor.altcode.isEmpty());
    EXPECT_EQ(editor.name, QStringLiteral("Unbenannt"));
}

TEST_F(EditorCommands, DeleteAsksWithTheListNoteWhenAListIsLoaded) {
    struct Case {
        int sprache;
        bool list;
        QString question;
    };
    const Case cases[] = {
        {1, false, QStringLiteral("Das aktuelle Icon löschen?")},
        {2, false, QStringLiteral("Deleting the current icon?")},
        {1, true,
         QStringLiteral("Das aktuelle Icon löschen?\rDie Änderungen werden erst endgültig,\r"
                        "wenn die geladende DATEBK3-Datei\rgespeichert wird.")},
        {2, true,
         QStringLiteral("Deleting the current icon?\rChanges will be final,\r"
                        "if the current DATEBK3-File\rhas been saved.")},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        Editor e(p);
        e.sprache = c.sprache;
        e.dateigeladen = c.list;
        toggle(e, 3, 3);
        p.answers.push_back(MsgAnswer::No);
        deleteIcon(e);
        ASSERT_EQ(p.boxes.size(), 1u);
        expectMessageBox(p.boxes[0], c.question, MsgIcon::Stop, MsgButtons::YesNo);
        // No keeps everything.
        EXPECT_EQ(e.icon.rowByte(3), 0x08);
        EXPECT_TRUE(e.altcode.isEmpty());
        EXPECT_FALSE(e.dateigeaendert);
    }
}

TEST_F(EditorCommands, UndoAfterDeleteBringsBackTheIconButNotTheName) {
    editor.sprache = 2;
    IconAnzeigen(editor, QStringLiteral("3C4281A5A581423C"));
    setName(editor, QStringLiteral("Smiley"));
    toggle(editor, 0, 0);  // 3D
    platform.answers.push_back(MsgAnswer::Yes);
    deleteIcon(editor);
    EXPECT_EQ(editor.icon.codeLabel, Zero);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("3D4281A5A581423C"));
    EXPECT_EQ(editor.name, QStringLiteral("unnamed"));
    EXPECT_TRUE(editor.icon.icongeaendert);  // delete leaves it

    undo(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("3D4281A5A581423C"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("3D4281A5A581423C"));
    EXPECT_EQ(editor.icon.rowByte(0), 0x3D);
    EXPECT_EQ(editor.icon.rowText(3), QStringLiteral("A5"));
    EXPECT_EQ(editor.name, QStringLiteral("unnamed"));
    EXPECT_FALSE(editor.icon.icongeaendert);
}

TEST_F(EditorCommands, AToggleAfterDeleteWritesIntoTheDeletedCodeLine) {
    IconAnzeigen(editor, QStringLiteral("FFFFFFFFFFFFFFFF"));
    editor.icon.icongeaendert = true;
    platform.answers.push_back(MsgAnswer::Yes);
    deleteIcon(editor);
    toggle(editor, 1, 7);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("FF80FFFFFFFFFFFF"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("FF80FFFFFFFFFFFF"));
}

TEST_F(EditorCommands, AllBlackThenOneToggle) {
    setName(editor, QStringLiteral("Block"));
    allBlack(editor);
    toggle(editor, 4, 7);
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(editor.icon.rowText(r), r == 4 ? QStringLiteral("7F") : QStringLiteral("FF"));
    }
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("FFFFFFFF7FFFFFFF"));
    EXPECT_EQ(editor.name, QStringLiteral("Block"));
}

TEST_F(EditorCommands, SorryInBothLanguages) {
    sorry(editor);
    editor.sprache = 2;
    sorry(editor);
    ASSERT_EQ(platform.boxes.size(), 2u);
    expectBox(0, QStringLiteral("Diese Funktion ist leider noch nicht implemementiert."),
              MsgIcon::Exclamation, MsgButtons::Ok);
    expectBox(1, QStringLiteral("This feature is not yet implemented."), MsgIcon::Exclamation,
              MsgButtons::Ok);
}

TEST_F(EditorCommands, UndoOfAnUnloadableSourceReportsAndKeepsTheCodeLine) {
    toggle(editor, 0, 0);
    editor.altcode = QStringLiteral("FFFFFF0GFFFFFFFF");
    undo(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0], TextContains(QStringLiteral(" 13")), MsgIcon::Critical,
                     MsgButtons::Ok);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0100000000000000"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("0100000000000000"));
    EXPECT_TRUE(editor.icon.icongeaendert);
}
