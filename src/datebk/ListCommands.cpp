#include <QFile>
#include <QFileInfo>
#include <optional>

#include "datebk/Thumbnails.h"
#include "editor/Editor.h"
#include "editor/Failure.h"
#include "editor/TextFile.h"
#include "lang/Texts.h"

// The commands on the DATEBK3 icon list as a whole. Each one changes the state only once
// everything it needs has worked, so a failure leaves the editor as it was.

namespace {

const QString kTitlePrefix = QStringLiteral("Z.O.F. - ");

void showFailure(Editor& editor, const Failure& failure) {
    editor.message(texts::windowsFailure(failure.description, failure.number), MsgIcon::Critical);
}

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
        editor.IconAnzeigen(parts.code);
        editor.setName(parts.name);
        editor.altcode = parts.code;
    } catch (const Failure& failure) {
        editor.nummer = previous;
        showFailure(editor, failure);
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
    content.thumbnails = std::move(thumbnails);
    return content;
}

}  // namespace

void Editor::openList() {
    if (dateigeaendert) {
        // German in both languages.
        if (message(texts::listChanged.de, MsgIcon::Question, MsgButtons::YesNo) ==
            MsgAnswer::Yes) {
            saveList();  // clears `dateigeaendert` only when it wrote
            notify();
            return;
        }
        dateigeaendert = false;
        notify();
    }

    cdo.title = texts::openListTitle;
    cdo.defaultExt = QStringLiteral("txt");
    cdo.filter = texts::openListFilter;
    try {
        if (!platform().showFileDialog(cdo, FileDialogMode::Open)) {
            return;
        }
    } catch (const Failure& failure) {
        // A save may have left the dialog reporting a cancel as a failure.
        if (failure.number != Failure::DialogCancelled) {
            showFailure(*this, failure);
        }
        return;
    }

    std::optional<WaitPointer> wait(std::in_place, platform());
    QFile file(cdo.fileName);
    // Only plain files: a pipe or a device (/dev/zero) could block or never end.
    if (!file.exists() || !QFileInfo(cdo.fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        return;  // missing or inaccessible: the dialog's choice is dropped silently
    }
    std::vector<Thumbnail> thumbnails;
    bool isList = false;
    try {
        isList = readListFile(zeilen, file, thumbnails);  // all or nothing
    } catch (const Failure& failure) {
        file.close();
        wait.reset();
        if (failure.number == Failure::InvalidArgument) {
            message(texts::notADatebkFile, MsgIcon::Critical);
        } else {
            showFailure(*this, failure);
        }
        return;
    }
    file.close();
    if (!isList) {
        wait.reset();
        message(texts::notADatebkFile, MsgIcon::Critical);
        return;
    }

    dateigeladen = true;
    listControlsEnabled = true;
    showIconsEntryEnabled = true;
    windowTitle = kTitlePrefix + cdo.fileTitle;
    const BrowserContent content = browserContent(sprache, texts::browserTitleOpen,
                                                  texts::browserHintOpenEn, std::move(thumbnails));
    wait.reset();
    notify();
    takeOver(*this, platform().showBrowser(content));
    notify();
}

bool Editor::saveList() {
    cdo.title = texts::saveListTitle.pick(sprache);
    cdo.defaultExt = QStringLiteral("txt");
    cdo.filter = texts::saveListFilter.pick(sprache);
    cdo.flags = FileDialogState::OverwritePrompt;
    cdo.cancelError = true;
    if (cdo.fileTitle.isEmpty()) {
        // The program's own way of writing the path; the dialog reads "\" as a separator.
        cdo.fileName = platform().programDirectory() + QStringLiteral("\\NoName");
    }
    try {
        if (!platform().showFileDialog(cdo, FileDialogMode::Save)) {
            return false;
        }
        // The bytes are made first: a character that Windows-1252 cannot hold fails before
        // anything is written, and the old file stays as it was on any failure.
        writeFileSafely(cdo.fileName, zeilen.fileBytes());
    } catch (const Failure& failure) {
        if (failure.number != Failure::DialogCancelled) {
            message(texts::windowsFailureSave(failure.description, failure.number),
                    MsgIcon::Critical);
        }
        return false;
    }
    windowTitle = kTitlePrefix + cdo.fileTitle;
    dateigeaendert = false;
    icon.icongeaendert = false;
    notify();
    return true;
}

void Editor::closeList() {
    if (dateigeaendert) {
        if (message(texts::listChanged.pick(sprache), MsgIcon::Question, MsgButtons::YesNo) ==
                MsgAnswer::Yes &&
            !saveList()) {
            // Not written: the list stays loaded with its changes rather than being lost.
            return;
        }
    }
    dateigeaendert = false;
    dateigeladen = false;
    listControlsEnabled = false;
    showIconsEntryEnabled = false;
    windowTitle = texts::appTitle;
    notify();
}

void Editor::copyList() {
    try {
        platform().setClipboardText(zeilen.text());
    } catch (const Failure& failure) {
        message(texts::windowsFailureCopy(failure.description, failure.number), MsgIcon::Critical);
    }
}

void Editor::readListFromClipboard() {
    const QString text = platform().clipboardText();
    if (dateigeaendert || icon.icongeaendert) {
        if (message(texts::clipboardOverwrite.pick(sprache), MsgIcon::Exclamation,
                    MsgButtons::OkCancel) != MsgAnswer::Ok) {
            return;
        }
    }
    // Every entry is checked before anything changes: a text that the browser or the
    // take-over could not show is refused like a text that is no list at all.
    IconList next = zeilen;
    if (!next.readText(text) || !allEntriesLoadable(next)) {
        message(texts::noListInClipboard.pick(sprache), MsgIcon::Exclamation);
        return;
    }
    // The window speaks the interface language here too, with the browser command's
    // title and hint: the list it shows is the loaded list.
    BrowserContent content =
        browserContent(sprache, texts::browserTitleShow, texts::browserHintShowEn, {});
    try {
        WaitPointer wait(platform());
        content.thumbnails = buildThumbnails(next);
    } catch (const Failure& failure) {
        showFailure(*this, failure);
        return;
    }
    zeilen = std::move(next);
    listControlsEnabled = true;  // mnuIconsDerDATEBK3DateiAnzeigen keeps its state
    windowTitle = kTitlePrefix + texts::fromClipboard;
    dateigeladen = true;
    notify();
    takeOver(*this, platform().showBrowser(content));
    notify();
}

void Editor::applyChanges() {
    // A name the list cannot take: the reason, and the input focus to the name field.
    const auto refuse = [this](const Bilingual& reason) {
        message(reason.pick(sprache), MsgIcon::Information);
        if (focusName) {
            focusName();
        }
    };
    if (name.isEmpty()) {
        refuse(texts::nameTheIcon);
        return;
    }
    if (name.contains(QLatin1Char('='))) {
        // Read back, the name would end at the "=" and the entry would no longer open.
        refuse(texts::nameWithEquals);
        return;
    }
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n'))) {
        // A line break would split the entry into two lines of the saved file.
        refuse(texts::nameWithLineBreak);
        return;
    }
    zeilen.replace(nummer, name, icon.codeLabel);
    dateigeaendert = true;
    icon.icongeaendert = false;
    notify();
}

void Editor::showBrowser() {
    if (icon.icongeaendert) {
        if (message(texts::browserIconChanged.pick(sprache), MsgIcon::Question,
                    MsgButtons::YesNo) == MsgAnswer::Yes) {
            applyChanges();
        }
        icon.icongeaendert = false;
        notify();
    }
    std::vector<Thumbnail> thumbnails;
    try {
        WaitPointer wait(platform());
        thumbnails = buildThumbnails(zeilen);
    } catch (const Failure& failure) {
        showFailure(*this, failure);
        return;
    }
    const BrowserContent content = browserContent(sprache, texts::browserTitleShow,
                                                  texts::browserHintShowEn, std::move(thumbnails));
    takeOver(*this, platform().showBrowser(content));
    notify();
}
