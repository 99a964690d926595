// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a save keeps beside the file and after it: a memo database's backups (new files with
// the database's mode, never written through a link, made only once the save goes ahead,
// five generations), the question at start about a save in place that was cut off, and a
// list whose file another program removed, which then counts as changed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "commands/ClosingQuestions.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/HistoryCommands.h"
#include "commands/InterruptedSaves.h"
#include "commands/ListCommands.h"
#include "core/FileDigest.h"
#include "core/InPlaceWrite.h"
#include "support/CoreTestApp.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/FileSizeLimit.h"
#include "support/InChild.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

using palmtest::Database;
using palmtest::memo;

QByteArray database(const QByteArray& iconMemo) {
    Database db;
    db.records = {memo("Einkaufen\nBrot", 0x00A00001), memo(iconMemo, 0x00A00002)};
    return db.bytes();
}

unsigned modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

class Backups : public EditorInFolder {
protected:
    // Opens the database, applies an icon and saves it back; whether it was written.
    bool changeAndSave(const QString& path, const QString& code) {
        platform.fileChoices = {path, path};
        platform.browserClicks = {1};
        openList(editor);
        editor.icon.codeLabel = code;
        applyChanges(editor);
        platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        return saveList(editor);
    }
};

TEST_F(Backups, KeepTheDatabasesModeAndReplaceALinkAtTheirName) {
    const QByteArray original = database("DATEBK3\n#aStern=1054387C38541000\n");
    const QString path = write(QStringLiteral("MemoDB.pdb"), original);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QString victim = write(QStringLiteral("victim.txt"), "not yours\n");
    ASSERT_TRUE(QFile::link(victim, path + QStringLiteral(".bak")));

    ASSERT_TRUE(changeAndSave(path, QStringLiteral("FFFFFFFFFFFFFFFF")));
    EXPECT_EQ(fileBytes(victim), QByteArray("not yours\n")) << "written through the link";
    const QString backup = path + QStringLiteral(".bak");
    EXPECT_FALSE(QFileInfo(backup).isSymLink());
    EXPECT_EQ(fileBytes(backup), original);
    EXPECT_EQ(modeOf(backup), 0600u) << "the private memos readable by others";
    EXPECT_EQ(modeOf(path), 0600u);
    // The link moved a generation on, as a link.
    EXPECT_TRUE(QFileInfo(backup + QStringLiteral(".1")).isSymLink());
    EXPECT_TRUE(QDir(dir.path())
                    .entryList({QStringLiteral(".*zofograf-*")}, QDir::Hidden | QDir::Files)
                    .isEmpty());
}

TEST_F(Backups, ARefusedSaveLeavesNoBackup) {
    const QByteArray original = database("DATEBK3\n#aStern=1054387C38541000\n");
    const QString path = write(QStringLiteral("MemoDB.pdb"), original);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    // Root may write any file: the save runs as nobody where root runs the test.
    const int result = inChild(geteuid() == 0, [&] {
        FakePlatform own;
        Editor ownEditor{own};
        own.fileChoices = {path, path};
        own.browserClicks = {1};
        openList(ownEditor);
        ownEditor.icon.codeLabel = QStringLiteral("FFFFFFFFFFFFFFFF");
        applyChanges(ownEditor);
        own.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        if (saveList(ownEditor)) {
            return 2;
        }
        const QStringList texts = own.boxTexts();
        // The question about writing into the database, then the failure.
        return texts.size() == 2 && texts[1].contains(QStringLiteral("(MemoDB.pdb)")) ? 0 : 3;
    });
    ASSERT_NE(result, 77) << "cannot become nobody";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral(".bak"))) << "a stray backup";
}

