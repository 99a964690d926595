// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file names that the save dialogs propose from a name: the icon's file, the icon as a
// picture and the list as a picture, header or font. Each is a plain file name in the proposed
// folder, whatever the name holds; what the user chooses stays as chosen.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/PictureCommands.h"
#include "images/ImageLibrary.h"
#include "support/CoreTestApp.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

class SaveProposals : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform.directory = dir.path();
        editor.pictures = &library;
    }

    QTemporaryDir dir;
    const ImageLibrary library;
    FakePlatform platform;
    Editor editor{platform};
};

TEST_F(SaveProposals, ANameIsProposedAsAPlainFileNameInEverySave) {
    const struct {
        QString name;      // the name field's text, and the list file's base name
        QString proposed;  // for the icon
        QString ofList;    // for the list: a file title has lost what "/" put in a folder
    } cases[] = {
        {"../../../ESCAPED", ".._.._.._ESCAPED", "ESCAPED"},
        {"/etc/passwd", "_etc_passwd", "passwd"},
        {"a/b", "a_b", "b"},
        {"..\\..\\up", ".._.._up", ".._.._up"},
        {"a\\b", "a_b", "a_b"},
        {".", "_", "_"},
        {"..", "_", "_"},
        // Only a name that is nothing but a folder's dot or dots would leave its folder.
        {"...", "...", "..."},
        {".Stern", ".Stern", ".Stern"},
        {"Stern .. *?\"<>|: Bär", "Stern .. *?\"<>|: Bär", "Stern .. *?\"<>|: Bär"},
    };
    editor.zeilen.assign({QStringLiteral("#aBall=8000000000000000")});
    editor.dateigeladen = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        platform.dialogs.clear();
        platform.imageDialogs.clear();
        editor.name = c.name;
        // The list file's name as the dialog leaves it, without its folder: ".." is the base
        // name of "...txt".
        editor.cdo.fileTitle = QFileInfo(c.name + QStringLiteral(".txt")).fileName();

        platform.fileChoices.push_back(std::nullopt);
        EXPECT_FALSE(saveIcon(editor));
        saveIconAsImage(editor);
        exportListAsPicture(editor);

        ASSERT_EQ(platform.dialogs.size(), 1u);
        EXPECT_EQ(platform.dialogs[0].settings.fileName, dir.path() + '\\' + c.proposed);
        ASSERT_EQ(platform.imageDialogs.size(), 2u);
        EXPECT_EQ(platform.imageDialogs[0].proposedName, c.proposed + QStringLiteral(".png"));
        EXPECT_EQ(platform.imageDialogs[1].proposedName, c.ofList + QStringLiteral(".png"));
    }
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

// The rule is the proposal's alone: a name that the user chooses in the dialog is written as
// it is, a backslash included.
TEST_F(SaveProposals, TheChosenNameStaysAsTheUserChoseIt) {
    editor.name = QStringLiteral("a\\b");
    const QString chosen = dir.filePath(QStringLiteral("my\\icon.zof"));
    platform.fileChoices.push_back(chosen);
    EXPECT_TRUE(saveIcon(editor));
    EXPECT_EQ(platform.dialogs[0].settings.fileName, dir.path() + QStringLiteral("\\a_b"));
    EXPECT_EQ(editor.cdo.fileName, chosen);
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_TRUE(platform.boxes.empty());
}

}  // namespace
