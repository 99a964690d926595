// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list commands of the editor through the scripted platform, with real files.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"
#include "support/SmallTmpfs.h"

namespace {

const auto* const qtApp = addCoreTestApp();

const QString kHeader = QStringLiteral("Ein Windows-Fehler ist aufgetreten:\r");

QString openFailure(int number) {
    return kHeader + standardDescription(number).de + QStringLiteral("\rFehlernummer: ") +
           QLatin1Char(' ') + QString::number(number) + QLatin1Char('\r');
}

class ListCommands : public EditorInFolder {
protected:
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Opens the file through the open command; the browser answers `click`.
    void open(const QString& path, std::optional<int> click = std::nullopt) {
        platform.fileChoices.push_back(path);
        platform.browserClicks.push_back(click);
        ::openList(editor);
    }

    // A loaded list of `count` entries from the file "a.txt".
    void openList(int count, std::optional<int> click = std::nullopt) {
        open(write(QStringLiteral("a.txt"), listBytes(count)), click);
        ASSERT_EQ(editor.zeilen.count(), count);
    }
};

// ---- Open -------------------------------------------------------------------------------

TEST_F(ListCommands, OpenReadsTheListAndTakesOverTheClickedEntry) {
    const QString path = write(QStringLiteral("list.txt"), listBytes(3));
    open(path, 2);

    ASSERT_EQ(platform.dialogs.size(), 1u);
    const FakePlatform::DialogShown& dialog = platform.dialogs[0];
    EXPECT_EQ(dialog.mode, FileDialogMode::Open);
    EXPECT_EQ(dialog.settings.title, QStringLiteral("Z.O.F. Öffnen einers DATEBK3-Icondatei"));
    EXPECT_EQ(dialog.settings.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(dialog.settings.filter,
              QStringLiteral("TXT-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*|"
                             "Palm-Memodatenbank (*.pdb)|*.pdb|ZIP-Sicherung (*.zip)|*.zip"));

    EXPECT_EQ(entriesOf(editor.zeilen), (QStringList{iconEntry(1), iconEntry(2), iconEntry(3)}));
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_TRUE(editor.listControlsEnabled);
    EXPECT_TRUE(editor.showIconsEntryEnabled);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - list.txt"));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(platform.waitShown, 1);
    EXPECT_EQ(platform.waitDepth, 0);

    ASSERT_EQ(platform.browsers.size(), 1u);
    const BrowserContent& browser = platform.browsers[0];
    EXPECT_EQ(browser.title, QStringLiteral("Icons der geladenen DATEBK3-Datei"));
    EXPECT_EQ(browser.hint, QString());
    ASSERT_EQ(browser.thumbnails.size(), 3u);
    EXPECT_EQ(browser.thumbnails[2].slot, 3);
    EXPECT_EQ(browser.thumbnails[2].name, QStringLiteral("Icon3"));
    EXPECT_EQ(browser.thumbnails[2].rows[7], 3);

    // The take-over: entry 2 in the editor, as undo source, no flag changed.
    EXPECT_EQ(editor.nummer, 2);
    EXPECT_EQ(editor.browserNummer, 2);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0202020202020202"));
    EXPECT_EQ(editor.icon.codeLabel, QStringLiteral("0202020202020202"));
    EXPECT_EQ(editor.icon.rowByte(0), 2);
    EXPECT_EQ(editor.name, QStringLiteral("Icon2"));
    EXPECT_EQ(editor.altcode, QStringLiteral("0202020202020202"));
    EXPECT_FALSE(editor.icon.icongeaendert);
}

TEST_F(ListCommands, OpenInEnglishKeepsGermanDialogAndMessages) {
    editor.sprache = 2;
    open(write(QStringLiteral("list.txt"), listBytes(1)));
    ASSERT_EQ(platform.browsers.size(), 1u);
    EXPECT_EQ(platform.browsers[0].title, QStringLiteral("Icons from loaded DATEBK3 File"));
    EXPECT_EQ(platform.browsers[0].hint, QStringLiteral("Click on an icon to edit it."));
    EXPECT_EQ(platform.dialogs[0].settings.title, texts::openListTitle);
    EXPECT_EQ(platform.dialogs[0].settings.filter,
              texts::openListFilter + QStringLiteral("|Palm-Memodatenbank (*.pdb)|*.pdb"
                                                     "|ZIP-Sicherung (*.zip)|*.zip"));

    open(write(QStringLiteral("bad.txt"), "#aNoEquals\r\n"));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Keine gültige DATEBK3-Datei."));

    editor.dateigeaendert = true;
    platform.answers.push_back(MsgAnswer::No);
    platform.fileChoices.push_back(std::nullopt);
    ::openList(editor);
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[1].text,
              QStringLiteral("Die geladene DATEBK3-Datei wurde geändert.\rMöchten Sie die "
                             "Änderungen speichern?"));
}

// A failure after the header test leaves everything as it was before the command.
TEST_F(ListCommands, OpenIsAllOrNothing) {
    QByteArray badPair = listBytes(3);
    badPair.replace("#aIcon2=0202", "#aIcon2=02G2");
    QByteArray badThird = listBytes(4);
    badThird.replace("#aIcon3=", "#aIcon3-");
    const struct {
        const char* what;
        QByteArray bytes;
        QString message;
    } cases[] = {
        {"bad third line", badThird, QStringLiteral("Keine gültige DATEBK3-Datei.")},
        {"empty line at the end", listBytes(2) + "\r\n",
         QStringLiteral("Keine gültige DATEBK3-Datei.")},
        {"300 lines", listBytes(300), openFailure(9)},
        {"bad pair in entry 2", badPair, openFailure(13)},
        {"empty file", QByteArray(), openFailure(62)},
        {"not a list", "DATEBX\r\n", QStringLiteral("Keine gültige DATEBK3-Datei.")},
        {"a line longer than 4096 characters", listBytes(2) + "#aX=" + QByteArray(4093, '0'),
         QStringLiteral("Keine gültige DATEBK3-Datei.")},
    };
    for (const bool loaded : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (loaded ? ", a list loaded" : ", no list"));
            FakePlatform fresh;
            fresh.directory = dir.path();
            Editor target(fresh);
            if (loaded) {
                fresh.fileChoices.push_back(write(QStringLiteral("a.txt"), listBytes(5)));
                fresh.browserClicks.push_back(4);
                ::openList(target);
                ASSERT_EQ(target.zeilen.count(), 5);
            }
            const QStringList slotsBefore = allSlots(target.zeilen);
            const Icon iconBefore = target.icon;
            const QString titleBefore = target.windowTitle;
            const int nummerBefore = target.nummer;
            const std::size_t browsersBefore = fresh.browsers.size();

            fresh.fileChoices.push_back(write(QStringLiteral("bad.txt"), c.bytes));
            ::openList(target);

            ASSERT_EQ(fresh.boxes.size(), 1u);
            expectMessageBox(fresh.boxes[0], c.message, MsgIcon::Critical, MsgButtons::Ok);
            EXPECT_EQ(fresh.boxes[0].waitDepth, 0);  // the normal pointer is back first
            EXPECT_EQ(fresh.waitDepth, 0);
            EXPECT_EQ(allSlots(target.zeilen), slotsBefore);
            EXPECT_EQ(target.dateigeladen, loaded);
            EXPECT_EQ(target.listControlsEnabled, loaded);
            EXPECT_EQ(target.showIconsEntryEnabled, loaded);
            EXPECT_EQ(target.windowTitle, titleBefore);
            EXPECT_EQ(target.nummer, nummerBefore);
            EXPECT_EQ(target.icon.codezeile, iconBefore.codezeile);
            EXPECT_EQ(fresh.browsers.size(), browsersBefore);  // no thumbnails left over
        }
    }
}

