// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <tuple>

#include "commands/EditingCommands.h"
#include "commands/IconFileCommands.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "support/EditorExpectations.h"
#include "support/SingleTestSupport.h"
#include "support/SmallTmpfs.h"
#include "support/TimeLimit.h"

namespace {

const QString kStar = QStringLiteral("1818FF3C3C66C381");

class IconFileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform.directory = dir.path();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // Loads the file with the given content; returns the editor state before the load.
    EditorSnapshot loadBytes(const QString& fileName, const QByteArray& bytes) {
        EXPECT_TRUE(writeBytes(path(fileName), bytes));
        const EditorSnapshot before = EditorSnapshot::of(editor);
        platform.fileChoices.push_back(path(fileName));
        loadIcon(editor);
        return before;
    }

    void expectOneBox(const QString& text) {
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0], text, MsgIcon::Critical, MsgButtons::Ok);
    }

    QTemporaryDir dir;
    ExactChoicePlatform platform;
    Editor editor{platform};
};

TEST_F(IconFileCommands, SaveThenLoadGivesTheSameIconCodeLineAndName) {
    drawByClicks(editor, kStar);
    setName(editor, QStringLiteral("Stern"));
    platform.fileChoices.push_back(path("Stern.zof"));
    const EditorSnapshot beforeSave = EditorSnapshot::of(editor);
    EXPECT_TRUE(saveIcon(editor));
    EXPECT_EQ(EditorSnapshot::of(editor), beforeSave);  // icongeaendert stays set
    EXPECT_EQ(fileBytes(path("Stern.zof")), kStar.toLatin1() + "\r\n");
    EXPECT_EQ(fileBytes(path("Stern.zof")).size(), 18);

    Editor other{platform};
    other.dateigeladen = true;
    other.nummer = 3;
    other.altcode = QStringLiteral("FFFFFFFFFFFFFFFF");
    platform.fileChoices.push_back(path("Stern.zof"));
    loadIcon(other);
    EXPECT_TRUE(platform.boxes.empty());
    for (int r = 0; r < Icon::Size; ++r) {
        EXPECT_EQ(other.icon.rowByte(r), editor.icon.rowByte(r)) << r;
        EXPECT_EQ(other.icon.rowText(r), editor.icon.rowText(r)) << r;
    }
    EXPECT_EQ(other.icon.codezeile, kStar);
    EXPECT_EQ(other.icon.codeLabel, kStar);
    EXPECT_EQ(other.name, QStringLiteral("Stern"));
    EXPECT_EQ(other.iconname, QStringLiteral("Stern"));
    EXPECT_TRUE(other.icon.icongeaendert);
    // The load records no undo source and leaves the list state alone.
    EXPECT_EQ(other.altcode, QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(other.nummer, 3);
    EXPECT_TRUE(other.dateigeladen);
    EXPECT_FALSE(other.dateigeaendert);
    EXPECT_EQ(other.windowTitle, QStringLiteral("Z.O.F. - Zofograf"));
}

TEST_F(IconFileCommands, SaveWritesTheLabelAndLeavesAFalseFlagFalse) {
    // After a delete the label shows the empty icon while `codezeile` keeps the old one;
    // the file receives what the label shows.
    IconAnzeigen(editor, QStringLiteral("0123456789abcdef"));
    EXPECT_FALSE(editor.icon.icongeaendert);
    platform.fileChoices.push_back(path("klein.zof"));
    EXPECT_TRUE(saveIcon(editor));
    EXPECT_EQ(fileBytes(path("klein.zof")), QByteArrayLiteral("0123456789abcdef\r\n"));
    EXPECT_FALSE(editor.icon.icongeaendert);

    editor.icon.codeLabel = Icon::EmptyCode;
    platform.fileChoices.push_back(path("klein.zof"));
    EXPECT_TRUE(saveIcon(editor));
    // Replaced, not appended to.
    EXPECT_EQ(fileBytes(path("klein.zof")), QByteArrayLiteral("0000000000000000\r\n"));
}

TEST_F(IconFileCommands, SaveDialogSettingsByLanguage) {
    struct Case {
        int sprache;
        QString name;
        QString title, filter, proposed;
    } cases[] = {
        {1, "Unbenannt", "Z.O.F Speichern eines ZOF-Icons", "ZOF-Icon|*.zof| Alle Dateien|*.*",
         "\\Unbenannt"},
        {1, "", "Z.O.F Speichern eines ZOF-Icons", "ZOF-Icon|*.zof| Alle Dateien|*.*",
         "\\ZOF_Icon"},
        {2, "Stern", "Z.O.F Saving an ZOF-Icon", "ZOF Icon|*.zof| All files|*.*", "\\Stern"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprache);
        editor.sprache = c.sprache;
        editor.name = c.name;
        platform.dialogs.clear();
        platform.fileChoices.push_back(std::nullopt);
        EXPECT_FALSE(saveIcon(editor));
        ASSERT_EQ(platform.dialogs.size(), 1u);
        const FileDialogState& s = platform.dialogs[0].settings;
        EXPECT_EQ(platform.dialogs[0].mode, FileDialogMode::Save);
        EXPECT_EQ(s.title, c.title);
        EXPECT_EQ(s.filter, c.filter);
        EXPECT_EQ(s.defaultExt, QStringLiteral("zof"));
        EXPECT_EQ(s.fileName, dir.path() + c.proposed);
        EXPECT_TRUE(s.cancelError);
        EXPECT_EQ(s.flags, FileDialogState::OverwritePrompt);
    }
    // Every cancel was silent and wrote nothing.
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(IconFileCommands, LoadDialogKeepsNameCancelSettingAndFlags) {
    editor.sprache = 2;
    platform.fileChoices.push_back(std::nullopt);
    loadIcon(editor);
    ASSERT_EQ(platform.dialogs.size(), 1u);
    FileDialogState s = platform.dialogs[0].settings;
    EXPECT_EQ(platform.dialogs[0].mode, FileDialogMode::Open);
    EXPECT_EQ(s.title, QStringLiteral("Z.O.F. Laden eines ZOF-Icons"));
    EXPECT_EQ(s.filter, QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*"));  // German also
    EXPECT_EQ(s.defaultExt, QStringLiteral("ZOF"));
    EXPECT_EQ(s.fileName, QString());
    EXPECT_FALSE(s.cancelError);
    EXPECT_EQ(s.flags, 0);

    // After a save the load finds the saved file's name, the cancel failure and flags 2;
    // a cancel reported as the failure is just as silent.
    platform.fileChoices.push_back(path("Stern.zof"));
    ASSERT_TRUE(saveIcon(editor));
    const EditorSnapshot before = EditorSnapshot::of(editor);
    platform.fileChoices.push_back(std::nullopt);
    loadIcon(editor);
    ASSERT_EQ(platform.dialogs.size(), 3u);
    s = platform.dialogs[2].settings;
    EXPECT_EQ(s.title, QStringLiteral("Z.O.F. Laden eines ZOF-Icons"));
    EXPECT_EQ(s.filter, QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*"));
    EXPECT_EQ(s.defaultExt, QStringLiteral("ZOF"));
    EXPECT_EQ(s.fileName, path("Stern.zof"));
    EXPECT_TRUE(s.cancelError);
    EXPECT_EQ(s.flags, FileDialogState::OverwritePrompt);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(EditorSnapshot::of(editor), before);
}

TEST_F(IconFileCommands, AChoiceWithoutFileNameCountsAsCancel) {
    ASSERT_TRUE(writeBytes(path("x.zof"), "FFFFFFFFFFFFFFFF\r\n"));
    platform.emptyName = true;
    const EditorSnapshot before = EditorSnapshot::of(editor);
    platform.fileChoices.push_back(path("x.zof"));
    loadIcon(editor);
    platform.fileChoices.push_back(path("y.zof"));
    EXPECT_FALSE(saveIcon(editor));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(EditorSnapshot::of(editor), before);
    EXPECT_FALSE(QFile::exists(path("y.zof")));
}

TEST_F(IconFileCommands, OnlyTheFirstLineIsDrawnAsRead) {
    struct Case {
        QByteArray bytes;
        QString code;
        QString row7;
    } cases[] = {
        {"0123456789ABCDEF\r\nFFFFFFFFFFFFFFFF\r\nDATEBK3\r\n", "0123456789ABCDEF", "EF"},
        {"0123456789abcdef\r\n", "0123456789abcdef", "ef"},
        {"0123456789ABCDE\r\n", "0123456789ABCDE", "E"},
        {"0123456789ABCDEFGH\r\n", "0123456789ABCDEFGH", "EF"},
        {"0123456789ABCDEF", "0123456789ABCDEF", "EF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        Editor e{platform};
        ASSERT_TRUE(writeBytes(path("Stern.zof"), c.bytes));
        platform.fileChoices.push_back(path("Stern.zof"));
        loadIcon(e);
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(e.icon.codezeile, c.code);
        EXPECT_EQ(e.icon.codeLabel, c.code);
        EXPECT_EQ(e.icon.rowText(0), QStringLiteral("01"));
        EXPECT_EQ(e.icon.rowText(7), c.row7);
        EXPECT_EQ(e.icon.rowByte(5), 0xAB);
        // A short last pair keeps the row's pixels (none were on).
        EXPECT_EQ(e.icon.rowByte(7), c.row7.size() == 2 ? 0xEF : 0x00);
        EXPECT_EQ(e.name, QStringLiteral("Stern"));
        EXPECT_TRUE(e.icon.icongeaendert);
    }
}

TEST_F(IconFileCommands, AnEmptyFirstLineLoadsWithoutFailure) {
    drawByClicks(editor, kStar);
    editor.icon.icongeaendert = false;
    loadBytes("Leer.zof", "\r\n0123456789ABCDEF\r\n");
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.icon.codezeile, QString());
    EXPECT_EQ(editor.icon.codeLabel, QString());
    for (int r = 0; r < Icon::Size; ++r) {
        EXPECT_EQ(editor.icon.rowText(r), QString()) << r;
        EXPECT_EQ(editor.icon.rowByte(r), kStar.mid(2 * r, 2).toInt(nullptr, 16)) << r;
    }
    EXPECT_EQ(editor.name, QStringLiteral("Leer"));
    EXPECT_TRUE(editor.icon.icongeaendert);
}

TEST_F(IconFileCommands, NamesFromTheFileName) {
    struct Case {
        QString fileName;
        QString name;
    } cases[] = {
        {"Stern.zof", "Stern"},
        {"Icons.txt", "Icons"},
        {"abcd", ""},
        {QString(30, QLatin1Char('n')) + ".zof", QString(25, QLatin1Char('n'))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        loadBytes(c.fileName, "FF00FF00FF00FF00\r\n");
        EXPECT_EQ(editor.name, c.name);
        EXPECT_EQ(editor.iconname, c.name);
    }
    EXPECT_TRUE(platform.boxes.empty());  // not even the name limit's message
}

TEST_F(IconFileCommands, AFileNameOfThreeCharactersFailsAfterTheIconIsShown) {
    setName(editor, QStringLiteral("Alt"));
    loadBytes("abc", "FF00FF00FF00FF00\r\n");
    expectOneBox(
        QStringLiteral("Ein Windows-Fehler ist aufgetreten:\rUnzulässiger Prozeduraufruf oder "
                       "ungültiges Argument\rFehlernummer:  5\r"));
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("FF00FF00FF00FF00"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("FF00FF00FF00FF00"));
    EXPECT_EQ(editor.icon.rowByte(0), 0xFF);
    EXPECT_EQ(editor.name, QStringLiteral("Alt"));
    EXPECT_FALSE(editor.icon.icongeaendert);
}

TEST_F(IconFileCommands, FailuresBeforeDrawingLeaveTheEditorAsItWas) {
    struct Case {
        QString fileName;
        std::optional<QByteArray> bytes;  // nullopt: no such file
        int number;
    } cases[] = {
        {"Leer.zof", QByteArray(), Failure::InputPastEnd},
        {"Fehlt.zof", std::nullopt, Failure::FileNotFound},
        // Not all pairs hexadecimal: refused before the first row is drawn.
        {"Kaputt.zof", QByteArray("001122GG44556677\r\n"), Failure::TypeMismatch},
        {"Kaputt2.zof", QByteArray("0G\r\n"), Failure::TypeMismatch},
        {"Kaputt3.zof", QByteArray("0011223344556677 G\r\n"), 0},  // past 16: no failure
    };
    for (int sprache : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.fileName.toStdString() + " language " + std::to_string(sprache));
            Editor e{platform};
            e.sprache = sprache;
            drawByClicks(e, kStar);
            setName(e, QStringLiteral("Stern"));
            e.icon.icongeaendert = false;
            e.dateigeladen = true;
            e.altcode = QStringLiteral("FFFFFFFFFFFFFFFF");
            const EditorSnapshot before = EditorSnapshot::of(e);
            if (c.bytes) {
                ASSERT_TRUE(writeBytes(path(c.fileName), *c.bytes));
            }
            platform.boxes.clear();
            platform.fileChoices.push_back(path(c.fileName));
            loadIcon(e);
            if (c.number == 0) {
                EXPECT_TRUE(platform.boxes.empty());
                continue;
            }
            ASSERT_EQ(platform.boxes.size(), 1u);
            const FakePlatform::Box& box = platform.boxes[0];
            expectMessageBox(
                box,
                ::testing::AllOf(
                    TextStartsWith(QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r")),
                    TextEndsWith(QStringLiteral("\rFehlernummer:  ") + QString::number(c.number) +
                                 QLatin1Char('\r'))),
                MsgIcon::Critical, MsgButtons::Ok);
            if (c.number == Failure::TypeMismatch) {
                // The description speaks the interface language, in the German frame.
                EXPECT_EQ(box.text, QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r%1\r"
                                                   "Fehlernummer:  13\r")
                                        .arg(sprache == 1 ? QStringLiteral("Typen unverträglich")
                                                          : QStringLiteral("Type mismatch")));
            }
            EXPECT_EQ(EditorSnapshot::of(e), before);
        }
    }
}

// A device that never ends, a pipe and a folder are no icon files: refused at once as no
// regular file or as a folder, in the interface language, nothing drawn. A pipe is not even opened
// (which would wait for a writer for ever); the load runs under a time limit to show it.
TEST_F(IconFileCommands, DevicesPipesAndFoldersAreRefusedWithoutReading) {
    const QString fifo = path("fifo.zof");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = QFileInfo(dir.path()).fileName();
    for (const int sprache : {1, 2}) {
        const QString notAFile = sprache == 1 ? QStringLiteral("Keine reguläre Datei")
                                              : QStringLiteral("Not a regular file");
        const QString aFolder =
            sprache == 1 ? QStringLiteral("Ist ein Ordner") : QStringLiteral("Is a folder");
        for (const auto& [chosen, name, reason] :
             {std::tuple{QStringLiteral("/dev/zero"), QStringLiteral("zero"), notAFile},
              std::tuple{fifo, QStringLiteral("fifo.zof"), notAFile},
              std::tuple{dir.path(), folder, aFolder}}) {
            SCOPED_TRACE(chosen.toStdString() + " language " + std::to_string(sprache));
            platform.boxes.clear();
            editor.sprache = sprache;
            const EditorSnapshot before = EditorSnapshot::of(editor);
            platform.fileChoices.push_back(chosen);
            ASSERT_TRUE(finishesWithin20Seconds([this] { loadIcon(editor); }, fifo));
            expectOneBox(QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r%1 (%2)\r"
                                        "Fehlernummer:  75\r")
                             .arg(reason, name));
            EXPECT_EQ(EditorSnapshot::of(editor), before);
        }
    }
}

// A first line of 100 MB of "F" without a CR is no icon: refused once it has run past
// 4096 characters, as a file that cannot be read, with the editor as it was.
TEST_F(IconFileCommands, AnEndlessFirstLineIsRefused) {
    {
        QFile file(path("endlos.zof"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'F'));
        ASSERT_TRUE(file.resize(qint64(100) << 20));  // the rest without blocks on the disk
    }
    ASSERT_TRUE(writeBytes(path("lang.zof"), QByteArray(4097, 'F') + "\r\n"));
    ASSERT_TRUE(writeBytes(path("gerade.zof"), QByteArray(4096, 'F') + "\r\n"));
    for (const int sprache : {1, 2}) {
        for (const char* name : {"endlos.zof", "lang.zof"}) {
            SCOPED_TRACE(std::string(name) + " language " + std::to_string(sprache));
            platform.boxes.clear();
            editor.sprache = sprache;
            const EditorSnapshot before = EditorSnapshot::of(editor);
            platform.fileChoices.push_back(path(name));
            loadIcon(editor);
            expectOneBox(QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r%1 (%2)\r"
                                        "Fehlernummer:  75\r")
                             .arg(sprache == 1 ? QStringLiteral("Zeile länger als 4096 Zeichen")
                                               : QStringLiteral("Line longer than 4096 characters"),
                                  QString::fromLatin1(name)));
            EXPECT_EQ(EditorSnapshot::of(editor), before);
        }
    }
    // The longest line read loads as it is.
    platform.boxes.clear();
    platform.fileChoices.push_back(path("gerade.zof"));
    loadIcon(editor);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.icon.codeLabel, QString(4096, 'F'));
}

