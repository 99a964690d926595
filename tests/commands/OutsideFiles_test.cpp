// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Files named on the command line or dropped on the window, and the command line itself.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUrl>

#include "commands/CommandLine.h"
#include "commands/Editor.h"
#include "commands/OutsideFiles.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

class OutsideFiles : public EditorInFolder {};

}  // namespace

TEST_F(OutsideFiles, AListOpensThroughTheOpenCommandWithoutItsDialog) {
    const QString path = write(QStringLiteral("Liste.txt"), listBytes(3));
    platform.browserClicks.push_back(2);
    openFileFromOutside(editor, path);

    EXPECT_TRUE(platform.dialogs.empty());
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(platform.browsers.size(), 1u);
    EXPECT_EQ(platform.browsers[0].thumbnails.size(), 3u);
    EXPECT_EQ(editor.zeilen.count(), 3);
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_TRUE(editor.listControlsEnabled);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Liste.txt"));
    EXPECT_EQ(editor.nummer, 2);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0202020202020202"));
    EXPECT_EQ(editor.altcode, QStringLiteral("0202020202020202"));
    // As if the dialog had chosen the file: a later save proposes it.
    EXPECT_EQ(editor.cdo.fileName, path);
    EXPECT_EQ(editor.cdo.fileTitle, QStringLiteral("Liste.txt"));
    EXPECT_EQ(editor.cdo.title, texts::openListTitle);
    EXPECT_EQ(editor.cdo.defaultExt, QStringLiteral("txt"));
}

TEST_F(OutsideFiles, AnOpenAsksFirstAboutAChangedList) {
    platform.browserClicks.push_back(1);
    openFileFromOutside(editor, write(QStringLiteral("a.txt"), listBytes(2)));
    editor.dateigeaendert = true;
    // No: the changes are dropped and the new list opens.
    platform.answers.push_back(MsgAnswer::No);
    platform.browserClicks.push_back(3);
    openFileFromOutside(editor, write(QStringLiteral("b.txt"), listBytes(3)));
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0], texts::listChanged.de, MsgIcon::Question,
                     MsgButtons::YesNo);
    EXPECT_EQ(editor.zeilen.count(), 3);
    EXPECT_FALSE(editor.dateigeaendert);
    // Yes: the old list is saved (here the save dialog is cancelled) and nothing opens.
    editor.dateigeaendert = true;
    platform.answers.push_back(MsgAnswer::Yes);
    platform.fileChoices.push_back(std::nullopt);
    openFileFromOutside(editor, write(QStringLiteral("c.txt"), listBytes(5)));
    EXPECT_EQ(editor.zeilen.count(), 3);
    EXPECT_EQ(platform.browsers.size(), 2u);
    EXPECT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.dialogs[0].mode, FileDialogMode::Save);
}

TEST_F(OutsideFiles, AFileThatIsNoListGetsTheOpenCommandsMessage) {
    openFileFromOutside(editor, write(QStringLiteral("kein.txt"), "nur Text\r\n"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, texts::notADatebkFile);
    EXPECT_FALSE(editor.dateigeladen);
}

TEST_F(OutsideFiles, AZofFileInAnyCaseLoadsThroughTheIconCommand) {
    for (const QString& name :
         {QStringLiteral("Pfeil.zof"), QStringLiteral("Stern.ZOF"), QStringLiteral("Herz.Zof")}) {
        SCOPED_TRACE(name.toStdString());
        platform.boxes.clear();
        editor.icon.icongeaendert = false;
        openFileFromOutside(editor, write(name, "180C7E7F7E0C1800\r\n"));
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_TRUE(platform.dialogs.empty());
        EXPECT_TRUE(platform.browsers.empty());
        EXPECT_EQ(editor.icon.codezeile, QStringLiteral("180C7E7F7E0C1800"));
        EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("180C7E7F7E0C1800"));
        EXPECT_EQ(editor.name, name.left(name.size() - 4));
        EXPECT_TRUE(editor.icon.icongeaendert);
        EXPECT_EQ(editor.cdo.fileTitle, name);
        EXPECT_EQ(editor.cdo.title, texts::loadIconTitle);
        EXPECT_FALSE(editor.dateigeladen);
    }
}

