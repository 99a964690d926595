#include "editor/Editor.h"
#include "lang/Texts.h"

// At most one question, then the window may close. A Yes whose save did not write (its
// dialog cancelled, or the save failed and said so) keeps the window open with the work
// kept, so nothing is lost that the user meant to save; closing again and answering No
// drops it.
bool Editor::closeRequested() {
    if (dateigeladen && dateigeaendert) {
        if (message(texts::listChanged.pick(sprache), MsgIcon::Question, MsgButtons::YesNo,
                    texts::zof) == MsgAnswer::Yes) {
            if (!saveList()) {
                notify();
                return false;
            }
            dateigeaendert = false;
        }
        return true;
    }
    if (!dateigeladen && icon.icongeaendert) {
        if (message(texts::iconChanged.pick(sprache), MsgIcon::Question, MsgButtons::YesNo,
                    texts::zofNoDot) == MsgAnswer::Yes) {
            if (!saveIcon()) {
                notify();
                return false;
            }
            icon.icongeaendert = false;
        }
        return true;
    }
    return true;
}