// Counts the open file descriptors of this process.
int openFiles() {
    return static_cast<int>(
        QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

TEST_F(IconFileCommands, TheFileIsClosedOnEveryPath) {
    const int before = openFiles();
    for (int i = 0; i < 3; ++i) {
        loadBytes("Gut.zof", "0011223344556677\r\n");
        loadBytes("Leer.zof", QByteArray());
        loadBytes("Kaputt.zof", "GG\r\n");
        loadBytes("abc", "00\r\n");
        platform.fileChoices.push_back(path("Neu.zof"));
        saveIcon(editor);
        platform.fileChoices.push_back(path("Ordner/fehlt/Neu.zof"));
        saveIcon(editor);
    }
    EXPECT_EQ(openFiles(), before);
    // After a failed load the next load opens its file.
    loadBytes("Leer.zof", QByteArray());
    platform.boxes.clear();
    loadBytes("Gut.zof", "8000000000000000\r\n");
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("8000000000000000"));
}

TEST_F(IconFileCommands, ALabelOutsideWindows1252IsNotWritten) {
    ASSERT_TRUE(writeBytes(path("Alt.zof"), "FFFFFFFFFFFFFFFF\r\n"));
    editor.icon.codeLabel = QStringLiteral("0011223344556\u4E2D77");
    platform.fileChoices.push_back(path("Alt.zof"));
    platform.fileChoices.push_back(path("Neu.zof"));
    EXPECT_FALSE(saveIcon(editor));
    EXPECT_FALSE(saveIcon(editor));
    ASSERT_EQ(platform.boxes.size(), 2u);
    expectMessageBox(
        platform.boxes[0],
        ::testing::AllOf(TextStartsWith(QStringLiteral("Windows:\r")),
                         TextEndsWith(QStringLiteral("\rFehlernummer/Error Number:  5\r"))),
        MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(fileBytes(path("Alt.zof")), QByteArrayLiteral("FFFFFFFFFFFFFFFF\r\n"));
    EXPECT_FALSE(QFile::exists(path("Neu.zof")));
}

TEST_F(IconFileCommands, AFailedSaveIntoAReadOnlyFolderLeavesTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const QString folder = path("nurlesen");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString old = folder + "/Stern.zof";
    ASSERT_TRUE(writeBytes(old, "FFFFFFFFFFFFFFFF\r\n"));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    drawByClicks(editor, kStar);
    platform.fileChoices.push_back(old);
    EXPECT_FALSE(saveIcon(editor));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_TRUE(platform.boxes[0].text.startsWith(QStringLiteral("Windows:\r")));
    EXPECT_TRUE(
        platform.boxes[0].text.endsWith(QStringLiteral("\rFehlernummer/Error Number:  75\r")));
    EXPECT_EQ(fileBytes(old), QByteArrayLiteral("FFFFFFFFFFFFFFFF\r\n"));
}

TEST_F(IconFileCommands, AFailedSaveOntoAFullDiskLeavesTheOldFile) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small file system needs root";
    }
    SmallTmpfs tmpfs(path("voll"));
    if (!tmpfs.mounted()) {
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    }
    const QString mount = tmpfs.folder();

    const QString old = mount + "/Stern.zof";
    const QByteArray oldBytes = "FFFFFFFFFFFFFFFF\r\n";
    ASSERT_TRUE(writeBytes(old, oldBytes));
    tmpfs.fill();
    drawByClicks(editor, kStar);
    platform.fileChoices.push_back(old);
    EXPECT_FALSE(saveIcon(editor));
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(
        platform.boxes[0],
        ::testing::AllOf(TextStartsWith(QStringLiteral("Windows:\r")),
                         TextEndsWith(QStringLiteral("\rFehlernummer/Error Number:  75\r"))),
        MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(fileBytes(old), oldBytes);
    EXPECT_EQ(QDir(mount).entryList(QDir::Files | QDir::Hidden).size(), 2);  // no temporary left
}

}  // namespace
