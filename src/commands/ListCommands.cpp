// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ListCommands.h"

#include <QFile>
#include <optional>

#include "commands/ChangedOnDisk.h"
#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/EntryName.h"
#include "commands/FileChoice.h"
#include "commands/ListEditCommands.h"
#include "commands/MemoCommands.h"
#include "commands/MemoDatabaseFile.h"
#include "commands/Report.h"
#include "commands/UserFolders.h"
#include "core/Failure.h"
#include "core/FileDigest.h"
#include "core/FileRead.h"
#include "core/TextFile.h"
#include "core/Texts.h"
#include "core/Thumbnails.h"

namespace {

// Shows the chosen entry in the editor and records it as the undo source. A number that lies
// outside the current list (the close box hands back a click on an earlier, longer list) is
// no pick. A failure leaves icon, name, undo source and `nummer` as they were.
void takeOver(Editor& editor, std::optional<int> clicked) {
    if (clicked) {
        editor.browserNummer = *clicked;
    }
    const int previous = editor.nummer;
    editor.nummer = editor.browserNummer;
    if (editor.nummer == 0) {
        return;
    }
    if (editor.nummer < 1 || editor.nummer > editor.zeilen.count()) {
        // Left pointing there, an apply would overwrite the end marker or a slot that no
        // walk of the list reads.
        editor.nummer = 0;
        return;
    }
    try {
        const EntryParts parts = splitEntry(editor.zeilen.slot(editor.nummer));
        IconAnzeigen(editor, parts.code);
        setName(editor, parts.name);
        editor.altcode = parts.code;
    } catch (const Failure& failure) {
        editor.nummer = previous;
        reportFailure(editor, failure);
    }
}

// The browser window's title and hint as the open and browser commands set them; other
// language numbers keep the window's own.
BrowserContent browserContent(int sprache, const Bilingual& title, const QString& hintEn,
                              std::vector<Thumbnail> thumbnails) {
    BrowserContent content;
    if (sprache == 1) {
        content.title = title.de;
    } else if (sprache == 2) {
        content.title = title.en;
        content.hint = hintEn;
    }
    content.sprache = sprache;
    content.thumbnails = std::move(thumbnails);
    return content;
}

// Shows the browser with the list edits of its context menu and does the take-over. The
// keyboard's frame starts on the entry picked last, so that every key acts at once.
void runBrowser(Editor& editor, BrowserContent content) {
    content.currentSlot =
        editor.nummer >= 1 && editor.nummer <= editor.zeilen.count() ? editor.nummer : 1;
    content.canStepBack = editor.history.canStepBack(true);
    content.canStepForward = editor.history.canStepForward(true);
    takeOver(editor, editor.platform().showBrowser(content, browserEditor(editor, content)));
}

// The browser of a list just opened or read: its list edits are steps of the new history;
// without any, the take-over belongs to the opening, and the history starts after it.
void runBrowserOfNewList(Editor& editor, const BrowserContent& content) {
    editor.history.restart(editor);
    runBrowser(editor, content);
    if (!editor.history.canStepBack()) {
        editor.history.restart(editor);
    }
}

}  // namespace

