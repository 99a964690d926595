// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/LanguageCommands.h"
#include "core/ControlNames.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"
#include "support/TimeLimit.h"

namespace {

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform.directory = dir.path();
    }
    QString languageFile() const { return QDir(dir.path()).filePath(QStringLiteral("lang.sel")); }
    void writeLanguageFile(const QByteArray& bytes) {
        QFile file(languageFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QByteArray languageFileBytes() {
        QFile file(languageFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void expectEnglish() {
        EXPECT_EQ(editor.sprache, 2);
        EXPECT_FALSE(editor.deutschChecked);
        EXPECT_TRUE(editor.englishChecked);
        EXPECT_EQ(editor.captions.value(Control::mnuDatei), QStringLiteral("&File"));
        EXPECT_EQ(editor.name, QStringLiteral("Unnamed"));
    }
    void expectGerman() {
        EXPECT_EQ(editor.sprache, 1);
        EXPECT_TRUE(editor.deutschChecked);
        EXPECT_FALSE(editor.englishChecked);
        EXPECT_EQ(editor.captions.value(Control::mnuDatei), QStringLiteral("&Datei"));
        EXPECT_EQ(editor.lblVorschau, QStringLiteral("Vorschau"));
    }
    // Neither language applied: the window keeps the texts of its layout.
    void expectInitialTexts(int sprache) {
        EXPECT_EQ(editor.sprache, sprache);
        EXPECT_TRUE(editor.deutschChecked);
        EXPECT_FALSE(editor.englishChecked);
        EXPECT_TRUE(editor.captions.isEmpty());
        EXPECT_TRUE(editor.toolTips.isEmpty());
        EXPECT_TRUE(platform.toolkitLanguages.empty());
    }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
};

TEST_F(StartUp, NoLanguageFileAsksAndWritesTheChoice) {
    platform.languageChoice = 2;
    startUp(editor);
    EXPECT_EQ(platform.languageWindowShown, 1);
    expectEnglish();
    EXPECT_EQ(languageFileBytes(), QByteArray("\x20\x32\x0D\x0A"));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(platform.toolkitLanguages, std::vector<int>{2});
}

TEST_F(StartUp, LanguageWindowClosedWithoutChoiceWritesZeroAndIsNotAskedAgain) {
    platform.languageChoice = 0;
    startUp(editor);
    expectInitialTexts(0);
    EXPECT_EQ(languageFileBytes(), QByteArray(" 0\r\n"));

    FakePlatform later;
    later.directory = dir.path();
    Editor next{later};
    startUp(next);
    EXPECT_EQ(later.languageWindowShown, 0);
    EXPECT_EQ(next.sprache, 0);
}

struct FileCase {
    const char* content;
    int sprache;            // what start-up settles on
    const char* afterward;  // the file after start-up
};

class StartUpWithFile : public StartUp, public ::testing::WithParamInterface<FileCase> {};

TEST_P(StartUpWithFile, ReadsTheFirstLineWithoutAsking) {
    const FileCase& c = GetParam();
    writeLanguageFile(QByteArray(c.content));
    startUp(editor);

    EXPECT_EQ(platform.languageWindowShown, 0);
    EXPECT_TRUE(platform.boxes.empty());
    if (c.sprache == 1) {
        expectGerman();
    } else if (c.sprache == 2) {
        expectEnglish();
    } else {
        expectInitialTexts(c.sprache);
    }
    EXPECT_EQ(languageFileBytes(), QByteArray(c.afterward));
}

INSTANTIATE_TEST_SUITE_P(Contents, StartUpWithFile,
                         ::testing::Values(
                             // The switch rewrites the file with the language's own bytes.
                             FileCase{" 1\r\n", 1, " 1\r\n"}, FileCase{" 1", 1, " 1\r\n"},
                             FileCase{"2", 2, " 2\r\n"},
                             FileCase{" 2\r\n 1\r\nanything\r\n", 2, " 2\r\n"},
                             FileCase{"2.5\r\n", 2, " 2\r\n"}, FileCase{" 1.5\r\n", 2, " 2\r\n"},
                             // Outside the 16-bit range the number stays 1.
                             FileCase{"70000\r\n", 1, " 1\r\n"},
                             // No number: 0, neither language, the file stays as it was.
                             FileCase{"", 0, ""}, FileCase{"Deutsch\r\n", 0, "Deutsch\r\n"},
                             FileCase{"\r\n 2\r\n", 0, "\r\n 2\r\n"},
                             // Another number is taken as it is and applies neither language.
                             FileCase{" 3\r\n", 3, " 3\r\n"}));

// A file that already holds the language's bytes is left as it is: not even its time changes.
// Any other content is written again, also one that differs only in its sign place or line end.
TEST_F(StartUp, FileHoldingTheLanguageIsNotWrittenAgain) {
    const QDateTime old(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    struct Case {
        const char* content;
        bool written;
    };
    for (const Case& c : {Case{" 1\r\n", false}, Case{" 2\r\n", false}, Case{"1\r\n", true},
                          Case{" 1\r\n\r\n", true}, Case{" 2\r", true}, Case{" 2\r\n ", true}}) {
        SCOPED_TRACE(c.content);
        writeLanguageFile(QByteArray(c.content));
        {
            QFile file(languageFile());
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        FakePlatform run;
        run.directory = dir.path();
        Editor started{run};
        startUp(started);
        EXPECT_TRUE(run.boxes.empty());
        EXPECT_EQ(run.languageWindowShown, 0);
        const QByteArray expected = started.sprache == 1 ? " 1\r\n" : " 2\r\n";
        EXPECT_EQ(languageFileBytes(), expected);
        EXPECT_EQ(QFileInfo(languageFile()).lastModified().toUTC() != old, c.written);
        // The language applies either way.
        EXPECT_EQ(run.toolkitLanguages, std::vector<int>{started.sprache});
        EXPECT_EQ(started.deutschChecked, started.sprache == 1);
    }
}

// A file with the right bytes in a folder that cannot be written is written as before, and the
// failure is reported as before.
TEST_F(StartUp, FileHoldingTheLanguageInAProtectedFolderIsStillWrittenAndReported) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write in any folder";
    }
    const QString programDir = QDir(dir.path()).filePath(QStringLiteral("protected"));
    ASSERT_TRUE(QDir().mkdir(programDir));
    const QString path = QDir(programDir).filePath(QStringLiteral("lang.sel"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" 2\r\n");
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(programDir, QFile::ReadOwner | QFile::ExeOwner));
    platform.directory = programDir;
    startUp(editor);
    expectEnglish();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.endsWith(QStringLiteral("\r75")))
        << platform.boxes[0].text.toStdString();
    QFile::setPermissions(programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

TEST_F(StartUp, SetsTheStartState) {
    editor.icon.codezeile = QStringLiteral("FFFFFFFFFFFFFFFF");
    editor.dateigeladen = editor.dateigeaendert = editor.icon.icongeaendert = true;
    writeLanguageFile(" 1\r\n");
    startUp(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0000000000000000"));
    EXPECT_FALSE(editor.dateigeladen);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
}

// A program directory that passes the check for writing but refuses the file itself: asked at
// every start, and the switch's error box comes before the main window; the language chosen
// holds for the run.
TEST_F(StartUp, WriteProtectedDirectoryAsksAndReportsOnlyTheSwitch) {
    QString programDir;
    if (geteuid() == 0) {
        // Root may write anywhere; a "directory" that is a plain file refuses everyone.
        programDir = QDir(dir.path()).filePath(QStringLiteral("plain-file"));
        QFile file(programDir);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
        programDir = QDir(dir.path()).filePath(QStringLiteral("protected"));
        ASSERT_TRUE(QDir().mkdir(programDir));
        ASSERT_TRUE(QFile::setPermissions(programDir, QFile::ReadOwner | QFile::ExeOwner));
    }
    platform.directory = programDir;
    platform.languageChoice = 2;

    for (int start = 1; start <= 2; ++start) {
        platform.boxes.clear();
        Editor run{platform};
        startUp(run);
        EXPECT_EQ(platform.languageWindowShown, start);
        EXPECT_EQ(run.sprache, 2);
        EXPECT_TRUE(run.englishChecked);
        ASSERT_EQ(platform.boxes.size(), 1u) << "only the switch may report";
        // The description comes first, the number last.
        expectMessageBox(platform.boxes[0],
                         ::testing::AllOf(TextEndsWith(QStringLiteral("\r75")),
                                          ::testing::Not(TextStartsWith(QStringLiteral("\r")))),
                         MsgIcon::Critical, MsgButtons::Ok);
    }
    EXPECT_FALSE(QFile::exists(QDir(programDir).filePath(QStringLiteral("lang.sel"))));
    QFile::setPermissions(programDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A pipe or a folder named lang.sel is no language file: the start neither waits on it nor
// breaks. It counts as a file that cannot be read (the language window comes) and one that
// cannot be written (not written at the start, the switch's error box after the choice), and
// stays what it was.
TEST_F(StartUp, ALanguageFileThatIsNoPlainFileIsNeitherReadNorWritten) {
    const struct {
        const char* kind;
        int choice;
        QString box;
    } cases[] = {
        // The user does not choose where the language file lies: the box names its path.
        {"pipe", 2, QStringLiteral("Not a regular file (%1)\r75")},
        {"pipe", 1, QStringLiteral("Keine reguläre Datei (%1)\r75")},
        {"folder", 2, QStringLiteral("Is a folder (%1)\r75")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.choice));
        QTemporaryDir programDir;
        FakePlatform run;
        run.directory = programDir.path();
        run.languageChoice = c.choice;
        const QString path = programDir.filePath(QStringLiteral("lang.sel"));
        if (std::string(c.kind) == "pipe") {
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir().mkdir(path));
        }
        Editor started{run};
        ASSERT_TRUE(finishesWithin20Seconds([&started] { startUp(started); }, path))
            << "the start waits on lang.sel";
        EXPECT_EQ(run.languageWindowShown, 1);
        EXPECT_EQ(started.sprache, c.choice);
        EXPECT_EQ(run.boxTexts(), QStringList{c.box.arg(path)});
        const QFileInfo after(path);
        EXPECT_EQ(after.isDir(), std::string(c.kind) == "folder");
        EXPECT_FALSE(after.isFile());
    }
}

}  // namespace
