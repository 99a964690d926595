// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "commands/EditingCommands.h"
#include "commands/IconClipboardCommands.h"
#include "core/Texts.h"
#include "support/EditorExpectations.h"
#include "support/SingleTestSupport.h"

namespace {

const QString kStar = QStringLiteral("1818FF3C3C66C381");
const QString kHeart = QStringLiteral("66FFFFFF7E3C1800");

class IconClipboardCommands : public ::testing::Test {
protected:
    void expectErrorBox(const FakePlatform::Box& box, const QString& text) {
        expectMessageBox(box, text, MsgIcon::Critical, MsgButtons::Ok);
    }
    void expectShows(const Editor& e, const QString& code) {
        EXPECT_EQ(e.icon.codezeile, code);
        EXPECT_EQ(e.icon.codeLabel, code);
        expectRows(e.icon, code);
    }

    FakePlatform platform;
    Editor editor{platform};
};

TEST_F(IconClipboardCommands, CopyPutsExactlyTheSixteenCharacters) {
    copyIcon(editor);
    EXPECT_EQ(platform.clipboard, QStringLiteral("0000000000000000"));

    drawByClicks(editor, kStar);
    setName(editor, QStringLiteral("Stern"));
    const EditorSnapshot before = EditorSnapshot::of(editor);
    copyIcon(editor);
    EXPECT_EQ(platform.clipboard, kStar);  // no name, no "=", no line end
    EXPECT_EQ(platform.clipboard.size(), 16);
    EXPECT_EQ(EditorSnapshot::of(editor), before);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(IconClipboardCommands, CopyFailureShowsTheWindowsBoxAndChangesNothing) {
    drawByClicks(editor, kStar);
    platform.clipboardWritable = false;
    const EditorSnapshot before = EditorSnapshot::of(editor);
    copyIcon(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectErrorBox(platform.boxes[0],
                   QStringLiteral("Windows:\rZwischenablage kann nicht geöffnet werden\r"
                                  "Fehlernummer/Error Number:  521\r"));
    EXPECT_EQ(EditorSnapshot::of(editor), before);
}

TEST_F(IconClipboardCommands, CutPutsTheIconAwayAndResetsTheEditor) {
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        Editor e{platform};
        e.sprache = sprache;
        drawByClicks(e, kStar);
        setName(e, QStringLiteral("Stern"));
        e.altcode = kHeart;
        e.dateigeladen = true;
        cutIcon(e);
        EXPECT_EQ(platform.clipboard, kStar);
        expectShows(e, Icon::EmptyCode);
        EXPECT_EQ(e.name, sprache == 1 ? QStringLiteral("Unbenannt") : QStringLiteral("unnamed"));
        // No question, no undo source, no flag.
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(e.altcode, kHeart);
        EXPECT_TRUE(e.icon.icongeaendert);
        EXPECT_TRUE(e.dateigeladen);
        EXPECT_FALSE(e.dateigeaendert);
    }
}

TEST_F(IconClipboardCommands, CutWithAnUnwritableClipboardKeepsTheIcon) {
    drawByClicks(editor, kStar);
    setName(editor, QStringLiteral("Stern"));
    platform.clipboardWritable = false;
    const EditorSnapshot before = EditorSnapshot::of(editor);
    cutIcon(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectErrorBox(platform.boxes[0],
                   QStringLiteral("Windows:\rZwischenablage kann nicht geöffnet werden\r"
                                  "Fehlernummer/Error Number:  521\r"));
    EXPECT_EQ(EditorSnapshot::of(editor), before);
}

TEST_F(IconClipboardCommands, PasteWithNothingChangedDrawsWithoutAQuestion) {
    setName(editor, QStringLiteral("Stern"));
    platform.clipboard = QStringLiteral("0123456789abcdef");  // case kept
    pasteIcon(editor);
    EXPECT_TRUE(platform.boxes.empty());
    expectShows(editor, QStringLiteral("0123456789abcdef"));
    EXPECT_EQ(editor.name, QStringLiteral("Stern"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.altcode, QString());
}

TEST_F(IconClipboardCommands, PasteRefusalsChangeNothing) {
    const QString refusalsDe[] = {"Die Zwischenablage ist leer.",
                                  "Kann den Inhalt der Zwischenablage nicht interpretieren."};
    const QString refusalsEn[] = {"The clipboard is empty.",
                                  "Cannot interprete content of clipboard."};
    struct Case {
        QString clipboard;
        int refusal;
    } cases[] = {
        {"", 0},
        {"0123456789ABCDE", 1},
        {"0123456789ABCDEF0", 1},
        {"01Stern=0123456789ABCDEF", 1},
        {"0123456789ABCDEF\r\n", 1},
        {"0123456789ABCDEF\n", 1},
        {"0123456789ABCDEF ", 1},
        {" 0123456789ABCDEF", 1},
    };
    for (int sprache : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.clipboard.toStdString() + " language " + std::to_string(sprache));
            Editor e{platform};
            e.sprache = sprache;
            drawByClicks(e, kStar);  // a flag is set: still no delete question
            setName(e, QStringLiteral("Stern"));
            e.dateigeladen = true;
            const EditorSnapshot before = EditorSnapshot::of(e);
            platform.boxes.clear();
            platform.clipboard = c.clipboard;
            pasteIcon(e);
            ASSERT_EQ(platform.boxes.size(), 1u);
            expectErrorBox(platform.boxes[0],
                           sprache == 1 ? refusalsDe[c.refusal] : refusalsEn[c.refusal]);
            EXPECT_EQ(EditorSnapshot::of(e), before);
        }
    }
}

TEST_F(IconClipboardCommands, ANonHexadecimalPasteIsRefusedBeforeTheQuestion) {
    for (const QString& text :
         {QStringLiteral("0123456789ABCDEG"), QStringLiteral("G123456789ABCDEF"),
          QStringLiteral("0123 56789ABCDEF"), QStringLiteral("01Stern=01234567")}) {
        SCOPED_TRACE(text.toStdString());
        Editor e{platform};
        drawByClicks(e, kStar);
        setName(e, QStringLiteral("Stern"));
        e.dateigeladen = true;
        e.altcode = kHeart;
        const EditorSnapshot before = EditorSnapshot::of(e);
        platform.boxes.clear();
        platform.answers = {MsgAnswer::Yes};
        platform.clipboard = text;
        pasteIcon(e);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectErrorBox(platform.boxes[0],
                       QStringLiteral("Windows:\r\rTypen unverträglich\rFehler/Error:  13"));
        EXPECT_EQ(EditorSnapshot::of(e), before);
        platform.answers.clear();
    }
}

TEST_F(IconClipboardCommands, PasteAsksTheDeleteQuestionFirstAndGoesOnEitherWay) {
    struct Case {
        int sprache;
        bool listLoaded;
        MsgAnswer answer;
        QString question;
    } cases[] = {
        {1, true, MsgAnswer::Yes,
         "Das aktuelle Icon löschen?\rDie Änderungen werden erst endgültig,\r"
         "wenn die geladende DATEBK3-Datei\rgespeichert wird."},
        {2, true, MsgAnswer::No,
         "Deleting the current icon?\rChanges will be final,\rif the current DATEBK3-File\r"
         "has been saved."},
        {1, false, MsgAnswer::No, "Das aktuelle Icon löschen?"},
        {2, false, MsgAnswer::Yes, "Deleting the current icon?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question.toStdString());
        Editor e{platform};
        e.sprache = c.sprache;
        IconAnzeigen(e, kStar);
        setName(e, QStringLiteral("Stern"));
        e.dateigeladen = c.listLoaded;
        e.icon.icongeaendert = !c.listLoaded;
        e.nummer = 4;
        platform.boxes.clear();
        platform.answers = {c.answer};
        platform.clipboard = kHeart;
        pasteIcon(e);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0], c.question, MsgIcon::Stop, MsgButtons::YesNo);
        expectShows(e, kHeart);
        EXPECT_TRUE(e.icon.icongeaendert);
        EXPECT_EQ(e.nummer, 4);
        if (c.answer == MsgAnswer::Yes) {
            // The delete ran while `codezeile` already held the pasted line.
            EXPECT_EQ(e.name,
                      c.sprache == 1 ? QStringLiteral("Unbenannt") : QStringLiteral("unnamed"));
            EXPECT_EQ(e.altcode, kHeart);
            EXPECT_EQ(e.dateigeaendert, c.listLoaded);
        } else {
            EXPECT_EQ(e.name, QStringLiteral("Stern"));
            EXPECT_EQ(e.altcode, QString());
            EXPECT_FALSE(e.dateigeaendert);
        }
    }
    EXPECT_EQ(platform.unscripted, 0);
}

TEST_F(IconClipboardCommands, CutThenPasteBringsTheIconBackUnnamed) {
    drawByClicks(editor, kStar);
    setName(editor, QStringLiteral("Stern"));
    cutIcon(editor);
    platform.answers = {MsgAnswer::No};  // the icon still counts as changed
    pasteIcon(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Das aktuelle Icon löschen?"));
    expectShows(editor, kStar);
    EXPECT_EQ(editor.name, QStringLiteral("Unbenannt"));
    EXPECT_TRUE(editor.icon.icongeaendert);

    // And Copy then Paste on an untouched editor: no question, the same icon.
    Editor fresh{platform};
    IconAnzeigen(fresh, kHeart);
    copyIcon(fresh);
    platform.boxes.clear();
    pasteIcon(fresh);
    EXPECT_TRUE(platform.boxes.empty());
    expectShows(fresh, kHeart);
    EXPECT_TRUE(fresh.icon.icongeaendert);
}

TEST_F(IconClipboardCommands, APastedIconIsWhatTheNextToggleAndCopyWorkOn) {
    platform.clipboard = QStringLiteral("ff00000000000000");
    pasteIcon(editor);
    toggle(editor, 7, 0);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("ff00000000000001"));
    copyIcon(editor);
    EXPECT_EQ(platform.clipboard, QStringLiteral("ff00000000000001"));
}

}  // namespace
