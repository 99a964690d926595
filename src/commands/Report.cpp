#include "commands/Report.h"

#include "core/Texts.h"

namespace {

QString worded(const Failure& failure, FailureWording wording) {
    switch (wording) {
        case FailureWording::Save:
            return texts::windowsFailureSave(failure.description, failure.number);
        case FailureWording::Copy:
            return texts::windowsFailureCopy(failure.description, failure.number);
        case FailureWording::Paste:
            return texts::windowsFailurePaste(failure.description, failure.number);
        case FailureWording::LanguageFile:
            return texts::languageFileFailure(failure.description, failure.number);
        case FailureWording::General:
            break;
    }
    return texts::windowsFailure(failure.description, failure.number);
}

}  // namespace

void reportFailure(Editor& editor, const Failure& failure, FailureWording wording) {
    editor.message(worded(failure, wording), MsgIcon::Critical);
}
