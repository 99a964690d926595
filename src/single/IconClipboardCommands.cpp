#include "editor/Editor.h"
#include "editor/Failure.h"
#include "icon/Icon.h"
#include "lang/Texts.h"

namespace {

// Puts the code line on the clipboard, exactly its characters and no line end; on a
// failure shows Copy's box and returns false.
bool putCodeLine(Editor& editor) {
    try {
        editor.platform().setClipboardText(editor.icon.codezeile);
        return true;
    } catch (const Failure& failure) {
        editor.message(texts::windowsFailureCopy(failure.description, failure.number),
                       MsgIcon::Critical);
        return false;
    }
}

}  // namespace

void Editor::copyIcon() {
    putCodeLine(*this);
}

void Editor::cutIcon() {
    // When the clipboard cannot take the icon, the editor keeps it: nothing is lost.
    if (!putCodeLine(*this)) {
        return;
    }
    AllesLöschen();
    icon.codezeile = Icon::EmptyCode;
    notify();
}

void Editor::pasteIcon() {
    const QString before = icon.codezeile;
    try {
        const QString text = platform().clipboardText();
        if (text.isEmpty()) {
            message(texts::clipboardEmpty.pick(sprache), MsgIcon::Critical);
            return;
        }
        if (text.size() != 2 * Icon::Size) {
            message(texts::clipboardUninterpretable.pick(sprache), MsgIcon::Critical);
            return;
        }
        // Refused before the delete question and before anything is drawn, so that no
        // half-drawn icon stays in the editor.
        if (!isLoadableCodeLine(text)) {
            throw Failure::of(Failure::TypeMismatch);
        }
        // The delete command records `codezeile` as its undo source and leaves it as it
        // is, so it already holds the pasted text while the question is asked.
        icon.codezeile = text;
        if (icon.icongeaendert || dateigeaendert || dateigeladen) {
            deleteIcon();  // whatever the answer, the paste goes on
        }
        IconAnzeigen(text);
        icon.icongeaendert = true;
    } catch (const Failure& failure) {
        icon.codezeile = before;
        message(texts::windowsFailurePaste(failure.description, failure.number), MsgIcon::Critical);
    }
    notify();
}