// "#aX=" and 100 MB of "0" without a line end is no valid list: refused like one, with the
// list, the window and the flags as they were.
TEST_F(ListCommands, OpenRefusesAFileOfOneEndlessLine) {
    openList(3, 2);
    const QString path = dir.filePath(QStringLiteral("endless.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#aX=" + QByteArray(8192, '0'));
        ASSERT_TRUE(file.resize(qint64(100) << 20));  // the rest without blocks on the disk
    }
    const QStringList before = allSlots(editor.zeilen);
    platform.fileChoices.push_back(path);
    ::openList(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0], QStringLiteral("Keine gültige DATEBK3-Datei."),
                     MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(allSlots(editor.zeilen), before);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));
    EXPECT_EQ(editor.nummer, 2);
    EXPECT_EQ(platform.browsers.size(), 1u);
    EXPECT_EQ(platform.waitDepth, 0);
}

TEST_F(ListCommands, OpenOf299LinesLoads) {
    openList(299, 299);
    EXPECT_EQ(editor.zeilen.slot(300), IconList::EndMarker);
    EXPECT_EQ(platform.browsers[0].thumbnails.size(), 299u);
    EXPECT_EQ(editor.name, QStringLiteral("Icon299"));
}

TEST_F(ListCommands, OpenOfAMissingOrUnreadableFileShowsNothing) {
    openList(2);
    const QStringList before = allSlots(editor.zeilen);
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    // A pipe would block the open for as long as nobody writes into it.
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {dir.filePath(QStringLiteral("missing.txt")),
                                dir.filePath(QStringLiteral("folder")), pipe}) {
        SCOPED_TRACE(path.toStdString());
        open(path);
        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(platform.waitDepth, 0);
        EXPECT_EQ(allSlots(editor.zeilen), before);
        EXPECT_EQ(platform.browsers.size(), 1u);
        EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));
    }
}

TEST_F(ListCommands, OpenAsksAboutAChangedListFirst) {
    openList(2);
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));

    // Yes: the list is saved and nothing is opened.
    editor.dateigeaendert = true;
    platform.answers.push_back(MsgAnswer::Yes);
    platform.fileChoices.push_back(saved);
    ::openList(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0], texts::listChanged.de, MsgIcon::Question,
                     MsgButtons::YesNo);
    ASSERT_EQ(platform.dialogs.size(), 2u);
    EXPECT_EQ(platform.dialogs[1].mode, FileDialogMode::Save);
    EXPECT_EQ(read(saved), listBytes(2));
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_EQ(platform.browsers.size(), 1u);

    // Yes, but the save is cancelled: the changes are still marked, nothing is opened.
    editor.dateigeaendert = true;
    platform.answers.push_back(MsgAnswer::Yes);
    platform.fileChoices.push_back(std::nullopt);
    ::openList(editor);
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_EQ(platform.dialogs.size(), 3u);
    EXPECT_EQ(platform.boxes.size(), 2u);  // the cancel is silent

    // No: the changes are dropped, and a cancelled open leaves them dropped.
    platform.answers.push_back(MsgAnswer::No);
    platform.fileChoices.push_back(std::nullopt);
    ::openList(editor);
    EXPECT_FALSE(editor.dateigeaendert);
    ASSERT_EQ(platform.dialogs.size(), 4u);
    EXPECT_EQ(platform.dialogs[3].mode, FileDialogMode::Open);
    EXPECT_EQ(platform.boxes.size(), 3u);
    EXPECT_TRUE(editor.dateigeladen);
}