TEST_F(OutsideFiles, AMissingOrUnreadableFileShowsTheGeneralFailureMessage) {
    QDir(dir.path()).mkdir(QStringLiteral("Ordner.txt"));
    const struct {
        QString path;
        int number;
    } cases[] = {
        {dir.filePath(QStringLiteral("fehlt.txt")), Failure::FileNotFound},
        {dir.filePath(QStringLiteral("fehlt.zof")), Failure::FileNotFound},
        {dir.filePath(QStringLiteral("Ordner.txt")), Failure::PathFileAccess},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        platform.boxes.clear();
        openFileFromOutside(editor, c.path);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(
            platform.boxes[0],
            ::testing::AllOf(
                TextStartsWith(QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r")),
                TextEndsWith(QStringLiteral("\rFehlernummer:  %1\r").arg(c.number)),
                TextContains(QFileInfo(c.path).fileName())),
            MsgIcon::Critical, MsgButtons::Ok);
        EXPECT_TRUE(platform.browsers.empty());
        EXPECT_FALSE(editor.dateigeladen);
        EXPECT_EQ(editor.icon.codezeile, Icon::EmptyCode);
    }
}

TEST_F(OutsideFiles, OneDroppedLocalFileOpensOtherDropsAreRefused) {
    const QString list = write(QStringLiteral("a.txt"), listBytes(2));
    const QString icon = write(QStringLiteral("b.zof"), "FF00FF00FF00FF00\r\n");
    const QList<QList<QUrl>> refused = {
        {QUrl::fromLocalFile(list), QUrl::fromLocalFile(icon)},
        {QUrl(QStringLiteral("https://example.org/a.txt"))},
        {},
    };
    for (int sprache : {1, 2}) {
        editor.sprache = sprache;
        for (const QList<QUrl>& urls : refused) {
            platform.boxes.clear();
            openDroppedUrls(editor, urls);
            ASSERT_EQ(platform.boxes.size(), 1u);
            expectMessageBox(platform.boxes[0], texts::dropRefused.pick(sprache),
                             MsgIcon::Exclamation, MsgButtons::Ok);
            EXPECT_FALSE(editor.dateigeladen);
            EXPECT_EQ(editor.icon.codezeile, Icon::EmptyCode);
        }
    }
    EXPECT_NE(texts::dropRefused.de, texts::dropRefused.en);

    platform.boxes.clear();
    openDroppedUrls(editor, {QUrl::fromLocalFile(icon)});
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("FF00FF00FF00FF00"));
    platform.browserClicks.push_back(1);
    openDroppedUrls(editor, {QUrl::fromLocalFile(list)});
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_EQ(editor.zeilen.count(), 2);
    EXPECT_TRUE(platform.boxes.empty());
}

// ---- The command line ---------------------------------------------------------------------

TEST(CommandLine, NoArgumentStartsAsUsual) {
    const CommandLineRequest request =
        readCommandLine({QStringLiteral("/usr/bin/zofograf")}, QStringLiteral("1.2.3"));
    EXPECT_FALSE(request.exit);
    EXPECT_TRUE(request.file.isEmpty());
}

TEST(CommandLine, AFileIsOpenedByItsFullPath) {
    const CommandLineRequest request =
        readCommandLine({QStringLiteral("zofograf"), QStringLiteral("Liste.txt")}, "1");
    EXPECT_FALSE(request.exit);
    EXPECT_EQ(request.file, QDir::current().absoluteFilePath(QStringLiteral("Liste.txt")));
    // The toolkit's own options pass, with their values.
    const CommandLineRequest toolkit =
        readCommandLine({QStringLiteral("zofograf"), QStringLiteral("-platform"),
                         QStringLiteral("offscreen"), QStringLiteral("/tmp/a.zof")},
                        "1");
    EXPECT_FALSE(toolkit.exit);
    EXPECT_EQ(toolkit.file, QStringLiteral("/tmp/a.zof"));
}

