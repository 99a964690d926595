#include "editor/Editor.h"

#include "editor/Failure.h"
#include "lang/Texts.h"

Editor::Editor(Platform& platform) : platform_(platform) {}

void Editor::notify() {
    if (changed) {
        changed();
    }
}

MsgAnswer Editor::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                          const QString& title) {
    return platform_.messageBox(text, title, icon, buttons);
}

void Editor::toggle(int row, int index) {
    icon.toggle(row, index);
    notify();
}

void Editor::allBlack() {
    icon.allBlack();
    notify();
}

void Editor::setName(const QString& text) {
    if (NameLimit::exceeds(text)) {
        // Shown while the field still holds the long text, as the user typed it.
        name = text;
        notify();
        message(texts::nameTooLong, MsgIcon::Information);
        name = NameLimit::cut(text);
    } else {
        name = text;
    }
    iconname = name;
    notify();
}

void Editor::IconAnzeigen(const QString& code) {
    icon.IconEinfügen(code);  // a failure leaves label and `codezeile` as they were
    icon.codeLabel = code;
    icon.codezeile = code;
    notify();
}

void Editor::AllesLöschen() {
    icon.clear();
    lblCodezeilebezeichnung = QStringLiteral("Code");
    lblName = QStringLiteral("Name");
    if (sprache == 1 || sprache == 2) {
        setName(texts::resetName.pick(sprache));
        lblVorschau = texts::previewCaption.pick(sprache);
    }
    notify();
}

void Editor::undo() {
    if (altcode.isEmpty()) {
        return;
    }
    try {
        IconAnzeigen(altcode);
        icon.icongeaendert = false;
    } catch (const Failure& failure) {
        // An undo source that cannot be shown (a code line that came in unchecked) leaves
        // the rows before the bad pair loaded: the icon then differs from what was saved,
        // so the change flag stays as it was. No failure may end the program.
        message(texts::windowsFailure(failure.description, failure.number), MsgIcon::Critical);
    }
    setName(iconname);
    notify();
}

void Editor::deleteIcon() {
    if (!dateigeaendert && !icon.icongeaendert && !dateigeladen) {
        message(texts::nothingToDelete.pick(sprache), MsgIcon::Information);
        return;
    }
    QString question = texts::deleteQuestion.pick(sprache);
    if (dateigeladen) {
        question += QLatin1Char('\r') + texts::deleteListNote.pick(sprache);
    }
    if (message(question, MsgIcon::Stop, MsgButtons::YesNo) != MsgAnswer::Yes) {
        return;
    }
    altcode = icon.codezeile;
    AllesLöschen();
    if (dateigeladen) {
        dateigeaendert = true;
    }
    notify();
}

void Editor::sorry() {
    message(texts::notImplemented.pick(sprache), MsgIcon::Exclamation);
}