TEST_F(Backups, FiveGenerationsOneARun) {
    const QString path =
        write(QStringLiteral("MemoDB.pdb"), database("DATEBK3\n#aA=0000000000000001\n"));
    std::vector<QByteArray> states{fileBytes(path)};
    for (int run = 2; run <= 7; ++run) {
        // Each run of the editor is an editor of its own; its second save keeps no backup.
        FakePlatform own;
        Editor runEditor{own};
        own.fileChoices = {path, path, path};
        own.browserClicks = {1};
        openList(runEditor);
        runEditor.icon.codeLabel = QStringLiteral("000000000000000") + QString::number(run);
        applyChanges(runEditor);
        own.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
        ASSERT_TRUE(saveList(runEditor));
        runEditor.icon.codeLabel = QStringLiteral("FFFFFFFFFFFFFFF") + QString::number(run);
        applyChanges(runEditor);
        ASSERT_TRUE(saveList(runEditor));
        states.push_back(fileBytes(path));
    }
    // After seven runs: the state before run 7 is NAME.bak, before run 3 NAME.bak.4, the
    // oldest (before run 2) dropped. Each backup is what the run found, not its own first save.
    const QString bak = path + QStringLiteral(".bak");
    EXPECT_EQ(fileBytes(bak), states[5]);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(fileBytes(bak + QLatin1Char('.') + QString::number(k)), states[size_t(5 - k)]);
    }
    EXPECT_FALSE(QFileInfo::exists(bak + QStringLiteral(".5")));
}

// ---- A save in place that fails -------------------------------------------------------

TEST(SaveInPlace, AFailureSaysTheFileIsAsItWas) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/liste.txt");
    const QByteArray old = "#aStern=1054387C38541000\r\n";
    ASSERT_TRUE(writeBytes(path, old));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const int result = inChild(geteuid() == 0, [&] {
        FakePlatform platform;
        Editor editor{platform};
        QString text = QStringLiteral("DATEBK3\r\n");
        for (int k = 0; k < 200; ++k) {
            text += QStringLiteral("#aEintrag=0102040810204080\r\n");
        }
        editor.zeilen.readText(text);
        editor.sprache = 2;
        platform.fileChoices = {path};
        platform.answers = {MsgAnswer::Yes};
        FileSizeLimit limit(4096);  // no room for the longer list
        if (saveList(editor)) {
            return 2;
        }
        const QStringList texts = platform.boxTexts();
        return texts == QStringList{QStringLiteral(
                            "Windows:\r\rFile too large (liste.txt). The file is as it "
                            "was.\rFehlernummer/Error Number:  75")}
                   ? 0
                   : 3;
    });
    ASSERT_NE(result, 77) << "cannot become nobody";
    EXPECT_EQ(result, 0);
    EXPECT_EQ(fileBytes(path), old);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
}

// ---- A save in place that was cut off --------------------------------------------------

class CutOffSave : public EditorInFolder {
protected:
    // A copy as a killed save in place leaves it, for a file that now holds `now`.
    void leaveCopy(const QByteArray& old, const QByteArray& written, const QByteArray& now) {
        target = write(QStringLiteral("liste.txt"), now);
        InPlaceCopy copy{QFileInfo(target).absoluteFilePath(), digestOfBytes(old),
                         digestOfBytes(written), old};
        ASSERT_TRUE(QDir().mkpath(platform.state));
        copyFile = platform.state + QStringLiteral("/inplace-0123456789abcdef01234567.copy");
        ASSERT_TRUE(writeBytes(copyFile, inPlaceCopyBytes(copy)));
    }
    QStringList copies() const { return QDir(platform.state).entryList(QDir::Files); }

    QString target;
    QString copyFile;
    const QByteArray old = "#aAlt=0000000000000000\r\n#aZwei=FFFFFFFFFFFFFFFF\r\n";
    const QByteArray written = "#aNeu=0102040810204080\r\n";
};

