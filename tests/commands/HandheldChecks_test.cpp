// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the handheld's readers will make of the memo, checked before writing: a line of the
// user's text after the list that holds "=", several DATEBK3 memos in one database (the first
// one is shown and written), and an empty list into an existing memo.

#include <gtest/gtest.h>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "core/IconMemo.h"
#include "core/MemoDatabase.h"
#include "support/CoreTestApp.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

using palmtest::Database;
using palmtest::memo;

QByteArray databaseOf(std::vector<palmtest::Record> records) {
    Database db;
    db.records = std::move(records);
    return db.bytes();
}

class HandheldChecks : public EditorInFolder {
protected:
    // Opens the database (clicking nothing) and saves it back; the boxes shown on the way.
    QStringList openAndSave(const QByteArray& bytes, MsgAnswer answer) {
        path = write(QStringLiteral("MemoDB.pdb"), bytes);
        platform.fileChoices = {path, path};
        platform.browserClicks = {std::nullopt};
        openList(editor);
        browsersAfterOpening = platform.browsers.size();
        editor.dateigeaendert = true;
        platform.answers = {answer};
        saved = saveList(editor);
        return platform.boxTexts();
    }

    QString path;
    size_t browsersAfterOpening = 0;
    bool saved = false;
};

TEST_F(HandheldChecks, ALineWithAnEqualsSignAfterTheListIsNamed) {
    editor.sprache = 2;
    const QByteArray bytes = databaseOf(
        {memo("DATEBK3\n#aBett=FF818181818181FF\n\nZimmer=B12\nohne\nTel=1234", 0x00A00001)});
    const QStringList boxes = openAndSave(bytes, MsgAnswer::No);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last(),
              "The checks for the handheld found in MemoDB.pdb:\r"
              "- Line 4 after the list (\u201CZimmer=B12\u201D) holds \u201C=\u201D: readers that "
              "take the 16 characters after every \u201C=\u201D would take it as an icon.\r"
              "- Line 6 after the list (\u201CTel=1234\u201D) holds \u201C=\u201D: readers that "
              "take the 16 characters after every \u201C=\u201D would take it as an icon.\r"
              "Write anyway?");
    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(path), bytes) << "written although the answer was No";
}

TEST_F(HandheldChecks, SeveralIconMemosAreToldAtOpeningAndBeforeWriting) {
    editor.sprache = 1;
    const QByteArray bytes =
        databaseOf({memo("Einkaufen", 0x00A00001), memo("DATEBK3\n#aA=0000000000000001\n", 2),
                    memo("DATEBK3\n#aB=0000000000000002\n", 3)});
    const QStringList boxes = openAndSave(bytes, MsgAnswer::Yes);
    ASSERT_GE(boxes.size(), 2);
    EXPECT_EQ(boxes[0],
              "MemoDB.pdb enthält 2 DATEBK3-Memos. Angezeigt wird das erste (Datensatz 2), das "
              "der Handheld liest; beim Speichern wird es geschrieben.");
    EXPECT_EQ(browsersAfterOpening, 1u);
    EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Information);
    EXPECT_TRUE(boxes.last().contains(
        "- Die Datenbank enthält 2 DATEBK3-Memos; geschrieben wird das erste (Datensatz 2), "
        "das der Handheld liest."))
        << boxes.last().toStdString();
    ASSERT_TRUE(saved);
    const MemoDatabase db = MemoDatabase::parse(fileBytes(path));
    EXPECT_EQ(iconMemoRecords(db), (std::vector<int>{1, 2}));
    EXPECT_EQ(db.record(2).data, MemoDatabase::parse(bytes).record(2).data)
        << "the second DATEBK3 memo changed";
}

TEST_F(HandheldChecks, AnEmptyListIntoTheMemoIsAWarning) {
    editor.sprache = 2;
    const QByteArray bytes = databaseOf({memo("DATEBK3\n", 0x00A00001)});
    const QStringList boxes = openAndSave(bytes, MsgAnswer::No);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(
        boxes.last().contains("- The list has no entries: the DATEBK3 memo will hold no icons."))
        << boxes.last().toStdString();
    EXPECT_FALSE(saved);
}

TEST_F(HandheldChecks, AListTheHandheldTakesWholeAsksNothing) {
    const QByteArray bytes =
        databaseOf({memo("DATEBK3\n#aBett=FF818181818181FF\n\nohne Gleichheitszeichen", 1)});
    const QStringList boxes = openAndSave(bytes, MsgAnswer::No);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_TRUE(saved);
}

}  // namespace
