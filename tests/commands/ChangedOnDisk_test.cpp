// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A save over the file the editor read or wrote last asks first when another program has
// changed, replaced or removed it since; a file only touched asks nothing.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "commands/ClosingQuestions.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "core/Texts.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/EditorInFolder.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const coreApp = addCoreTestApp();

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Another process does this to the file, as another program would.
void otherProgram(const QString& script, const QString& path) {
    QProcess shell;
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), path});
    ASSERT_TRUE(shell.waitForFinished(10000));
    ASSERT_EQ(shell.exitCode(), 0) << script.toStdString();
}

class ChangedOnDisk : public EditorInFolder {
protected:
    void SetUp() override {
        EditorInFolder::SetUp();
        list = write(QStringLiteral("liste.txt"), listBytes(3));
        platform.fileChoices.push_back(list);
        platform.browserClicks.push_back(1);
        openList(editor);
        ASSERT_EQ(editor.zeilen.count(), 3);
        editor.name = QStringLiteral("Neu");
        applyChanges(editor);
    }
    // The question about the changed list file, in the editor's language.
    QString question() const {
        return texts::changedOnDisk.pick(editor.sprache).arg(QStringLiteral("liste.txt"));
    }
    QString list;
};

TEST_F(ChangedOnDisk, AppendedByAnotherProcessAsksAndNoKeepsTheirChange) {
    otherProgram(QStringLiteral("printf '#aFremd=FF00FF00FF00FF00\\r\\n' >> \"$1\""), list);
    const QByteArray theirs = bytesOf(list);
    for (const int language : {1, 2}) {
        editor.sprache = language;
        platform.fileChoices.push_back(list);
        platform.answers.push_back(MsgAnswer::No);
        EXPECT_FALSE(saveList(editor));
        ASSERT_EQ(platform.boxes.size(), static_cast<size_t>(language));
        expectMessageBox(platform.boxes.back(), question(), MsgIcon::Exclamation,
                         MsgButtons::YesNo);
        EXPECT_EQ(bytesOf(list), theirs);
        EXPECT_TRUE(editor.dateigeaendert);  // the list stays in the editor
        EXPECT_EQ(editor.zeilen.count(), 3);
    }

    // A closing question that called the save goes on as after a cancelled save.
    platform.answers = {MsgAnswer::Yes, MsgAnswer::No};
    platform.fileChoices.push_back(list);
    EXPECT_FALSE(closeRequested(editor));
    EXPECT_EQ(bytesOf(list), theirs);

    // Yes overwrites; from then on the file is what the editor wrote and no question comes.
    platform.answers = {MsgAnswer::Yes};
    platform.fileChoices.push_back(list);
    EXPECT_TRUE(saveList(editor));
    EXPECT_EQ(bytesOf(list), editor.zeilen.fileBytes());
    const size_t boxes = platform.boxes.size();
    platform.fileChoices.push_back(list);
    EXPECT_TRUE(saveList(editor));
    EXPECT_EQ(platform.boxes.size(), boxes);
}

TEST_F(ChangedOnDisk, TouchedOnlyAsksNothing) {
    otherProgram(QStringLiteral("touch -d '2001-02-03 04:05:06' \"$1\""), list);
    platform.fileChoices.push_back(list);
    EXPECT_TRUE(saveList(editor));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(bytesOf(list), editor.zeilen.fileBytes());
}

TEST_F(ChangedOnDisk, RemovedOrReplacedAsks) {
    // Replaced by another file of other bytes, as an editor that saves atomically does.
    otherProgram(QStringLiteral("printf 'x' > \"$1.new\" && mv \"$1.new\" \"$1\""), list);
    platform.fileChoices.push_back(list);
    platform.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(saveList(editor));
    EXPECT_EQ(bytesOf(list), QByteArray("x"));
    // Removed: nothing to overwrite, still a question, and No leaves nothing behind.
    ASSERT_TRUE(QFile::remove(list));
    platform.fileChoices.push_back(list);
    platform.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(saveList(editor));
    EXPECT_FALSE(QFile::exists(list));
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].text, question());
}

TEST_F(ChangedOnDisk, AnotherFileAsksOnlyTheDialogsQuestion) {
    otherProgram(QStringLiteral("printf 'x' >> \"$1\""), list);
    const QString other = dir.filePath(QStringLiteral("andere.txt"));
    platform.fileChoices.push_back(other);
    EXPECT_TRUE(saveList(editor));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ChangedOnDisk, TheIconFileItCameFromAsksToo) {
    const QString icon = write(QStringLiteral("Stern.zof"), "FF818181818181FF\r\n");
    platform.fileChoices.push_back(icon);
    loadIcon(editor);
    ASSERT_EQ(editor.icon.codeLabel, QStringLiteral("FF818181818181FF"));
    otherProgram(QStringLiteral("printf '0000000000000000\\r\\n' > \"$1\""), icon);
    platform.fileChoices.push_back(icon);
    platform.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(saveIcon(editor));
    EXPECT_EQ(bytesOf(icon), QByteArray("0000000000000000\r\n"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, texts::changedOnDisk.de.arg(QStringLiteral("Stern.zof")));

    // A file only touched after the editor wrote it asks nothing.
    platform.fileChoices.push_back(icon);
    platform.answers.push_back(MsgAnswer::Yes);
    EXPECT_TRUE(saveIcon(editor));
    otherProgram(QStringLiteral("touch \"$1\""), icon);
    platform.fileChoices.push_back(icon);
    EXPECT_TRUE(saveIcon(editor));
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(bytesOf(icon), QByteArray("FF818181818181FF\r\n"));
}

}  // namespace