// The browser's keyboard frame starts on the entry picked last while it lies in the list
// shown, else on the first; the close box hands back the number as it was.
TEST_F(ListCommands, TheBrowserStartsOnThePickedEntry) {
    openList(3, 2);
    ASSERT_EQ(editor.nummer, 2);
    EXPECT_EQ(platform.browsers.back().currentSlot, 1);  // nothing picked before
    platform.browserClicks.push_back(std::nullopt);
    showBrowser(editor);
    EXPECT_EQ(platform.browsers.back().currentSlot, 2);
    EXPECT_EQ(editor.nummer, 2);
    // A one-entry list: number 2 lies outside it.
    open(write(QStringLiteral("b.txt"), listBytes(1)));
    EXPECT_EQ(platform.browsers.back().currentSlot, 1);
}

// ---- Save -------------------------------------------------------------------------------

TEST_F(ListCommands, FirstSaveProposesNoNameInTheProgramFolder) {
    editor.zeilen.readText(QStringLiteral("DATEBK3\r\n#aStern=0000000000000000\r\n"));
    platform.fileChoices.push_back(std::nullopt);
    EXPECT_FALSE(saveList(editor));
    ASSERT_EQ(platform.dialogs.size(), 1u);
    const FileDialogState& s = platform.dialogs[0].settings;
    EXPECT_EQ(platform.dialogs[0].mode, FileDialogMode::Save);
    EXPECT_EQ(s.fileName, dir.path() + QStringLiteral("\\NoName"));
    EXPECT_EQ(s.title, QStringLiteral("Z.O.F. Speichern einer DATEBK3-Datei"));
    EXPECT_EQ(s.filter,
              QStringLiteral("TXT-Dateien|*.txt| Alle Dateien|*.*|Palm-Memodatenbank (*.pdb)|*.pdb|"
                             "ZIP-Sicherung (*.zip)|*.zip"));
    EXPECT_EQ(s.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(s.flags, FileDialogState::OverwritePrompt);
    EXPECT_TRUE(s.cancelError);
    EXPECT_TRUE(platform.boxes.empty());  // a cancel is silent

    editor.sprache = 2;
    platform.fileChoices.push_back(std::nullopt);
    saveList(editor);
    EXPECT_EQ(platform.dialogs[1].settings.title, QStringLiteral("Z.O.F. Saving DATEBK3 file"));
    EXPECT_EQ(platform.dialogs[1].settings.filter,
              QStringLiteral("TXT Files|*.txt| All files|*.*|Palm memo database (*.pdb)|*.pdb|"
                             "Backup zip (*.zip)|*.zip"));
}

TEST_F(ListCommands, DialogSettingsCarryOverBetweenCommands) {
    const QString path = write(QStringLiteral("list.txt"), listBytes(2));
    open(path);
    platform.fileChoices.push_back(std::nullopt);
    saveList(editor);
    // The save proposes the file just opened.
    EXPECT_EQ(platform.dialogs[1].settings.fileName, path);
    EXPECT_EQ(platform.dialogs[1].settings.fileTitle, QStringLiteral("list.txt"));

    // Open sets only title, extension and filter: the save's overwrite prompt and cancel
    // setting stay, and a cancel reported as a failure is still silent.
    editor.cdo.defaultExt = QStringLiteral("zof");
    platform.fileChoices.push_back(std::nullopt);
    ::openList(editor);
    EXPECT_EQ(platform.dialogs[2].settings.flags, FileDialogState::OverwritePrompt);
    EXPECT_TRUE(platform.dialogs[2].settings.cancelError);
    EXPECT_EQ(platform.dialogs[2].settings.defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(platform.dialogs[2].settings.fileName, path);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ListCommands, SaveWritesEveryEntryAndClearsTheFlags) {
    openList(3, 1);
    toggle(editor, 0, 0);
    applyChanges(editor);
    toggle(editor, 1, 0);
    ASSERT_TRUE(editor.dateigeaendert);
    ASSERT_TRUE(editor.icon.icongeaendert);

    const QString target =
        write(QStringLiteral("out.txt"), "old content that is longer than the list");
    platform.fileChoices.push_back(target);
    EXPECT_TRUE(saveList(editor));
    QByteArray expected = listBytes(3);
    expected.replace("#aIcon1=0101010101010101", "#aIcon1=0001010101010101");
    EXPECT_EQ(read(target), expected);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);  // also the unapplied change of the icon
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - out.txt"));
    EXPECT_TRUE(platform.boxes.empty());

    // A typed name without extension gets ".txt".
    platform.fileChoices.push_back(dir.filePath(QStringLiteral("plain")));
    EXPECT_TRUE(saveList(editor));
    EXPECT_EQ(read(dir.filePath(QStringLiteral("plain.txt"))), expected);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - plain.txt"));
}

// An empty file is one the open command refuses (62): a list with no entries is not saved,
// before any dialog, in either language, and the file on disk stays as it was.
TEST_F(ListCommands, AnEmptyListIsRefusedBeforeTheDialog) {
    const QString target = write(QStringLiteral("list.txt"), listBytes(2));
    open(target);
    for (const int slot : {2, 1}) {
        editor.zeilen.remove(slot);
    }
    ASSERT_EQ(editor.zeilen.count(), 0);
    editor.dateigeaendert = true;
    for (const int language : {1, 2}) {
        editor.sprache = language;
        platform.fileChoices.push_back(target);
        EXPECT_FALSE(saveList(editor));
        EXPECT_EQ(platform.dialogs.size(), 1u);  // the open dialog alone
        EXPECT_EQ(platform.fileChoices.size(), 1u);
        platform.fileChoices.clear();
        ASSERT_FALSE(platform.boxes.empty());
        expectMessageBox(platform.boxes.back(), texts::emptyListNotSaved.pick(language),
                         MsgIcon::Exclamation, MsgButtons::Ok);
    }
    EXPECT_EQ(read(target), listBytes(2));
    EXPECT_TRUE(editor.dateigeaendert);

    // Closing the list and answering Yes goes on as after a cancelled save: the list stays.
    platform.answers = {MsgAnswer::Yes};
    closeList(editor);
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_EQ(platform.boxes.back().text, texts::emptyListNotSaved.en);

    // The clipboard copy of an empty list is unchanged: the header line alone.
    copyList(editor);
    EXPECT_EQ(platform.clipboard, QStringLiteral("DATEBK3\r\n"));
}

// A failed save shows the save failure message, keeps flags and title, and leaves the old file as
// it was.
class FailedSave : public ListCommands {
protected:
    void expectFailedSaveKeeps(const QString& target, const QByteArray& old, int number) {
        editor.dateigeaendert = true;
        editor.icon.icongeaendert = true;
        const QString title = editor.windowTitle;
        const QDir folder(QFileInfo(target).path());
        const QStringList filesBefore = folder.entryList(QDir::Files | QDir::Hidden);
        platform.fileChoices.push_back(target);
        EXPECT_FALSE(saveList(editor));
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(
            platform.boxes[0],
            ::testing::AllOf(TextStartsWith(QStringLiteral("Windows:\r\r")),
                             TextEndsWith(QStringLiteral("\rFehlernummer/Error Number:  ") +
                                          QString::number(number))),
            MsgIcon::Critical, MsgButtons::Ok);
        EXPECT_EQ(read(target), old);
        EXPECT_TRUE(editor.dateigeaendert);
        EXPECT_TRUE(editor.icon.icongeaendert);
        EXPECT_EQ(editor.windowTitle, title);
        // No temporary file is left beside it.
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), filesBefore);
    }
};

