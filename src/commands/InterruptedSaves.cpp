// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/InterruptedSaves.h"

#include <QDir>

#include "commands/Editor.h"
#include "core/Failure.h"
#include "core/InPlaceWrite.h"
#include "core/Texts.h"

void offerInterruptedSaves(Editor& editor) {
    for (const InterruptedSave& save : interruptedSaves(editor.platform().stateDirectory())) {
        const QString shown = QDir::toNativeSeparators(save.copy.target);
        const QString question = texts::interruptedSaveQuestion.pick(editor.sprache).arg(shown);
        if (editor.message(question, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) {
            dropInterruptedSave(save);
            continue;
        }
        try {
            restoreInterruptedSave(save);
        } catch (const Failure& failure) {
            editor.message(texts::interruptedSaveNotRestored.pick(editor.sprache)
                               .arg(shown, failure.describedIn(editor.sprache)),
                           MsgIcon::Critical);
        }
    }
}