TEST_F(CutOffSave, TheStartOffersTheCopyAndYesWritesTheFileBack) {
    const QByteArray torn = "#aNeu=0102040810204080\r\n#aZwei=FFFFFFFFFFFFFFFF\r\n";
    struct Case {
        const char* name;
        int sprache;
        MsgAnswer answer;
        const char* question;
    } cases[] = {
        {"German, Yes", 1, MsgAnswer::Yes,
         "Das Speichern von %1 wurde abgebrochen; die Datei ist unvollständig.\rSoll sie "
         "wiederhergestellt werden, wie sie vor dem Speichern war?"},
        {"English, No", 2, MsgAnswer::No,
         "Saving %1 was cut off; the file is incomplete.\rRestore it as it was before that "
         "save?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        leaveCopy(old, written, torn);
        platform.boxes.clear();
        editor.sprache = c.sprache;
        platform.answers = {c.answer};
        offerInterruptedSaves(editor);
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text,
                  QString::fromUtf8(c.question).arg(QFileInfo(target).absoluteFilePath()));
        EXPECT_EQ(platform.boxes[0].icon, MsgIcon::Question);
        EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(fileBytes(target), c.answer == MsgAnswer::Yes ? old : torn);
        EXPECT_TRUE(copies().isEmpty());
    }
}

TEST_F(CutOffSave, ASaveThatEndedEitherWayAsksNothing) {
    for (const QByteArray& now : {old, written}) {
        leaveCopy(old, written, now);
        platform.boxes.clear();
        offerInterruptedSaves(editor);
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(fileBytes(target), now);
        EXPECT_TRUE(copies().isEmpty()) << "the copy of a finished save stays";
    }
}

// ---- The list's file removed or replaced by another program ----------------------------

class ListFileGone : public EditorInFolder {
protected:
    void SetUp() override {
        EditorInFolder::SetUp();
        path = write(QStringLiteral("liste.txt"), "#aStern=1054387C38541000\r\n");
        platform.fileChoices = {path};
        platform.browserClicks = {1};
        openList(editor);
        ASSERT_TRUE(editor.dateigeladen);
        ASSERT_FALSE(editor.dateigeaendert);
    }
    QString path;
};

TEST_F(ListFileGone, ClosingAsksWhenTheFileIsGoneOrReplaced) {
    const char* const listEn =
        "The loaded DATEBK3 File has been changed.\rDo you want to save your changes?";
    editor.sprache = 2;
    // Unchanged on disk: no question, as before.
    EXPECT_TRUE(closeRequested(editor));
    EXPECT_TRUE(platform.boxes.empty());

    ASSERT_TRUE(QFile::remove(path));
    platform.answers = {MsgAnswer::No};
    EXPECT_TRUE(closeRequested(editor));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QString::fromUtf8(listEn));

    platform.boxes.clear();
    editor.dateigeaendert = false;
    write(QStringLiteral("liste.txt"), "#aAnders=FFFFFFFFFFFFFFFF\r\n");
    platform.answers = {MsgAnswer::No};
    EXPECT_TRUE(closeRequested(editor));
    EXPECT_EQ(platform.boxes.size(), 1u) << "a file replaced by another program";
}

TEST_F(ListFileGone, AStepBackToTheOpenedListStillAsksOnceTheFileIsGone) {
    editor.icon.codeLabel = QStringLiteral("FFFFFFFFFFFFFFFF");
    applyChanges(editor);
    editor.history.checkpoint(editor);
    stepBack(editor);
    ASSERT_FALSE(editor.dateigeaendert);
    ASSERT_TRUE(QFile::remove(path));
    editor.sprache = 2;
    platform.answers = {MsgAnswer::No};
    EXPECT_TRUE(closeRequested(editor));
    EXPECT_EQ(platform.boxes.size(), 1u) << "the only copy of the list was lost unasked";
}

TEST_F(ListFileGone, AListReadFromTheClipboardIsNotTheFilesList) {
    platform.clipboard = QStringLiteral("DATEBK3\r\n#aKreis=3C4281818181423C\r\n");
    platform.browserClicks = {1};
    readListFromClipboard(editor);
    ASSERT_EQ(editor.zeilen.count(), 1);
    ASSERT_TRUE(QFile::remove(path));
    platform.boxes.clear();
    EXPECT_TRUE(closeRequested(editor));
    EXPECT_TRUE(platform.boxes.empty());
}

}  // namespace
