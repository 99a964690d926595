// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the language file lives and where the save dialogs start, for a program in a folder
// the user can write (everything beside the program) and for one installed where the user
// cannot write (the language file in the user's configuration folder, proposals in home).

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/LanguageCommands.h"
#include "commands/ListCommands.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"
#include "support/SmallTmpfs.h"

namespace {

const auto* const qtApp = addCoreTestApp();

class UserFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programDir.isValid());
        ASSERT_TRUE(configRoot.isValid());
        configure(platform);
        // A list the save commands write: an empty one is never saved.
        editor.zeilen.readText(QStringLiteral("DATEBK3\r\n#aStern=0000000000000000\r\n"));
    }
    // Every start of a test runs against the same folders.
    void configure(FakePlatform& p) const {
        p.directory = programDir.path();
        p.config = configRoot.filePath(QStringLiteral(".config/Zofograf"));
        p.home = QStringLiteral("/home/anna");
    }
    QString besideProgram() const { return programDir.filePath(QStringLiteral("lang.sel")); }
    QString inConfig() const { return platform.config + QStringLiteral("/lang.sel"); }
    static void put(const QString& path, const QByteArray& bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // A start of the program in a run of its own; returns the language it settled on.
    int start(bool writable, int choice = 0, bool installed = false) {
        FakePlatform run;
        configure(run);
        run.directoryWritable = writable;
        run.installed = installed;
        run.languageChoice = choice;
        Editor editor{run};
        startUp(editor);
        asked += run.languageWindowShown;
        boxes += static_cast<int>(run.boxes.size());
        return editor.sprache;
    }

    QTemporaryDir programDir;
    QTemporaryDir configRoot;
    FakePlatform platform;
    Editor editor{platform};
    int asked = 0;
    int boxes = 0;
};

// ---- A program in a folder the user can write: everything as before -------------------

