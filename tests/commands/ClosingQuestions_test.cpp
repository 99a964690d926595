// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/ClosingQuestions.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"

namespace {

struct Flags {
    bool dateigeladen;
    bool dateigeaendert;
    bool icongeaendert;
};

struct CloseCase {
    Flags flags;
    int sprache;
    const char* question;  // nullptr: no question
    const char* title;
};

const char* const listDe =
    "Die geladene DATEBK3-Datei wurde geändert.\rMöchten Sie die Änderungen speichern?";
const char* const listEn =
    "The loaded DATEBK3 File has been changed.\rDo you want to save your changes?";
const char* const iconDe = "Das Icon wurde geändert.\rMöchten Sie die Änderungen speichern?";
const char* const iconEn = "The icon has been changed.\rDo you want to save your changes?";

class ClosingQuestions : public ::testing::TestWithParam<CloseCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform.directory = dir.path();
    }
    void setFlags(const Flags& f) {
        editor.dateigeladen = f.dateigeladen;
        editor.dateigeaendert = f.dateigeaendert;
        editor.icon.icongeaendert = f.icongeaendert;
    }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
};

// Every combination of the three flags in both languages; answering No always closes and
// saves nothing.
TEST_P(ClosingQuestions, AsksAtMostOneQuestionAndNoCloses) {
    const CloseCase& c = GetParam();
    setFlags(c.flags);
    editor.sprache = c.sprache;
    platform.answers = {MsgAnswer::No};

    EXPECT_TRUE(closeRequested(editor));

    if (c.question == nullptr) {
        EXPECT_TRUE(platform.boxes.empty());
    } else {
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0], QString::fromUtf8(c.question), MsgIcon::Question,
                         MsgButtons::YesNo, QString::fromUtf8(c.title));
    }
    EXPECT_TRUE(platform.dialogs.empty()) << "No must not save";
    EXPECT_EQ(editor.dateigeaendert, c.flags.dateigeaendert);
    EXPECT_EQ(editor.icon.icongeaendert, c.flags.icongeaendert);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFlagCombination, ClosingQuestions,
    ::testing::Values(CloseCase{{false, false, false}, 1, nullptr, nullptr},
                      CloseCase{{false, false, true}, 1, iconDe, "Z.O.F"},
                      CloseCase{{false, false, true}, 2, iconEn, "Z.O.F"},
                      // A list flag without a loaded list is not asked about; the icon is.
                      CloseCase{{false, true, false}, 1, nullptr, nullptr},
                      CloseCase{{false, true, true}, 2, iconEn, "Z.O.F"},
                      // A loaded list whose only changes are in the icon closes without a question.
                      CloseCase{{true, false, false}, 1, nullptr, nullptr},
                      CloseCase{{true, false, true}, 1, nullptr, nullptr},
                      CloseCase{{true, true, false}, 1, listDe, "Z.O.F."},
                      CloseCase{{true, true, false}, 2, listEn, "Z.O.F."},
                      CloseCase{{true, true, true}, 1, listDe, "Z.O.F."},
                      CloseCase{{true, true, true}, 2, listEn, "Z.O.F."}));

class ClosingSave : public ClosingQuestions {};

// Yes whose save dialog is cancelled: the window stays open and the work is kept; closing
// again and answering No then closes.
TEST_F(ClosingSave, YesWithCancelledListSaveKeepsTheWindowOpen) {
    setFlags({true, true, false});
    platform.answers = {MsgAnswer::Yes};
    platform.fileChoices = {std::nullopt};

    EXPECT_FALSE(closeRequested(editor));
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_TRUE(editor.dateigeladen);

    platform.answers = {MsgAnswer::No};
    EXPECT_TRUE(closeRequested(editor));
    EXPECT_EQ(platform.boxes.back().text, QString::fromUtf8(listDe));
}

TEST_F(ClosingSave, YesWithCancelledIconSaveKeepsTheWindowOpen) {
    setFlags({false, false, true});
    toggle(editor, 0, 7);
    platform.answers = {MsgAnswer::Yes};
    platform.fileChoices = {std::nullopt};

    EXPECT_FALSE(closeRequested(editor));
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("8000000000000000"));
}

// Yes whose icon save fails: the save's own box, then the window stays open.
TEST_F(ClosingSave, YesWithFailedIconSaveKeepsTheWindowOpen) {
    const QString plainFile = QDir(dir.path()).filePath(QStringLiteral("plain-file"));
    {
        QFile file(plainFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    toggle(editor, 0, 7);
    platform.answers = {MsgAnswer::Yes};
    platform.fileChoices = {plainFile + QStringLiteral("/icon.zof")};

    EXPECT_FALSE(closeRequested(editor));
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(platform.boxes[1].text.startsWith(QStringLiteral("Windows:\r")));
    EXPECT_TRUE(editor.icon.icongeaendert);
}

// These two need the real save commands: until they are built, the save shows no dialog
// and the test is skipped with that reason.
TEST_F(ClosingSave, YesWithListSavedCloses) {
    setFlags({true, true, false});
    editor.zeilen.readText(QStringLiteral("DATEBK3\r\n#aStern=0000000000000000\r\n"));
    const QString path = QDir(dir.path()).filePath(QStringLiteral("list.txt"));
    platform.answers = {MsgAnswer::Yes};
    platform.fileChoices = {path};

    const bool closes = closeRequested(editor);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_TRUE(closes);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ClosingSave, YesWithIconSavedCloses) {
    toggle(editor, 0, 7);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("icon.zof"));
    platform.answers = {MsgAnswer::Yes};
    platform.fileChoices = {path};

    const bool closes = closeRequested(editor);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    EXPECT_TRUE(closes);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
