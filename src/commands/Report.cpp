// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/Report.h"

#include "core/Texts.h"

namespace {

QString worded(const Failure& failure, FailureWording wording, int sprache) {
    const QString description = failure.describedIn(sprache);
    switch (wording) {
        case FailureWording::Save:
            return texts::windowsFailureSave(description, failure.number);
        case FailureWording::Copy:
            return texts::windowsFailureCopy(description, failure.number);
        case FailureWording::Paste:
            return texts::windowsFailurePaste(description, failure.number);
        case FailureWording::LanguageFile:
            return texts::languageFileFailure(description, failure.number);
        case FailureWording::General:
            break;
    }
    return texts::windowsFailure(description, failure.number);
}

}  // namespace

void reportFailure(Editor& editor, const Failure& failure, FailureWording wording) {
    editor.message(worded(failure, wording, editor.sprache), MsgIcon::Critical);
}