TEST_F(FailedSave, IntoAFolderWithoutWritePermission) {
    if (geteuid() == 0) {
        // Root may write into any folder whatever its permissions; a folder on a file system
        // mounted read-only refuses the new file all the same.
        SmallTmpfs tmpfs(dir.filePath(QStringLiteral("readonly")));
        if (!tmpfs.mounted()) {
            GTEST_SKIP() << "cannot mount a tmpfs here";
        }
        const QByteArray old = "#aOld=0000000000000000\r\n";
        const QString target = write(QStringLiteral("readonly/list.txt"), old);
        ASSERT_TRUE(tmpfs.remountReadOnly());
        openList(3);
        expectFailedSaveKeeps(target, old, Failure::PathFileAccess);
        return;
    }
    openList(3);
    QDir(dir.path()).mkdir(QStringLiteral("locked"));
    const QString target = write(QStringLiteral("locked/list.txt"), "#aOld=0000000000000000\r\n");
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    expectFailedSaveKeeps(target, "#aOld=0000000000000000\r\n", Failure::PathFileAccess);
    QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(FailedSave, OntoAFullFileSystem) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    SmallTmpfs tmpfs(dir.filePath(QStringLiteral("small")));
    if (!tmpfs.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    const QByteArray old = "#aOld=0000000000000000\r\n";
    const QString target = write(QStringLiteral("small/list.txt"), old);
    tmpfs.fill();
    openList(299);
    expectFailedSaveKeeps(target, old, Failure::PathFileAccess);
}

// A disk with 4 KiB left takes part of an 8 KiB list before it is full: the box names the
// cause as it does when not a byte fits, not an unknown failure.
TEST_F(FailedSave, OntoANearlyFullFileSystemNamesTheFullDisk) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    QStringList texts;
    for (const qint64 free : {0, 4096}) {
        SCOPED_TRACE(free);
        SmallTmpfs tmpfs(dir.filePath(QStringLiteral("small%1").arg(free)));
        if (!tmpfs.mounted()) {
            GTEST_SKIP() << "cannot mount a tmpfs here";
        }
        const QByteArray old = "#aOld=0000000000000000\r\n";
        const QString target = tmpfs.folder() + QStringLiteral("/list.txt");
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        tmpfs.fillLeaving(free);
        openList(299);
        ASSERT_GT(editor.zeilen.fileBytes().size(), 2 * free);
        platform.boxes.clear();
        expectFailedSaveKeeps(target, old, Failure::PathFileAccess);
        texts << platform.boxes.at(0).text;
    }
    EXPECT_EQ(texts.value(1), texts.value(0));
    EXPECT_EQ(texts.value(1),
              QStringLiteral("Windows:\r\rKein Platz mehr auf dem Datenträger (list.txt)\r"
                             "Fehlernummer/Error Number:  75"));
}

