// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/LanguageCommands.h"
#include "core/ControlNames.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"

namespace {

struct Row {
    Control control;
    bool toolTip;
    const char* de;
    const char* en;
};

// The texts the switches set, as the window shows them.
const Row table[] = {
    {Control::mnuDatei, false, "&Datei", "&File"},
    {Control::mnuDATEBK3IcondateiLaden, false, "DATEBK3-Icondatei &laden...",
     "&Load DATEBK3 icon file..."},
    {Control::mnuDATEBK3IcondateiSpeichern, false, "DATEBK3-Icondatei &speichern...",
     "&Save DATEBK3 icon file..."},
    {Control::mnuDATEBK3IcondateiSchließen, false, "DATEBK3-Icondatei s&chließen",
     "&Close DATEBK3 icon file"},
    {Control::mnuIconLaden, false, "Icon l&aden...", "L&oad icon..."},
    {Control::mnuIconSpeichern, false, "Icon s&peichern...", "S&ave icon..."},
    {Control::mnuQuit, false, "Z.O.F. &beenden", "&Quit Z.O.F."},
    {Control::mnuBearbeiten, false, "&Bearbeiten", "&Edit"},
    {Control::mnuUndo, false, "&Rückgängig", "&Undo"},
    {Control::mnuÄnderungenÜbernehmen, false, "Änderungen &übernehmen", "&Confirm changes"},
    {Control::mnuDATEBK3DateiAusDerZwischenablageEinlesen, false,
     "DATEBK3-Datei aus der Zwischenablage einlesen", "&Insert DATEBK3 file from Clipboard"},
    {Control::mnuDATEBK3IcondateiInDieZwischenablageKopieren, false,
     "DATEBK3-Datei in die Zwischenablage kopieren", "Copy DATEBK3 Icon file &to Clipboard"},
    {Control::mnuAusschneiden, false, "&Ausschneiden", "Cu&t"},
    {Control::mnuKopieren, false, "&Kopieren", "C&opy"},
    {Control::mnuEinfügen, false, "&Einfügen", "&Paste"},
    {Control::mnuTools, false, "&Tools", "&Tools"},
    {Control::mnuAllesSchwarz, false, "Alles &schwarz", "&All black"},
    {Control::mnuAlleslöschen, false, "Icon &löschen", "&Delete icon"},
    {Control::mnuExtras, false, "E&xtras", "E&xtras"},
    {Control::mnuDeutsch, false, "&Deutsch", "&German"},
    {Control::mnuEnglish, false, "&English", "&English"},
    {Control::mnuFragezeichen, false, "&Info", "&Info"},
    {Control::mnuInfo, false, "&Info zu Z.O.F. ...", "&About Z.O.F. ..."},
    {Control::cmdAusschneiden, true, "Icon in die Zwischenablage verschieben.",
     "Move icon to clipboard."},
    {Control::cmdInClipBoard, true, "Icon in die Zwischenablage kopieren.",
     "Copy icon to clipboard."},
    {Control::cmdEinfügen, true, "Icon aus der Zwischenablage einfügen.",
     "Insert icon from clipboard."},
    {Control::cmdAllesLöschen, true, "Icon löschen.", "Delete icon."},
    {Control::cmdBrowser, true, "Icons der geladenen DATEBK3-Datei anzeigen.",
     "Show icons from loaded DATEBK3 file."},
    {Control::cmdDATEBK3inZwischenablageKopieren, true,
     "Geladene DATEBK3-Datei in die Zwischenablage kopieren.",
     "Copy loaded DATEBK3 file to clipboard."},
    {Control::cmdÄnderungenÜbernehmen, true,
     "Änderungen am aktuellen Icon in die geladede DATEBK3-Datei übernehmen.",
     "Confirm changes of current icon to loaded DATEBK3 file."},
    {Control::cmdDATEBK3AusZwischenablageEinfügen, true,
     "DATEBK3-Datei aus der Zwischenablage einfügen.", "Insert DATEBK3 file from clipboard."},
    {Control::cmdUndo, true, "Vorgenommene Änderungen rückgängig machen.", "Undo changes."},
    {Control::lblCodeZeile, true, "Code für die DATEBK3 Datei.", "Code for DATEBK3 file."},
    {Control::txtName, true, "Icon-Name.", "Icon name."},
};

class LanguageSwitch : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        platform.directory = dir.path();
    }
    void switchTo(int language) {
        language == 1 ? switchToGerman(editor) : switchToEnglish(editor);
    }
    QByteArray languageFile() {
        QFile file(QDir(dir.path()).filePath(QStringLiteral("lang.sel")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
};

TEST_P(LanguageSwitch, SetsEveryCaptionAndToolTipOfTheTable) {
    const int language = GetParam();
    switchTo(3 - language);  // start from the other language, so every text must change
    switchTo(language);

    int captions = 0;
    int toolTips = 0;
    for (const Row& row : table) {
        const QString expected = QString::fromUtf8(language == 1 ? row.de : row.en);
        const QHash<Control, QString>& set = row.toolTip ? editor.toolTips : editor.captions;
        EXPECT_EQ(set.value(row.control), expected) << controlName(row.control).toStdString();
        (row.toolTip ? toolTips : captions)++;
    }
    EXPECT_EQ(captions, 23);
    EXPECT_EQ(toolTips, 11);
    // Nothing beyond the table: these keep their layout texts.
    EXPECT_EQ(editor.captions.size(), 23);
    EXPECT_EQ(editor.toolTips.size(), 11);
    EXPECT_FALSE(editor.captions.contains(Control::mnuIconsDerDATEBK3DateiAnzeigen));
    EXPECT_EQ(editor.lblName, QStringLiteral("Name"));
    EXPECT_EQ(editor.lblCodezeilebezeichnung, QStringLiteral("Code"));

    EXPECT_EQ(editor.sprache, language);
    EXPECT_EQ(editor.deutschChecked, language == 1);
    EXPECT_EQ(editor.englishChecked, language == 2);
    EXPECT_EQ(editor.lblVorschau,
              language == 1 ? QStringLiteral("Vorschau") : QStringLiteral("Preview"));
    EXPECT_EQ(languageFile(), language == 1 ? QByteArray(" 1\r\n") : QByteArray(" 2\r\n"));
    EXPECT_EQ(platform.toolkitLanguages.back(), language);
    EXPECT_TRUE(platform.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageSwitch, ::testing::Values(1, 2));

TEST_F(LanguageSwitch, ReplacesTheNameAndLeavesTheIconAndFlags) {
    toggle(editor, 3, 2);
    setName(editor, QStringLiteral("Geburtstag"));
    editor.dateigeladen = true;
    editor.dateigeaendert = true;
    switchToEnglish(editor);

    EXPECT_EQ(editor.name, QStringLiteral("Unnamed"));
    EXPECT_EQ(editor.iconname, QStringLiteral("Unnamed"));
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0000000400000000"));
    EXPECT_TRUE(editor.icon.pixel(3, 2));
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_TRUE(editor.dateigeaendert);

    // Resetting the editor afterwards uses the lower-case form.
    AllesLoeschen(editor);
    EXPECT_EQ(editor.name, QStringLiteral("unnamed"));
}

TEST_F(LanguageSwitch, TheLanguageAlreadyOnIsSetAgain) {
    switchToGerman(editor);
    setName(editor, QStringLiteral("Mein Icon"));
    QFile::remove(QDir(dir.path()).filePath(QStringLiteral("lang.sel")));
    switchToGerman(editor);
    EXPECT_EQ(editor.name, QStringLiteral("Unbenannt"));
    EXPECT_EQ(languageFile(), QByteArray(" 1\r\n"));
}

TEST_F(LanguageSwitch, UnwritableFileShowsTheErrorBoxAndKeepsTheLanguage) {
    // A program "directory" that is a plain file: nobody can write below it, root neither.
    const QString programDir = QDir(dir.path()).filePath(QStringLiteral("plain-file"));
    {
        QFile file(programDir);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    platform.directory = programDir;
    switchToEnglish(editor);

    ASSERT_EQ(platform.boxes.size(), 1u);
    const FakePlatform::Box& box = platform.boxes[0];
    expectMessageBox(box, ::testing::_, MsgIcon::Critical, MsgButtons::Ok);
    const QStringList lines = box.text.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 2) << box.text.toStdString();
    EXPECT_FALSE(lines[0].isEmpty());
    EXPECT_EQ(lines[1], QStringLiteral("75"));
    EXPECT_EQ(editor.sprache, 2);
    EXPECT_EQ(editor.captions.value(Control::mnuDatei), QStringLiteral("&File"));
}

// A read-only language file in a writable folder is not replaced behind the user's back.
TEST_F(LanguageSwitch, ReadOnlyLanguageFileIsReported) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    const QString path = QDir(dir.path()).filePath(QStringLiteral("lang.sel"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" 1\r\n");
    }
    QFile::setPermissions(path, QFile::ReadOwner);
    switchToEnglish(editor);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(languageFile(), QByteArray(" 1\r\n"));
}

}  // namespace

namespace {

// A program folder that users may not change, holding a language file that they may write:
// the switch writes the file in place.
TEST_F(LanguageSwitch, WritableFileInAProtectedFolderIsWritten) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may create files in any folder";
    }
    const QString path = QDir(dir.path()).filePath(QStringLiteral("lang.sel"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" 1\r\n");
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    switchToEnglish(editor);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(languageFile(), QByteArray(" 2\r\n"));
}

}  // namespace
