// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a list or an icon file over a file the user may write, in a folder the user may not
// write: the file is written in place, and the editor takes it as saved. Where there is no
// file to overwrite, the save is refused with the cause. Root's run saves as nobody.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "support/CoreTestApp.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/InChild.h"

namespace {

const auto* const qtApp = addCoreTestApp();

struct SaveCase {
    const char* name;
    const char* file;
    bool exists;
    QByteArray saved;  // what the file holds afterwards; empty: it stays missing
};

class SaveInLockedFolder : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveInLockedFolder, WritesAWritableFileInPlace) {
    const SaveCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = folder + QLatin1Char('/') + QString::fromUtf8(c.file);
    if (c.exists) {
        ASSERT_TRUE(writeBytes(path, "old\r\n"));
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
    }
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);

    const bool isList = path.endsWith(QStringLiteral(".txt"));
    const int result = inChild(geteuid() == 0, [&] {
        FakePlatform platform;
        platform.directoryWritable = false;
        Editor editor{platform};
        editor.zeilen.readText(QStringLiteral("DATEBK3\r\n#aStern=0000000000000000\r\n"));
        editor.name = QStringLiteral("Stern");
        editor.icon.codeLabel = QStringLiteral("0102040810204080");
        platform.fileChoices = {path};
        platform.answers = {MsgAnswer::Yes};  // should the editor ask before it overwrites
        const bool saved = isList ? saveList(editor) : saveIcon(editor);
        if (saved != c.exists) {
            return 2;
        }
        if (!c.exists) {
            // One box, with the cause, the file and the number of a file access failure.
            const QStringList texts = platform.boxTexts();
            return texts.size() == 1 && texts[0].contains(QStringLiteral("Error Number:  75")) &&
                           texts[0].contains(QStringLiteral("Zugriff verweigert (neu."))
                       ? 0
                       : 3;
        }
        return platform.boxes.empty() ? 0 : 4;
    });
    ASSERT_NE(result, 77) << "cannot become nobody";
    EXPECT_EQ(result, 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0755), 0);
    if (c.exists) {
        EXPECT_EQ(fileBytes(path), c.saved);
    } else {
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), c.exists ? 1 : 0)
        << "no temporary file stays";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveInLockedFolder,
    ::testing::Values(SaveCase{"List", "liste.txt", true, "#aStern=0000000000000000\r\n"},
                      SaveCase{"IconFile", "Stern.zof", true, "0102040810204080\r\n"},
                      SaveCase{"NoListToOverwrite", "neu.txt", false, {}},
                      SaveCase{"NoIconFileToOverwrite", "neu.zof", false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