TEST_F(FailedSave, ACharacterOutsideTheCodePage) {
    // Apply refuses such a name; a list read from the clipboard can still hold one.
    platform.clipboard = QStringLiteral("DATEBK3\r\n#aΩmega=0000000000000000\r\n");
    platform.browserClicks.push_back(std::nullopt);
    readListFromClipboard(editor);
    ASSERT_EQ(editor.zeilen.count(), 1);
    const QByteArray old = "#aOld=0000000000000000\r\n";
    expectFailedSaveKeeps(write(QStringLiteral("list.txt"), old), old, Failure::InvalidArgument);
    EXPECT_TRUE(platform.boxes[0].text.contains(QStringLiteral("U+03A9")));
    EXPECT_EQ(platform.boxes[0].text,
              QStringLiteral("Windows:\r\rDas Zeichen \u201E\u03A9\u201C (U+03A9) lässt sich in "
                             "der Codepage Windows-1252 nicht schreiben.\r"
                             "Fehlernummer/Error Number:  5"));
}

// ---- Close ------------------------------------------------------------------------------

TEST_F(ListCommands, CloseDisablesTheListControls) {
    openList(2, 1);
    editor.icon.icongeaendert = true;
    closeList(editor);
    EXPECT_TRUE(platform.boxes.empty());  // nothing changed, nothing asked
    EXPECT_FALSE(editor.dateigeladen);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_FALSE(editor.listControlsEnabled);
    EXPECT_FALSE(editor.showIconsEntryEnabled);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Zofograf"));
    EXPECT_EQ(entriesOf(editor.zeilen).size(), 2);
    EXPECT_EQ(editor.nummer, 1);
}

TEST_F(ListCommands, CloseAsksAboutAChangedList) {
    const struct {
        int sprache;
        MsgAnswer answer;
        std::optional<QString> saveChoice;
        bool staysLoaded;
    } cases[] = {
        {1, MsgAnswer::No, std::nullopt, false},
        {2, MsgAnswer::Yes, QStringLiteral("saved.txt"), false},
        {1, MsgAnswer::Yes, std::nullopt, true},  // save cancelled: nothing is lost
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveChoice.value_or(QStringLiteral("<cancel>")).toStdString());
        FakePlatform fresh;
        fresh.directory = dir.path();
        Editor target(fresh);
        target.sprache = c.sprache;
        fresh.fileChoices.push_back(write(QStringLiteral("a.txt"), listBytes(2)));
        ::openList(target);
        target.zeilen.replace(1, QStringLiteral("Changed"), Icon::EmptyCode);
        target.dateigeaendert = true;

        fresh.answers.push_back(c.answer);
        if (c.answer == MsgAnswer::Yes) {
            fresh.fileChoices.push_back(c.saveChoice ? std::optional(dir.filePath(*c.saveChoice))
                                                     : std::nullopt);
        }
        closeList(target);
        ASSERT_EQ(fresh.boxes.size(), 1u);
        expectMessageBox(fresh.boxes[0],
                         c.sprache == 1 ? QStringLiteral("Die geladene DATEBK3-Datei wurde "
                                                         "geändert.\rMöchten Sie die Änderungen "
                                                         "speichern?")
                                        : QStringLiteral("The loaded DATEBK3 File has been "
                                                         "changed.\rDo you want to save your "
                                                         "changes?"),
                         MsgIcon::Question, MsgButtons::YesNo);
        EXPECT_EQ(target.dateigeladen, c.staysLoaded);
        EXPECT_EQ(target.dateigeaendert, c.staysLoaded);
        EXPECT_EQ(target.listControlsEnabled, c.staysLoaded);
        EXPECT_EQ(target.showIconsEntryEnabled, c.staysLoaded);
        EXPECT_EQ(target.windowTitle, c.staysLoaded ? QStringLiteral("Z.O.F. - a.txt")
                                                    : QStringLiteral("Z.O.F. - Zofograf"));
        EXPECT_EQ(target.zeilen.slot(1), QStringLiteral("#aChanged=0000000000000000"));
        if (c.saveChoice) {
            EXPECT_TRUE(read(dir.filePath(*c.saveChoice)).startsWith("#aChanged="));
        }
    }
}

// ---- Clipboard --------------------------------------------------------------------------

TEST_F(ListCommands, CopyThenReadBackGivesTheSameEntries) {
    openList(3);
    copyList(editor);
    EXPECT_EQ(platform.clipboard,
              QStringLiteral("DATEBK3\r\n") + QString::fromLatin1(listBytes(3)));
    EXPECT_TRUE(platform.boxes.empty());
    closeList(editor);

    platform.browserClicks.push_back(3);
    readListFromClipboard(editor);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(entriesOf(editor.zeilen), (QStringList{iconEntry(1), iconEntry(2), iconEntry(3)}));
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_TRUE(editor.listControlsEnabled);
    EXPECT_FALSE(editor.showIconsEntryEnabled);  // keeps its state
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Aus Zwischenablage"));
    ASSERT_EQ(platform.browsers.size(), 2u);
    // The browser command's title; the German hint is the window's own.
    EXPECT_EQ(platform.browsers[1].title, QStringLiteral("Icons der geladenen DATEBK3-Datei"));
    EXPECT_EQ(platform.browsers[1].hint, QString());
    EXPECT_EQ(platform.browsers[1].thumbnails.size(), 3u);
    EXPECT_EQ(editor.name, QStringLiteral("Icon3"));
    EXPECT_EQ(editor.altcode, QStringLiteral("0303030303030303"));
    EXPECT_EQ(platform.waitDepth, 0);
    EXPECT_EQ(platform.waitShown, 2);

    // An empty list: the header alone, a browser without thumbnails.
    platform.clipboard = QStringLiteral("DATEBK3\r\n");
    readListFromClipboard(editor);
    EXPECT_EQ(editor.zeilen.count(), 0);
    EXPECT_TRUE(platform.browsers.back().thumbnails.empty());
    copyList(editor);
    EXPECT_EQ(platform.clipboard, QStringLiteral("DATEBK3\r\n"));
}