namespace {

// The file's name as the window shows it: a zip's with the entry that holds the list.
QString namedWithEntry(const QString& fileTitle, const QString& zipEntry) {
    return zipEntry.isEmpty() ? fileTitle : fileTitle + QStringLiteral(": ") + zipEntry;
}

// The open command's question about a changed list. False when the command ends here: the
// user let it save the old list.
bool mayDropListChanges(Editor& editor) {
    noteListFileGone(editor);
    if (editor.dateigeaendert) {
        // German in both languages.
        if (editor.message(texts::listChanged.de, MsgIcon::Question, MsgButtons::YesNo) ==
            MsgAnswer::Yes) {
            saveList(editor);  // clears `dateigeaendert` only when it wrote
            return false;
        }
        editor.dateigeaendert = false;
    }
    return true;
}

void setOpenDialog(Editor& editor) {
    editor.cdo.title = texts::openListTitle;
    editor.cdo.defaultExt = QStringLiteral("txt");
    editor.cdo.filter = texts::openListFilter + QLatin1Char('|') + texts::memoDatabaseFilter.de +
                        QLatin1Char('|') + texts::backupZipFilter.de;
}

// Reads the file that `cdo` names, open in `file`, and shows the browser on it.
void readChosenList(Editor& editor, QFile& file) {
    std::optional<WaitPointer> wait(std::in_place, editor.platform());
    std::vector<Thumbnail> thumbnails;
    ListFileDetails details;
    ListSource source = ListSource::NotAList;
    try {
        source =
            readListOrMemoDatabase(editor.zeilen, file, thumbnails, &details);  // all or nothing
    } catch (const Failure& failure) {
        file.close();
        wait.reset();
        if (failure.number == Failure::InvalidArgument) {
            editor.message(texts::notADatebkFile, MsgIcon::Critical);
        } else {
            reportFailure(editor, failure);
        }
        return;
    }
    if (source != ListSource::NotAList) {
        // What a later save over this file compares it with, taken from the bytes as they
        // were read.
        remember(editor.listFile, editor.cdo.fileName, details.digest);
        editor.listInFile = true;
    }
    file.close();
    if (source == ListSource::NotAList) {
        wait.reset();
        editor.message(texts::notADatebkFile, MsgIcon::Critical);
        return;
    }

    editor.dateigeladen = true;
    editor.listControlsEnabled = true;
    editor.showIconsEntryEnabled = true;
    const QString shownName = namedWithEntry(editor.cdo.fileTitle, details.zipEntry);
    editor.windowTitle = texts::titlePrefix + shownName;
    const BrowserContent content = browserContent(editor.sprache, texts::browserTitleOpen,
                                                  texts::browserHintOpenEn, std::move(thumbnails));
    wait.reset();
    if (source == ListSource::MemoDatabaseWithoutMemo) {
        noteMissingIconMemo(editor, shownName);
    } else if (details.iconMemos.size() > 1) {
        noteSeveralIconMemos(editor, shownName, details.iconMemos);
    }
    runBrowserOfNewList(editor, content);
}

// Reads the file that `cdo` names and shows the browser on it.
void openChosenList(Editor& editor) {
    std::optional<FileForReading> file;
    try {
        file.emplace(editor.cdo.fileName);
    } catch (const Failure&) {
        return;  // missing or inaccessible: the dialog's choice is dropped silently
    }
    readChosenList(editor, *file);
}

}  // namespace

void openList(Editor& editor) {
    if (!mayDropListChanges(editor)) {
        return;
    }
    setOpenDialog(editor);
    try {
        // A save may have left the dialog reporting a cancel as a failure.
        if (!chooseFile(editor.platform(), editor.cdo, FileDialogMode::Open)) {
            return;
        }
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
        return;
    }
    openChosenList(editor);
}

void openListFile(Editor& editor, QFile& file) {
    if (!mayDropListChanges(editor)) {
        return;
    }
    setOpenDialog(editor);
    takeAsChosen(editor.cdo, file.fileName());
    readChosenList(editor, file);
}

bool saveList(Editor& editor) {
    if (refusesEmptyListFile(editor, editor.cdo.fileName)) {
        return false;
    }
    editor.cdo.title = texts::saveListTitle.pick(editor.sprache);
    editor.cdo.defaultExt = QStringLiteral("txt");
    editor.cdo.filter = texts::saveListFilter.pick(editor.sprache) + QLatin1Char('|') +
                        texts::memoDatabaseFilter.pick(editor.sprache) + QLatin1Char('|') +
                        texts::backupZipFilter.pick(editor.sprache);
    editor.cdo.flags = FileDialogState::OverwritePrompt;
    editor.cdo.memoDatabasesAskTheirOwn = true;  // writeListTo asks before it writes into one
    // A list from a memo database (or a backup zip) is saved back into one: its filter first.
    editor.cdo.filterIndex = !editor.listInFile || !savesAsMemoDatabase(editor.listFile.path) ? 0
                             : isBackupZip(editor.listFile.path)                              ? 2
                                                                                              : 1;
    editor.cdo.cancelError = true;
    QString zipEntry;
    if (editor.cdo.fileTitle.isEmpty()) {
        // The program's own way of writing the path; the dialog reads "\" as a separator.
        editor.cdo.fileName = proposalFolder(editor.platform()) + QStringLiteral("\\NoName");
    }
    try {
        if (!chooseFile(editor.platform(), editor.cdo, FileDialogMode::Save)) {
            return false;
        }
        // The bytes are made first: a character that Windows-1252 cannot hold fails before
        // anything is written, and the old file stays as it was on any failure.
        const std::optional<QByteArray> written =
            writeListTo(editor, editor.cdo.fileName, &zipEntry);
        if (!written) {
            return false;  // a question before the write answered No
        }
        remember(editor.listFile, editor.cdo.fileName, digestOfBytes(*written));
        editor.listInFile = true;
        editor.history.markSaved(editor);
    } catch (const Failure& failure) {
        reportFailure(editor, failure, FailureWording::Save);
        return false;
    }
    editor.windowTitle = texts::titlePrefix + namedWithEntry(editor.cdo.fileTitle, zipEntry);
    editor.dateigeaendert = false;
    editor.icon.icongeaendert = false;
    return true;
}

