// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The three commands that read the clipboard, when the program that holds it does not answer:
// each asks once, shows the paste's failure box in the interface language and changes nothing,
// neither the icon nor the loaded list, and asks no question before or after.

#include <gtest/gtest.h>

#include <QString>

#include "commands/Editor.h"
#include "commands/IconClipboardCommands.h"
#include "commands/ListCommands.h"
#include "commands/PictureCommands.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"
#include "support/SingleTestSupport.h"

namespace {

const auto* const qtApp = addCoreTestApp();

const QString kGerman = QStringLiteral(
    "Windows:\r\rDas Programm, das die Zwischenablage hält, antwortet nicht.\r"
    "Fehler/Error:  522");
const QString kEnglish = QStringLiteral(
    "Windows:\r\rThe program that holds the clipboard does not answer.\rFehler/Error:  522");

struct Case {
    const char* name;
    void (*command)(Editor&);
};

const Case kCases[] = {
    {"paste", pasteIcon},
    {"read list from clipboard", readListFromClipboard},
    {"paste image", pasteIconImage},
};

// An editor as a user leaves it: a list read from the clipboard, its entry taken over and the
// icon changed since, so that every command would ask a question once it had read anything.
void prepare(FakePlatform& platform, Editor& editor, int sprache) {
    editor.sprache = sprache;
    platform.clipboard = QStringLiteral("DATEBK3\r\n#aStern=1818FF3C3C66C381\r\n#aHerz=66FF\r\n");
    platform.browserClicks.push_back(1);
    readListFromClipboard(editor);
    ASSERT_EQ(editor.zeilen.count(), 2);
    drawByClicks(editor, QStringLiteral("0000000000000001"));
    ASSERT_TRUE(editor.icon.icongeaendert);
    ASSERT_TRUE(platform.boxes.empty());
}

TEST(SilentClipboard, EachReadingCommandShowsThePasteFailureBoxAndChangesNothing) {
    for (const Case& c : kCases) {
        for (const int sprache : {1, 2}) {
            SCOPED_TRACE(std::string(c.name) + (sprache == 1 ? ", German" : ", English"));
            FakePlatform platform;
            Editor editor{platform};
            prepare(platform, editor, sprache);
            const EditorSnapshot before = EditorSnapshot::of(editor);
            const QStringList listBefore = allSlots(editor.zeilen);
            const std::size_t browsersBefore = platform.browsers.size();
            platform.clipboardAnswers = false;
            platform.clipboardReads = 0;

            c.command(editor);

            EXPECT_EQ(platform.clipboardReads, 1);
            ASSERT_EQ(platform.boxes.size(), 1u);
            expectMessageBox(platform.boxes[0], sprache == 1 ? kGerman : kEnglish,
                             MsgIcon::Critical, MsgButtons::Ok);
            EXPECT_EQ(EditorSnapshot::of(editor), before);
            EXPECT_EQ(allSlots(editor.zeilen), listBefore);
            EXPECT_EQ(platform.browsers.size(), browsersBefore);
            EXPECT_EQ(platform.waitDepth, 0);
            EXPECT_EQ(platform.unscripted, 0);
        }
    }
}

}  // namespace