TEST_F(ListCommands, CopyReportsAClipboardThatCannotBeWritten) {
    platform.clipboardWritable = false;
    platform.clipboard = QStringLiteral("before");
    copyList(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0],
                     QStringLiteral("Windows:\rZwischenablage kann nicht geöffnet werden\r"
                                    "Fehlernummer/Error Number:  521\r"),
                     MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(platform.clipboard, QStringLiteral("before"));
}

TEST_F(ListCommands, ReadRefusesABadTextAndChangesNothing) {
    const QString texts[] = {
        QString(),
        QStringLiteral("Hello"),
        QStringLiteral("#A=0000000000000000\r\n"),
        QStringLiteral("#aOk=0000000000000000\r\nno equals sign\r\n"),
        QStringLiteral("DATEBK3\r\n#aOk=0000000000000000\r\n#=0000000000000000\r\n"),
        QStringLiteral("DATEBK3\r\n#aOk=0000000000000000\r\n#aBad=00G0000000000000\r\n"),
        // A CR inside an entry would split it into two lines of a saved file.
        QStringLiteral("DATEBK3\r\n#aBa\rll=0000000000000000\r\n"),
        // No list file could hold an entry longer than 4096 characters.
        QStringLiteral("DATEBK3\r\n#aLang=") + QString(4090, '0') + QStringLiteral("\r\n"),
    };
    openList(4, 2);
    for (const QString& text : texts) {
        for (const int sprache : {1, 2}) {
            SCOPED_TRACE(text.toStdString());
            editor.sprache = sprache;
            platform.boxes.clear();
            const QStringList before = allSlots(editor.zeilen);
            const Icon iconBefore = editor.icon;
            platform.clipboard = text;
            readListFromClipboard(editor);
            ASSERT_EQ(platform.boxes.size(), 1u);
            expectMessageBox(
                platform.boxes[0],
                sprache == 1
                    ? QStringLiteral("Die Zwischenablage enthält keine gültige DATEBK3-Datei.")
                    : QStringLiteral("No valid DATEBK3 file in clipboard."),
                MsgIcon::Exclamation, MsgButtons::Ok);
            EXPECT_EQ(allSlots(editor.zeilen), before);
            EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));
            EXPECT_EQ(editor.icon.codezeile, iconBefore.codezeile);
            EXPECT_EQ(editor.nummer, 2);
            EXPECT_EQ(platform.browsers.size(), 1u);
        }
    }
}

TEST_F(ListCommands, ReadWarnsBeforeChangesAreLost) {
    platform.clipboard = QStringLiteral("DATEBK3\r\n#aOne=FF00000000000000\r\n");
    editor.sprache = 2;
    toggle(editor, 0, 0);

    platform.answers.push_back(MsgAnswer::Cancel);
    readListFromClipboard(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(
        platform.boxes[0],
        QStringLiteral("The current Datebk3 file and/or the current icon has been changed.\r"
                       "If you continue you will lose your changes."),
        MsgIcon::Exclamation, MsgButtons::OkCancel);
    EXPECT_FALSE(editor.dateigeladen);
    EXPECT_TRUE(platform.browsers.empty());

    // OK reads, and the flags stay, so the next read asks again.
    platform.answers.push_back(MsgAnswer::Ok);
    platform.browserClicks.push_back(1);
    readListFromClipboard(editor);
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("FF00000000000000"));
    ASSERT_EQ(platform.browsers.size(), 1u);
    EXPECT_EQ(platform.browsers[0].title, QStringLiteral("Icons of loaded DATEBK3 file"));
    EXPECT_EQ(platform.browsers[0].hint, QStringLiteral("Click an icon to edit it."));
    platform.answers.push_back(MsgAnswer::Cancel);
    readListFromClipboard(editor);
    EXPECT_EQ(platform.boxes.size(), 3u);

    editor.sprache = 1;
    platform.answers.push_back(MsgAnswer::Cancel);
    readListFromClipboard(editor);
    EXPECT_EQ(
        platform.boxes.back().text,
        QStringLiteral("Die geladene Datebk3-Datei und/oder das aktuelle Icon wurden "
                       "geändert.\rWenn Sie jetzt fortfahren, sind Ihre Änderungen verloren."));
}

// ---- Apply ------------------------------------------------------------------------------

