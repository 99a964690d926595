// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/EntryName.h"

#include "commands/Editor.h"
#include "core/Codepage.h"
#include "core/Texts.h"

bool refuseUnfitName(Editor& editor) {
    // A name the list cannot take: the reason, and the input focus to the name field.
    const auto refuse = [&editor](const QString& reason) {
        editor.message(reason, MsgIcon::Information);
        editor.platform().focusNameField();
        return true;
    };
    if (editor.name.isEmpty()) {
        return refuse(texts::nameTheIcon.pick(editor.sprache));
    }
    if (editor.name.contains(QLatin1Char('='))) {
        // Read back, the name would end at the "=" and the entry would no longer open.
        return refuse(texts::nameWithEquals.pick(editor.sprache));
    }
    if (editor.name.contains(QLatin1Char('\r')) || editor.name.contains(QLatin1Char('\n'))) {
        // A line break would split the entry into two lines of the saved file.
        return refuse(texts::nameWithLineBreak.pick(editor.sprache));
    }
    const QString character = firstCharacterNot1252(editor.name);
    if (!character.isEmpty()) {
        // The list could hold it, but no save of the list could ever write it.
        const uint code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character[0].unicode();
        const QString hex = QStringLiteral("%1").arg(code, 4, 16, QLatin1Char('0')).toUpper();
        return refuse(texts::nameNot1252.pick(editor.sprache).arg(character, hex));
    }
    return false;
}
