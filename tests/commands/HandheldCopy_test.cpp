// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The copy for the handheld's clipboard: the memo text with LF, and its refusals (too long for
// the handheld's 1,000 bytes, characters beyond Latin-1) with nothing copied.

#include <gtest/gtest.h>

#include "commands/HandheldCopy.h"
#include "commands/ListEditCommands.h"
#include "support/EditorExpectations.h"
#include "support/EditorFixture.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

class HandheldCopy : public EditorFixture {
protected:
    void load(const QStringList& entries) {
        editor.zeilen.assign(entries);
        editor.dateigeladen = true;
    }
    static QStringList made(int count) {
        QStringList entries;
        for (int k = 1; k <= count; ++k) {
            entries << iconEntry(k);
        }
        return entries;
    }
};

TEST_F(HandheldCopy, IsTheMemoTextWithLfUpTo1000Bytes) {
    // 38 entries of "#aIconNN=" and 16 digits: 8 + 9 * 25 + 29 * 26 = 987 bytes.
    load(made(38));
    copyForHandheld(editor);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(
        platform.clipboard.startsWith(QStringLiteral("DATEBK3\n#aIcon1=0101010101010101\n")));
    EXPECT_FALSE(platform.clipboard.contains(QLatin1Char('\r')));
    EXPECT_EQ(platform.clipboard.size(), 987);
    EXPECT_EQ(platform.clipboard, QString::fromLatin1(iconMemoOf(38)));
    // The list's own copy stays as it was: a CR LF title line.
    EXPECT_TRUE(editor.zeilen.text().startsWith(QStringLiteral("DATEBK3\r\n")));

    // Exactly 1,000 bytes is taken; one more is not.
    QStringList entries = made(38);
    entries[0] += QStringLiteral("x").repeated(13);
    load(entries);
    copyForHandheld(editor);
    EXPECT_EQ(platform.clipboard.size(), 1000);
    EXPECT_TRUE(platform.boxes.empty());
    entries[0] += QLatin1Char('x');
    load(entries);
    platform.clipboard = QStringLiteral("before");
    copyForHandheld(editor);
    EXPECT_EQ(platform.clipboard, QStringLiteral("before"));
    expectBox(0,
              QStringLiteral("Die Kopie für das Handheld wäre 1001 Bytes lang; die Zwischenablage "
                             "des Handhelds nimmt höchstens 1000 Bytes.\rAbgeschnitten würden: "
                             "Einträge 38.\rNichts wurde kopiert. Speichern Sie die Liste "
                             "stattdessen in die MemoDB.pdb einer Sicherung."),
              MsgIcon::Exclamation, MsgButtons::Ok);
}

TEST_F(HandheldCopy, RefusesALongListAndCharactersBeyondLatin1NamingTheEntries) {
    editor.sprache = 2;
    QStringList entries = made(52);
    entries[1] = QStringLiteral("#aSt\u20ACrn=0000000000000000");  // the euro sign: not Latin-1
    entries[4] = QStringLiteral("#a\u0141=0000000000000000");
    load(entries);
    platform.clipboard = QStringLiteral("before");
    copyForHandheld(editor);
    EXPECT_EQ(platform.clipboard, QStringLiteral("before"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    const QStringList lines = platform.boxes[0].text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 4) << platform.boxes[0].text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("The copy for the handheld would be ")));
    EXPECT_TRUE(
        lines[0].endsWith(QStringLiteral("bytes long; the handheld's clipboard takes at "
                                         "most 1,000 bytes.")));
    EXPECT_EQ(lines[1], QStringLiteral("Cut off would be: entries 39-52."));
    EXPECT_EQ(lines[2], QStringLiteral("Characters outside Latin-1, which the handheld's "
                                       "clipboard replaces, are held by: entries 2, 5."));
    EXPECT_EQ(lines[3], QStringLiteral("Nothing was copied. Save the list into the MemoDB.pdb of "
                                       "a backup instead."));
}

TEST_F(HandheldCopy, TheBrowsersEntryCopiesAndLeavesTheListAsItIs) {
    load(made(3));
    const BrowserContent content;
    const std::optional<BrowserContent> next =
        browserEditor(editor, content)(BrowserEdit{BrowserEdit::Kind::CopyForHandheld, 0, 0});
    EXPECT_FALSE(next.has_value());  // nothing for the browser to show anew
    EXPECT_EQ(platform.clipboard, QString::fromLatin1(iconMemoOf(3)));
    EXPECT_FALSE(editor.dateigeaendert);
}

}  // namespace
