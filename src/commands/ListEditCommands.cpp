// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ListEditCommands.h"

#include "commands/Editor.h"
#include "commands/EntryName.h"
#include "commands/HandheldCopy.h"
#include "commands/PictureCommands.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "core/Thumbnails.h"

namespace {

// The entry made of the name field and the code line, or nothing when the name is refused
// (its message shown, the input focus in the name field).
std::optional<QString> newEntry(Editor& editor) {
    if (refuseUnfitName(editor)) {
        return std::nullopt;
    }
    return makeEntry(editor.name, editor.icon.codeLabel);
}

void follow(Editor& editor, const ListChange& change) {
    editor.nummer = change.follow(editor.nummer);
    editor.browserNummer = change.follow(editor.browserNummer);
    editor.dateigeaendert = true;
}

// Puts the editor's icon before entry k, or after the last one for k = 0; returns whether
// the list changed.
bool addIcon(Editor& editor, int k) {
    const bool newList = !editor.dateigeladen;
    if (!newList && editor.zeilen.isFull()) {
        editor.message(texts::listFull.pick(editor.sprache), MsgIcon::Exclamation);
        return false;
    }
    if (!newList && (k < 0 || k > editor.zeilen.count())) {
        return false;  // a place of a list the window no longer shows
    }
    const std::optional<QString> entry = newEntry(editor);
    if (!entry) {
        return false;
    }
    if (newList) {
        // What an earlier, closed list left in the table is not part of the new one.
        editor.zeilen = IconList();
    }
    const int place = (k == 0 || newList) ? editor.zeilen.count() + 1 : k;
    follow(editor, editor.zeilen.insert(place, *entry));
    // As after apply: a later apply rewrites the new entry, and the icon counts as written.
    editor.nummer = place;
    editor.browserNummer = place;
    editor.icon.icongeaendert = false;
    if (newList) {
        editor.dateigeladen = true;
        editor.listControlsEnabled = true;
        editor.showIconsEntryEnabled = true;
        editor.windowTitle = texts::untitledListTitle.pick(editor.sprache);
        // The list has no file yet: its first save proposes NoName in the program's folder.
        editor.cdo.fileTitle.clear();
    }
    return true;
}

bool deleteEntry(Editor& editor, int k) {
    if (k < 1 || k > editor.zeilen.count()) {
        return false;
    }
    QString name;
    try {
        name = splitEntry(editor.zeilen.slot(k)).name;
    } catch (const Failure&) {
        name = editor.zeilen.slot(k);  // no valid "=": the entry as it stands
    }
    const QString question =
        texts::deleteEntryQuestion.pick(editor.sprache).arg(QString::number(k), name);
    if (editor.message(question, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return false;
    }
    follow(editor, editor.zeilen.remove(k));
    return true;
}

bool moveEntry(Editor& editor, int from, int to) {
    const int count = editor.zeilen.count();
    if (from < 1 || from > count || to < 1 || to > count || from == to) {
        return false;  // at an edge, or dropped where it stood
    }
    follow(editor, editor.zeilen.move(from, to));
    return true;
}

}  // namespace

void appendIcon(Editor& editor) {
    addIcon(editor, 0);
}

std::optional<BrowserContent> editList(Editor& editor, const BrowserContent& shown,
                                       const BrowserEdit& edit) {
    std::optional<BrowserContent> next;
    // Each edit is a step of its own, however many questions it asked.
    editor.history.checkpoint(editor);
    guarded(editor, [&] {
        bool changed = false;
        switch (edit.kind) {
            case BrowserEdit::Kind::Insert:
                changed = edit.slot >= 1 && addIcon(editor, edit.slot);
                break;
            case BrowserEdit::Kind::Append:
                changed = addIcon(editor, 0);
                break;
            case BrowserEdit::Kind::Delete:
                changed = deleteEntry(editor, edit.slot);
                break;
            case BrowserEdit::Kind::Move:
                changed = moveEntry(editor, edit.slot, edit.target);
                break;
            case BrowserEdit::Kind::StepBack:
                changed = editor.history.stepBack(editor, true);
                break;
            case BrowserEdit::Kind::StepForward:
                changed = editor.history.stepForward(editor, true);
                break;
            case BrowserEdit::Kind::AppendFromImage:
                changed = appendIconsFromImage(editor);
                break;
            case BrowserEdit::Kind::ExportList:
                exportListAsPicture(editor);
                break;
            case BrowserEdit::Kind::CopyForHandheld:
                copyForHandheld(editor);
                break;
        }
        if (!changed) {
            return;
        }
        BrowserContent content = shown;
        content.thumbnails = buildThumbnails(editor.zeilen);
        next = std::move(content);
    });
    editor.history.checkpoint(editor);
    if (next) {
        next->canStepBack = editor.history.canStepBack(true);
        next->canStepForward = editor.history.canStepForward(true);
    }
    return next;
}

BrowserEditor browserEditor(Editor& editor, const BrowserContent& content) {
    // The title and hint stay those of the showing; only the thumbnails change.
    BrowserContent shown = content;
    shown.thumbnails.clear();
    return [&editor, shown](const BrowserEdit& edit) { return editList(editor, shown, edit); };
}