void closeList(Editor& editor) {
    noteListFileGone(editor);
    if (editor.dateigeaendert) {
        if (editor.message(texts::listChanged.pick(editor.sprache), MsgIcon::Question,
                           MsgButtons::YesNo) == MsgAnswer::Yes &&
            !saveList(editor)) {
            // Not written: the list stays loaded with its changes rather than being lost.
            return;
        }
    }
    editor.dateigeaendert = false;
    editor.dateigeladen = false;
    editor.listInFile = false;
    editor.listControlsEnabled = false;
    editor.showIconsEntryEnabled = false;
    editor.windowTitle = texts::appTitle;
    editor.history.restart(editor);
}

void copyList(Editor& editor) {
    try {
        editor.platform().setClipboardText(editor.zeilen.text());
    } catch (const Failure& failure) {
        reportFailure(editor, failure, FailureWording::Copy);
    }
}

void readListFromClipboard(Editor& editor) {
    QString text;
    try {
        text = editor.platform().clipboardText();
    } catch (const Failure& failure) {
        // A clipboard that cannot be read is told as the icon's paste tells it.
        reportFailure(editor, failure, FailureWording::Paste);
        return;
    }
    noteListFileGone(editor);
    if (editor.dateigeaendert || editor.icon.icongeaendert) {
        if (editor.message(texts::clipboardOverwrite.pick(editor.sprache), MsgIcon::Exclamation,
                           MsgButtons::OkCancel) != MsgAnswer::Ok) {
            return;
        }
    }
    // Every entry is checked before anything changes: a text that the browser or the
    // take-over could not show is refused like a text that is no list at all.
    IconList next = editor.zeilen;
    if (!next.readText(text) || !allEntriesLoadable(next)) {
        editor.message(texts::noListInClipboard.pick(editor.sprache), MsgIcon::Exclamation);
        return;
    }
    // The window speaks the interface language here too, with the browser command's
    // title and hint: the list it shows is the loaded list.
    BrowserContent content =
        browserContent(editor.sprache, texts::browserTitleShow, texts::browserHintShowEn, {});
    try {
        WaitPointer wait(editor.platform());
        content.thumbnails = buildThumbnails(next);
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
        return;
    }
    editor.zeilen = std::move(next);
    editor.listInFile = false;
    editor.listControlsEnabled = true;  // mnuIconsDerDATEBK3DateiAnzeigen keeps its state
    editor.windowTitle = texts::titlePrefix + texts::fromClipboard;
    editor.dateigeladen = true;
    runBrowserOfNewList(editor, content);
}

void applyChanges(Editor& editor) {
    if (refuseUnfitName(editor)) {
        return;
    }
    editor.zeilen.replace(editor.nummer, editor.name, editor.icon.codeLabel);
    editor.dateigeaendert = true;
    editor.icon.icongeaendert = false;
}

void showBrowser(Editor& editor) {
    if (editor.icon.icongeaendert) {
        if (editor.message(texts::browserIconChanged.pick(editor.sprache), MsgIcon::Question,
                           MsgButtons::YesNo) == MsgAnswer::Yes) {
            applyChanges(editor);
        }
        editor.icon.icongeaendert = false;
    }
    std::vector<Thumbnail> thumbnails;
    try {
        WaitPointer wait(editor.platform());
        thumbnails = buildThumbnails(editor.zeilen);
    } catch (const Failure& failure) {
        reportFailure(editor, failure);
        return;
    }
    const BrowserContent content = browserContent(editor.sprache, texts::browserTitleShow,
                                                  texts::browserHintShowEn, std::move(thumbnails));
    runBrowser(editor, content);
}