TEST_F(ListCommands, ApplyRewritesThePickedEntry) {
    openList(3, 2);
    toggle(editor, 0, 7);
    setName(editor, QStringLiteral("Kugel"));
    applyChanges(editor);
    EXPECT_EQ(editor.zeilen.slot(2), QStringLiteral("#aKugel=8202020202020202"));
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.altcode, QStringLiteral("0202020202020202"));
    copyList(editor);
    EXPECT_EQ(platform.clipboard,
              QStringLiteral("DATEBK3\r\n%1\r\n#aKugel=8202020202020202\r\n%2\r\n")
                  .arg(iconEntry(1), iconEntry(3)));
}

TEST_F(ListCommands, ApplyWithNoPickGoesToSlotZero) {
    toggle(editor, 0, 0);
    applyChanges(editor);  // the menu entry works right after start
    EXPECT_EQ(editor.zeilen.slot(0), QStringLiteral("Unbenannt=0100000000000000"));
    EXPECT_EQ(editor.zeilen.count(), 0);
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ListCommands, ApplyRefusesAnEmptyNameOrOneWithEquals) {
    const struct {
        QString name;
        int sprache;
        QString message;
    } cases[] = {
        {QString(), 1, QStringLiteral("Bitte geben Sie einen Namen für das Icon ein.")},
        {QString(), 2, QStringLiteral("Name the Icon, please.")},
        {QStringLiteral("a=b"), 1, texts::nameWithEquals.de},
        {QStringLiteral("="), 2, texts::nameWithEquals.en},
        {QStringLiteral("Ba\rll"), 1,
         QStringLiteral("Der Icon-Name darf keinen Zeilenumbruch enthalten.")},
        {QStringLiteral("Ba\nll"), 2,
         QStringLiteral("The icon name must not contain a line break.")},
        // No save could write a character that Windows-1252 cannot hold.
        {QStringLiteral("Ωmega"), 1,
         QStringLiteral("Der Icon-Name enthält das Zeichen \u201EΩ\u201C (U+03A9), das in "
                        "einer DATEBK3-Datei nicht gespeichert werden kann.")},
        {QStringLiteral("Ωmega"), 2,
         QStringLiteral("The icon name contains the character \u201CΩ\u201D (U+03A9), which "
                        "cannot be saved in a DATEBK3 file.")},
        {QStringLiteral("Ball \U0001F600"), 2,
         QStringLiteral("The icon name contains the character \u201C\U0001F600\u201D (U+1F600), "
                        "which cannot be saved in a DATEBK3 file.")},
        // A lone surrogate is named by itself.
        {QStringLiteral("Ä€") + QChar(0xD800), 1,
         QStringLiteral("Der Icon-Name enthält das Zeichen \u201E%1\u201C (U+D800), das in "
                        "einer DATEBK3-Datei nicht gespeichert werden kann.")
             .arg(QChar(0xD800))},
    };
    openList(2, 1);
    toggle(editor, 3, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        platform.boxes.clear();
        platform.nameFocusRequests = 0;
        editor.sprache = c.sprache;
        editor.name = c.name;
        const QStringList before = allSlots(editor.zeilen);
        applyChanges(editor);
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0], c.message, MsgIcon::Information, MsgButtons::Ok);
        EXPECT_EQ(platform.nameFocusRequests, 1);
        EXPECT_EQ(allSlots(editor.zeilen), before);
        EXPECT_FALSE(editor.dateigeaendert);
        EXPECT_TRUE(editor.icon.icongeaendert);
    }
}

// A clipboard list may hold a name that no file can: it is read, shown and copied as it
// is, but apply refuses the name until it is changed, and the entry stays as it came.
TEST_F(ListCommands, ANameOutsideTheCodePageFromTheClipboardIsRefusedUntilRenamed) {
    const QString text =
        QStringLiteral("DATEBK3\r\n#aΩmega=0000000000000000\r\n#aBall=003C7E7E7E7E3C00\r\n");
    platform.clipboard = text;
    platform.browserClicks.push_back(1);
    readListFromClipboard(editor);
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(platform.browsers.size(), 1u);
    EXPECT_EQ(platform.browsers[0].thumbnails[0].name, QStringLiteral("Ωmega"));
    EXPECT_EQ(editor.name, QStringLiteral("Ωmega"));

    toggle(editor, 0, 0);
    applyChanges(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0],
                     texts::nameNot1252.de.arg(QStringLiteral("Ω"), QStringLiteral("03A9")),
                     MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(platform.nameFocusRequests, 1);
    EXPECT_EQ(editor.zeilen.slot(1), QStringLiteral("#aΩmega=0000000000000000"));
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_TRUE(editor.icon.icongeaendert);

    platform.clipboard.clear();
    copyList(editor);
    EXPECT_EQ(platform.clipboard, text);

    setName(editor, QStringLiteral("Omega"));
    applyChanges(editor);
    EXPECT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(editor.zeilen.slot(1), QStringLiteral("#aOmega=0100000000000000"));
    EXPECT_TRUE(editor.dateigeaendert);
}

// ---- Browser ----------------------------------------------------------------------------

