// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/EditingCommands.h"

#include "commands/Editor.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/Texts.h"

void toggle(Editor& editor, int row, int index) {
    editor.icon.toggle(row, index);
}

bool beginStroke(Editor& editor, int row, int index) {
    toggle(editor, row, index);
    return editor.icon.pixel(row, index);
}

void continueStroke(Editor& editor, int row, int index, bool state) {
    if (editor.icon.pixel(row, index) != state) {
        toggle(editor, row, index);
    }
}

void allBlack(Editor& editor) {
    editor.icon.allBlack();
}

void setName(Editor& editor, const QString& text) {
    if (NameLimit::exceeds(text)) {
        // Shown while the field still holds the long text, as the user typed it: the
        // platform shows the state before the box comes up.
        editor.name = text;
        editor.message(texts::nameTooLong, MsgIcon::Information);
        editor.name = NameLimit::cut(text);
    } else {
        editor.name = text;
    }
    editor.iconname = editor.name;
}

void IconAnzeigen(Editor& editor, const QString& code) {
    editor.icon.IconEinfuegen(code);  // a failure leaves label and `codezeile` as they were
    editor.icon.codeLabel = code;
    editor.icon.codezeile = code;
}

void AllesLoeschen(Editor& editor) {
    editor.icon.clear();
    editor.lblCodezeilebezeichnung = QStringLiteral("Code");
    editor.lblName = QStringLiteral("Name");
    if (editor.sprache == 1 || editor.sprache == 2) {
        setName(editor, texts::resetName.pick(editor.sprache));
        editor.lblVorschau = texts::previewCaption.pick(editor.sprache);
    }
}

void undo(Editor& editor) {
    if (editor.altcode.isEmpty()) {
        return;
    }
    try {
        IconAnzeigen(editor, editor.altcode);
        editor.icon.icongeaendert = false;
    } catch (const Failure& failure) {
        // An undo source that cannot be shown (a code line that came in unchecked) leaves
        // the rows before the bad pair loaded: the icon then differs from what was saved,
        // so the change flag stays as it was. No failure may end the program.
        reportFailure(editor, failure);
    }
    setName(editor, editor.iconname);
}

void deleteIcon(Editor& editor) {
    if (!editor.dateigeaendert && !editor.icon.icongeaendert && !editor.dateigeladen) {
        editor.message(texts::nothingToDelete.pick(editor.sprache), MsgIcon::Information);
        return;
    }
    if (!confirmDelete(editor)) {
        return;
    }
    AllesLoeschen(editor);
}

bool confirmDelete(Editor& editor) {
    QString question = texts::deleteQuestion.pick(editor.sprache);
    if (editor.dateigeladen) {
        question += QLatin1Char('\r') + texts::deleteListNote.pick(editor.sprache);
    }
    if (editor.message(question, MsgIcon::Stop, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return false;
    }
    editor.altcode = editor.icon.codezeile;
    if (editor.dateigeladen) {
        editor.dateigeaendert = true;
    }
    return true;
}

void sorry(Editor& editor) {
    editor.message(texts::notImplemented.pick(editor.sprache), MsgIcon::Exclamation);
}