TEST(CommandLine, VersionAndHelpPrintAndEnd) {
    const CommandLineRequest version = readCommandLine(
        {QStringLiteral("/usr/bin/zofograf"), QStringLiteral("--version")}, "1.2.3");
    EXPECT_TRUE(version.exit);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, QStringLiteral("zofograf 1.2.3\n"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLineRequest help =
            readCommandLine({QStringLiteral("/usr/bin/zofograf"), option}, "1.2.3");
        EXPECT_TRUE(help.exit);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_TRUE(help.output.contains(QStringLiteral("zofograf [options] [file]")))
            << help.output.toStdString();
        EXPECT_TRUE(help.output.contains(QStringLiteral("--version")));
        EXPECT_TRUE(help.output.contains(texts::commandLineFile.left(20)));
        EXPECT_FALSE(help.output.contains(QStringLiteral("platform")));
    }
    // --help-all adds the toolkit's options, with their values, to the same help.
    const CommandLineRequest all = readCommandLine(
        {QStringLiteral("/usr/bin/zofograf"), QStringLiteral("--help-all")}, "1.2.3");
    EXPECT_TRUE(all.exit);
    EXPECT_EQ(all.exitCode, 0);
    for (const char* listed :
         {"zofograf [options] [file]", "--version", "-platform <name[:options]>",
          "-display <display>", "-style <style>", "-reverse ", "-qwindowgeometry <geometry>"}) {
        EXPECT_TRUE(all.output.contains(QLatin1String(listed))) << listed << "\n"
                                                                << all.output.toStdString();
    }
}

TEST(CommandLine, UnknownOptionsAndSecondFilesEndWithAnError) {
    const QStringList bad[] = {
        {QStringLiteral("zofograf"), QStringLiteral("--frobnicate")},
        {QStringLiteral("zofograf"), QStringLiteral("a.txt"), QStringLiteral("b.txt")},
    };
    for (const QStringList& arguments : bad) {
        const CommandLineRequest request = readCommandLine(arguments, "1");
        EXPECT_TRUE(request.exit) << arguments.join(' ').toStdString();
        EXPECT_EQ(request.exitCode, 1);
        EXPECT_TRUE(request.output.startsWith(QStringLiteral("zofograf: ")));
        EXPECT_TRUE(request.file.isEmpty());
    }
}

// An empty argument, as a script with an unset variable passes it, names no file: alone it
// starts as usual, beside a file it neither counts as a second one nor hides the first.
TEST(CommandLine, AnEmptyArgumentNamesNoFile) {
    const CommandLineRequest alone =
        readCommandLine({QStringLiteral("zofograf"), QString()}, QStringLiteral("1"));
    EXPECT_FALSE(alone.exit);
    EXPECT_TRUE(alone.file.isEmpty());
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("zofograf"), QString(), QStringLiteral("Liste.txt")},
          QStringList{QStringLiteral("zofograf"), QStringLiteral("Liste.txt"), QString()}}) {
        const CommandLineRequest request = readCommandLine(arguments, QStringLiteral("1"));
        EXPECT_FALSE(request.exit) << request.output.toStdString();
        EXPECT_EQ(request.file, QDir::current().absoluteFilePath(QStringLiteral("Liste.txt")));
    }
}

// Whoever starts the program may give it no name, or a folder's; its messages still say whose.
TEST(CommandLine, MessagesNameTheProgramAlsoWhenStartedByNoName) {
    for (const QString& name : {QString(), QStringLiteral("/"), QStringLiteral("bin/")}) {
        const CommandLineRequest error =
            readCommandLine({name, QStringLiteral("--frobnicate")}, QStringLiteral("1"));
        EXPECT_TRUE(error.output.startsWith(QStringLiteral("zofograf: ")))
            << error.output.toStdString();
        const CommandLineRequest version =
            readCommandLine({name, QStringLiteral("--version")}, QStringLiteral("1.2.3"));
        EXPECT_EQ(version.output, QStringLiteral("zofograf 1.2.3\n"));
    }
}

// The program's name and an unknown option reach the terminal with their controls escaped.
TEST(CommandLine, ControlsInNamesArePrintedEscaped) {
    const CommandLineRequest error = readCommandLine(
        {QStringLiteral("/tmp/zof\x1B[31m"), QStringLiteral("--a\x1B]0;x\a\u009Bb\u00E4")}, "1");
    EXPECT_EQ(error.exitCode, 1);
    EXPECT_EQ(error.output,
              QStringLiteral("zof\\x1B[31m: Unknown option 'a\\x1B]0;x\\x07\\x9Bb\u00E4'.\n"));
    const CommandLineRequest version =
        readCommandLine({QStringLiteral("zof\r\x1B[2J"), QStringLiteral("--version")}, "1.2.3");
    EXPECT_EQ(version.output, QStringLiteral("zof\\x0D\\x1B[2J 1.2.3\n"));
}
