// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "support/QStringPrinter.h"
#include "widgets/FileDialogFilter.h"

namespace {

struct FilterCase {
    const char* bars;
    QStringList expected;
};

}  // namespace

TEST(FileDialogFilter, KeepsEveryPatternAndWritesEachOnce) {
    const FilterCase cases[] = {
        // The list open dialog: descriptions that already show their patterns.
        {"TXT-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*",
         {"TXT-Dateien (*.txt)", "Alle Dateien (*)"}},
        // Descriptions without patterns, one with a leading blank.
        {"ZOF-Icon|*.zof| Alle Dateien|*.*", {"ZOF-Icon (*.zof)", "Alle Dateien (*)"}},
        {"TXT Files|*.txt| All files|*.*", {"TXT Files (*.txt)", "All files (*)"}},
        // Several patterns of one entry.
        {"Texts|*.txt;*.text", {"Texts (*.txt *.text)"}},
        {"Texts (*.txt;*.text)|*.txt;*.text", {"Texts (*.txt *.text)"}},
        // A description showing other patterns than it filters keeps what it shows and
        // is given the real ones.
        {"Texte (*.txt)|*.txt;*.asc", {"Texte (*.txt) (*.txt *.asc)"}},
        // A description with no pattern after it matches every file.
        {"Alles", {"Alles (*)"}},
        {"Texte|*.txt|Rest", {"Texte (*.txt)", "Rest (*)"}},
        // No description: the patterns stand alone.
        {"|*.zof", {"*.zof"}},
        {"", {}},
    };
    for (const FilterCase& c : cases) {
        EXPECT_EQ(nameFiltersFromBarNotation(QString::fromUtf8(c.bars)), c.expected) << c.bars;
    }
}

TEST(FileDialogFilter, AFilterOfOneExtensionOfItsOwnGivesTheDefaultExtension) {
    const QString save = QStringLiteral(
        "TXT-Dateien|*.txt| Alle Dateien|*.*|"
        "Palm-Memodatenbank (*.pdb)|*.pdb");
    const QString icon = QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*");
    const struct {
        QString filter;
        int index;
        QString defaultExt;
        QString expected;
    } cases[] = {
        {save, 0, "txt", "txt"},
        {save, 1, "txt", "txt"},
        {save, 2, "txt", "pdb"},
        {save, 3, "txt", "txt"},   // no such entry
        {save, -1, "txt", "txt"},  // none chosen
        // The icon dialogs' own default stays, in its case.
        {icon, 0, "ZOF", "ZOF"},
        {icon, 1, "zof", "zof"},
        {"Texte|*.txt;*.text", 0, "asc", "asc"},
        {"Alle|*", 0, "txt", "txt"},
        {"Fragen|*.?", 0, "txt", "txt"},
        {"Ohne", 0, "txt", "txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(defaultSuffixFor(c.filter, c.index, c.defaultExt), c.expected)
            << c.filter.toStdString() << " " << c.index;
    }
}

TEST(FileDialogFilter, SplitsAProposedNameAtEitherSeparator) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString icons = dir.path();
    struct Case {
        QString proposed;
        QString folder;
        QString name;
    };
    const Case cases[] = {
        {icons + "/NoName", icons, "NoName"},
        // The program joins folder and name with a backslash, as on Windows.
        {icons + "\\NoName", icons, "NoName"},
        // A backslash that follows no existing folder belongs to the file's name.
        {icons + "/a\\b.txt", icons, "a\\b.txt"},
        {"C:\\Palm\\icons.txt", "", "C:\\Palm\\icons.txt"},
        {"ZOF_Icon", "", "ZOF_Icon"},
        {"/top.txt", "/", "top.txt"},
        {"/home/anna/", "/home/anna", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const ProposedName split = splitProposedName(c.proposed);
        EXPECT_EQ(split.folder, c.folder) << c.proposed.toStdString();
        EXPECT_EQ(split.name, c.name) << c.proposed.toStdString();
    }
}

TEST(NearestExistingFolder, WalksUpToAFolderThatExists) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("icons")));
    const QString icons = dir.filePath(QStringLiteral("icons"));
    const struct {
        QString folder;
        QString nearest;
    } cases[] = {
        {icons, icons},
        {icons + "/gone", icons},
        {icons + "/gone/deeper/", icons},
        {"/", "/"},
        // A relative folder is not looked for in the working folder.
        {"gone/deeper", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearestExistingFolder(c.folder), c.nearest) << c.folder.toStdString();
    }
}