TEST_F(ListCommands, BrowserNumberOutlivesTheWindow) {
    openList(5, 4);
    // The close box hands back the earlier click: entry 4 of the current list again.
    toggle(editor, 0, 0);
    editor.icon.icongeaendert = false;
    platform.browserClicks.push_back(std::nullopt);
    showBrowser(editor);
    EXPECT_EQ(editor.nummer, 4);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0404040404040404"));

    // A shorter list: number 4 lies outside it and is no pick.
    platform.clipboard =
        QStringLiteral("DATEBK3\r\n#aA=1111111111111111\r\n#aB=2222222222222222\r\n");
    platform.browserClicks.push_back(std::nullopt);
    readListFromClipboard(editor);
    EXPECT_EQ(editor.browserNummer, 4);
    EXPECT_EQ(editor.nummer, 0);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0404040404040404"));
    EXPECT_EQ(editor.name, QStringLiteral("Icon4"));
    EXPECT_TRUE(platform.boxes.empty());
    // An apply now cannot reach the end marker in slot 3.
    applyChanges(editor);
    EXPECT_EQ(editor.zeilen.slot(3), IconList::EndMarker);
    EXPECT_EQ(editor.zeilen.count(), 2);

    // The number 0 before any click: nothing is taken over.
    FakePlatform fresh;
    Editor target(fresh);
    fresh.clipboard = platform.clipboard;
    readListFromClipboard(target);
    EXPECT_EQ(target.nummer, 0);
    EXPECT_EQ(target.altcode, QString());
    EXPECT_EQ(target.icon.codezeile, Icon::EmptyCode);
}

TEST_F(ListCommands, BrowserCommandOffersToApplyAChangedIcon) {
    openList(3, 2);
    toggle(editor, 0, 7);

    // Yes: applied before the grid is built, so the grid shows it.
    platform.answers.push_back(MsgAnswer::Yes);
    platform.browserClicks.push_back(std::nullopt);
    showBrowser(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(
        platform.boxes[0],
        QStringLiteral("Das aktuelle Icon wurde geändert.\rWollen Sie die Änderungen in der "
                       "\rDATEBK3-Datei speichern?"),
        MsgIcon::Question, MsgButtons::YesNo);
    ASSERT_EQ(platform.browsers.size(), 2u);
    EXPECT_EQ(platform.browsers[1].title, QStringLiteral("Icons der geladenen DATEBK3-Datei"));
    EXPECT_EQ(platform.browsers[1].hint, QString());
    EXPECT_EQ(platform.browsers[1].thumbnails[1].rows[0], 0x82);
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(platform.waitDepth, 0);

    // Yes with an empty name: the apply asks for a name, the grid opens all the same.
    editor.sprache = 2;
    toggle(editor, 1, 7);
    editor.name.clear();
    platform.answers.push_back(MsgAnswer::Yes);
    platform.browserClicks.push_back(3);
    showBrowser(editor);
    ASSERT_EQ(platform.boxes.size(), 3u);
    EXPECT_EQ(platform.boxes[1].text,
              QStringLiteral("The Icon has been changed.\rDo you want to save your changes\rin the "
                             "DATEBK3 file?"));
    EXPECT_EQ(platform.boxes[2].text, QStringLiteral("Name the Icon, please."));
    ASSERT_EQ(platform.browsers.size(), 3u);
    EXPECT_EQ(platform.browsers[2].title, QStringLiteral("Icons of loaded DATEBK3 file"));
    EXPECT_EQ(platform.browsers[2].hint, QStringLiteral("Click an icon to edit it."));
    EXPECT_EQ(platform.browsers[2].thumbnails[1].rows[1], 0x02);
    EXPECT_EQ(editor.nummer, 3);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0303030303030303"));

    // No: the change stays unapplied and unflagged; the close box then hands back the
    // earlier number, whose entry comes back into the editor.
    toggle(editor, 2, 7);
    platform.answers.push_back(MsgAnswer::No);
    platform.browserClicks.push_back(std::nullopt);
    showBrowser(editor);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.zeilen.slot(3), iconEntry(3));
    EXPECT_EQ(platform.browsers.back().thumbnails[2].rows[2], 0x03);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0303030303030303"));
}

TEST_F(ListCommands, BrowserReportsAnEntryThatCannotBeDrawn) {
    openList(3, 1);
    // Only a code line label that holds no hexadecimal number can bring such an entry
    // into a list.
    editor.icon.codeLabel = QStringLiteral("GG00000000000000");
    applyChanges(editor);
    const QStringList before = allSlots(editor.zeilen);
    const Icon iconBefore = editor.icon;
    showBrowser(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0], openFailure(13), MsgIcon::Critical, MsgButtons::Ok);
    EXPECT_EQ(platform.boxes[0].waitDepth, 0);
    EXPECT_EQ(platform.browsers.size(), 1u);
    EXPECT_EQ(allSlots(editor.zeilen), before);
    EXPECT_EQ(editor.nummer, 1);
    EXPECT_EQ(editor.icon.codezeile, iconBefore.codezeile);
}

TEST_F(ListCommands, TakeOverCutsALongName) {
    platform.clipboard =
        QStringLiteral("#aAbcdefghijklmnopqrstuvwxyz0123=183C7E7E7E7E3C18\r\n#aX=00\r\n");
    platform.browserClicks.push_back(1);
    readListFromClipboard(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, texts::nameTooLong);
    EXPECT_EQ(editor.name, QStringLiteral("Abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(editor.altcode, QStringLiteral("183C7E7E7E7E3C18"));

    // A short code line: the rows it has.
    platform.browserClicks.push_back(2);
    showBrowser(editor);
    EXPECT_EQ(platform.browsers[1].thumbnails[1].name, QStringLiteral("X"));
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("00"));
    EXPECT_EQ(editor.name, QStringLiteral("X"));
}

}  // namespace
