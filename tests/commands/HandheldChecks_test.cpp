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
    // One box asks about writing into the database, with the findings; No is its default.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.last(),
              "Write the icon list into the DATEBK3 memo of \u201CMemoDB.pdb\u201D? The other "
              "memos (0) stay as they are, and the database as it was is kept as "
              "\u201CMemoDB.pdb.bak\u201D.\r"
              "The checks for the handheld found:\r"
              "- Line 4 after the list (\u201CZimmer=B12\u201D) holds \u201C=\u201D: readers that "
              "take the 16 characters after every \u201C=\u201D would take it as an icon.\r"
              "- Line 6 after the list (\u201CTel=1234\u201D) holds \u201C=\u201D: readers that "
              "take the 16 characters after every \u201C=\u201D would take it as an icon.");
    EXPECT_EQ(platform.boxes.back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(platform.boxes.back().defaultAnswer, MsgAnswer::No);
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

TEST_F(HandheldChecks, AListTheHandheldTakesWholeAsksOnlyAboutWritingIntoTheDatabase) {
    const QByteArray bytes =
        databaseOf({memo("Einkaufen", 1), memo("DATEBK3\n#aBett=FF818181818181FF\n\nohne", 2)});
    const QStringList boxes = openAndSave(bytes, MsgAnswer::Yes);
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0],
              "Die Icon-Liste in das DATEBK3-Memo von \u201EMemoDB.pdb\u201C schreiben? Die "
              "übrigen Memos (1) bleiben, wie sie sind, und die Datenbank, wie sie war, wird als "
              "\u201EMemoDB.pdb.bak\u201C aufbewahrt.");
    EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Question);
    EXPECT_EQ(platform.boxes[0].defaultAnswer, MsgAnswer::Yes);
    EXPECT_TRUE(saved);
}

TEST_F(HandheldChecks, AFileChangedByAnotherProgramIsToldInTheSameBox) {
    editor.sprache = 2;
    path = write(QStringLiteral("MemoDB.pdb"),
                 databaseOf({memo("DATEBK3\n#aA=0000000000000001\n", 1)}));
    platform.fileChoices = {path, path};
    platform.browserClicks = {std::nullopt};
    openList(editor);
    write(QStringLiteral("MemoDB.pdb"),
          databaseOf({memo("DATEBK3\n#aA=0000000000000001\n", 1), memo("Neu vom Handheld", 2)}));
    editor.dateigeaendert = true;
    platform.answers = {MsgAnswer::No};
    EXPECT_FALSE(saveList(editor));
    ASSERT_EQ(platform.boxes.size(), 1u) << platform.boxTexts().join('|').toStdString();
    EXPECT_EQ(platform.boxes[0].text,
              "The file \u201CMemoDB.pdb\u201D was changed, replaced or removed by another program "
              "since it was last opened or saved here.\rWrite the icon list into the DATEBK3 memo "
              "of \u201CMemoDB.pdb\u201D? The other memos (1) stay as they are, and the database "
              "as it was is kept as \u201CMemoDB.pdb.bak\u201D.");
}

}  // namespace