TEST_F(UserFolders, WritableFolderKeepsTheLanguageFileBesideTheProgram) {
    // A file in the configuration folder (say, from an installed copy) is not looked at.
    put(inConfig(), " 1\r\n");
    EXPECT_EQ(start(true, 2), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bytesOf(besideProgram()), QByteArray(" 2\r\n"));
    EXPECT_EQ(start(true), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 1\r\n"));
}

TEST_F(UserFolders, WritableFolderNeverMakesTheConfigurationFolder) {
    start(true, 1);
    switchToEnglish(editor);
    EXPECT_EQ(bytesOf(besideProgram()), QByteArray(" 2\r\n"));
    EXPECT_FALSE(QFileInfo::exists(platform.config));
}

TEST_F(UserFolders, WritableFolderProposesTheProgramFolder) {
    platform.fileChoices = {std::nullopt, std::nullopt};
    editor.name = QStringLiteral("Stern");
    saveList(editor);
    saveIcon(editor);
    ASSERT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(platform.dialogs[0].settings.fileName, programDir.path() + "\\NoName");
    EXPECT_EQ(platform.dialogs[1].settings.fileName, programDir.path() + "\\Stern");
}

// ---- A program in a folder the user cannot write ---------------------------------------

TEST_F(UserFolders, ReadOnlyFolderAsksOnceAndKeepsTheAnswerInTheConfigurationFolder) {
    EXPECT_EQ(start(false, 2), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 2\r\n"));  // the folder was made
    EXPECT_FALSE(QFileInfo::exists(besideProgram()));

    EXPECT_EQ(start(false), 2);
    EXPECT_EQ(asked, 1) << "the second start asks nothing";
    EXPECT_EQ(boxes, 0) << "and neither start reports a failure";
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 2\r\n"));
}

struct ReadCase {
    const char* name;
    const char* config;       // nullptr: no file in the configuration folder
    const char* beside;       // nullptr: no file beside the program
    int sprache;              // what start-up settles on, without asking
    const char* configAfter;  // the configuration folder's file afterwards
};

class UserFoldersRead : public UserFolders, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(UserFoldersRead, ReadsTheConfigurationFolderFirst) {
    const ReadCase& c = GetParam();
    if (c.config) {
        put(inConfig(), c.config);
    }
    if (c.beside) {
        put(besideProgram(), c.beside);
    }
    EXPECT_EQ(start(false), c.sprache);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(boxes, 0);
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(c.configAfter));
    // The file beside the program is only ever read.
    EXPECT_EQ(bytesOf(besideProgram()), c.beside ? QByteArray(c.beside) : QByteArray("<missing>"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, UserFoldersRead,
    ::testing::Values(
        // Only beside the program (an old copy, or the package's own): read, and the switch
        // writes the user's own file.
        ReadCase{"BesideOnly", nullptr, " 2\r\n", 2, " 2\r\n"},
        // Both: the user's own wins, so a choice made in the menu is never lost.
        ReadCase{"ConfigWins", " 1\r\n", " 2\r\n", 1, " 1\r\n"},
        // The user's own file reads 0: neither language, nothing written, and the file beside
        // the program is not consulted.
        ReadCase{"ConfigWithoutNumber", "", " 2\r\n", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's own file already holding the language is not written again; one beside the
// program with the same bytes does not count, as the start-up writes the user's own file.
TEST_F(UserFolders, ReadOnlyFolderLeavesTheUsersFileAsItIs) {
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    put(inConfig(), " 2\r\n");
    {
        QFile file(inConfig());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    EXPECT_EQ(start(false), 2);
    EXPECT_EQ(QFileInfo(inConfig()).lastModified().toUTC(), old);
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 2\r\n"));
    EXPECT_EQ(boxes, 0);

    QFile::remove(inConfig());
    put(besideProgram(), " 1\r\n");
    EXPECT_EQ(start(false), 1);
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 1\r\n"));
}

TEST_F(UserFolders, ReadOnlyFolderMenuSwitchWritesTheConfigurationFolder) {
    put(besideProgram(), " 1\r\n");
    platform.directoryWritable = false;
    switchToEnglish(editor);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 2\r\n"));
    EXPECT_EQ(bytesOf(besideProgram()), QByteArray(" 1\r\n"));
    // The next start follows the menu, not the old file beside the program.
    EXPECT_EQ(start(false), 2);
}

TEST_F(UserFolders, ConfigurationFolderThatCannotBeMadeIsReportedByTheSwitchOnly) {
    // A plain file where the configuration folder's parent should be: nobody can make it.
    put(configRoot.filePath(QStringLiteral("plain")), "x");
    platform.config = configRoot.filePath(QStringLiteral("plain/Zofograf"));
    platform.directoryWritable = false;
    platform.languageChoice = 2;
    startUp(editor);
    EXPECT_EQ(platform.languageWindowShown, 1);
    EXPECT_EQ(editor.sprache, 2);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.endsWith(QStringLiteral("\r75")))
        << platform.boxes[0].text.toStdString();
    // The box names the folder and why it cannot be made, once, in the language chosen.
    EXPECT_EQ(platform.boxTexts(), QStringList{"Folder cannot be created (" + platform.config +
                                               "): A part of the path is not a folder\r75"});
    // A switch from the menu that cannot write shows its own box, in its language.
    switchToGerman(editor);
    EXPECT_EQ(platform.boxTexts().value(1), "Ordner kann nicht angelegt werden (" +
                                                platform.config +
                                                "): Ein Teil des Pfades ist kein Ordner\r75");
}

// The home folder on a disk that is read-only: the start asks for the language and shows one
// box that names the configuration folder and the cause, to the letter.
TEST_F(UserFolders, ConfigurationFolderOnAReadOnlyDiskIsNamedOnceAtTheStart) {
    SmallTmpfs home(configRoot.filePath(QStringLiteral("home")));
    if (!home.mounted() || !home.remountReadOnly()) {
        GTEST_SKIP() << "cannot mount a read-only tmpfs here (needs root)";
    }
    platform.config = home.folder() + QStringLiteral("/.config/Zofograf");
    platform.directoryWritable = false;
    platform.languageChoice = 1;
    startUp(editor);
    EXPECT_EQ(platform.languageWindowShown, 1);
    EXPECT_EQ(editor.sprache, 1);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0],
                     "Ordner kann nicht angelegt werden (" + platform.config +
                         "): Schreibgeschütztes Dateisystem\r75",
                     MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_FALSE(QFileInfo::exists(home.folder() + QStringLiteral("/.config")));
}

TEST_F(UserFolders, ReadOnlyFolderProposesTheHomeFolder) {
    platform.directoryWritable = false;
    platform.fileChoices = {std::nullopt, std::nullopt, std::nullopt};
    saveList(editor);
    editor.name = QStringLiteral("Stern");
    saveIcon(editor);
    editor.name.clear();
    saveIcon(editor);
    ASSERT_EQ(platform.dialogs.size(), 3u);
    EXPECT_EQ(platform.dialogs[0].settings.fileName, QStringLiteral("/home/anna\\NoName"));
    EXPECT_EQ(platform.dialogs[1].settings.fileName, QStringLiteral("/home/anna\\Stern"));
    EXPECT_EQ(platform.dialogs[2].settings.fileName, QStringLiteral("/home/anna\\ZOF_Icon"));
    EXPECT_TRUE(platform.boxes.empty());
}

// After the first choice the list dialog proposes the file last chosen, wherever it is.
TEST_F(UserFolders, ReadOnlyFolderLaterSavesProposeTheLastFile) {
    platform.directoryWritable = false;
    const QString chosen = configRoot.filePath(QStringLiteral("liste.txt"));
    platform.fileChoices = {chosen, std::nullopt};
    EXPECT_TRUE(saveList(editor));
    saveList(editor);
    ASSERT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(platform.dialogs[1].settings.fileName, chosen);
}

// ---- An installed program (the install's marker beside it) --------------------------------

// Root runs the program from /usr/bin, a folder root may write: nothing is written beside the
// program, a stale file there is not read, and the save dialogs propose the home folder. The
// same holds where the user cannot write the installed folder.
TEST_F(UserFolders, InstalledProgramNeverUsesItsOwnFolderWhoeverRunsIt) {
    for (const bool writable : {true, false}) {
        SCOPED_TRACE(writable ? "folder writable (root)" : "folder read-only");
        QFile::remove(inConfig());
        put(besideProgram(), " 2\r\nold\r\n");  // left there by an older copy
        asked = boxes = 0;
        EXPECT_EQ(start(writable, 1, true), 1) << "the file beside the program is not read";
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 1\r\n"));
        EXPECT_EQ(bytesOf(besideProgram()), QByteArray(" 2\r\nold\r\n")) << "nor written";
        EXPECT_EQ(start(writable, 0, true), 1);
        EXPECT_EQ(asked, 1) << "the second start asks nothing";
        EXPECT_EQ(boxes, 0);

        FakePlatform run;
        configure(run);
        run.directoryWritable = writable;
        run.installed = true;
        Editor own{run};
        own.zeilen.readText(QStringLiteral("DATEBK3\r\n#aStern=0000000000000000\r\n"));
        run.fileChoices = {std::nullopt, std::nullopt};
        switchToEnglish(own);
        EXPECT_EQ(bytesOf(inConfig()), QByteArray(" 2\r\n")) << "the menu writes the user's file";
        EXPECT_EQ(bytesOf(besideProgram()), QByteArray(" 2\r\nold\r\n"));
        saveList(own);
        own.name = QStringLiteral("Stern");
        saveIcon(own);
        ASSERT_EQ(run.dialogs.size(), 2u);
        EXPECT_EQ(run.dialogs[0].settings.fileName, QStringLiteral("/home/anna\\NoName"));
        EXPECT_EQ(run.dialogs[1].settings.fileName, QStringLiteral("/home/anna\\Stern"));
    }
    QFile::remove(besideProgram());
    EXPECT_EQ(QDir(programDir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{})
        << "nothing else came into being beside the program";
}

}  // namespace
