#include <QFile>

#include "editor/Editor.h"
#include "editor/Failure.h"
#include "lang/LanguageFile.h"
#include "lang/Texts.h"

namespace {

// Writes the language file beside the program; throws Failure when it cannot.
void writeLanguageFile(Platform& platform, int sprache) {
    writeLanguageFile(languageFilePath(platform.programDirectory()), sprache);
}

}  // namespace

void Editor::startUp() {
    icon.codezeile = Icon::EmptyCode;
    dateigeladen = false;
    dateigeaendert = false;
    icon.icongeaendert = false;
    englishChecked = false;
    sprache = 1;

    // Nothing about the language file is reported here: a file that cannot be read leads to
    // the language window, one that cannot be written is simply not written. The switch
    // below reports its own failure to write.
    QFile file(languageFilePath(platform().programDirectory()));
    if (file.open(QIODevice::ReadOnly)) {
        // Only the number at the start of the first line counts, so a stray large file is
        // not read whole. An unreadable line reads as an empty one.
        QByteArray content = file.read(64 * 1024);
        file.close();
        if (const std::optional<int> number = languageNumberOf(firstLine(content))) {
            sprache = *number;
        }
    } else {
        sprache = platform().showLanguageWindow();
        try {
            writeLanguageFile(platform(), sprache);
        } catch (const Failure&) {
        }
    }

    if (sprache == 1) {
        switchToGerman();
    } else if (sprache == 2) {
        switchToEnglish();
    }
    notify();
}

namespace {

void switchLanguage(Editor& editor, int language) {
    editor.sprache = language;
    editor.deutschChecked = language == 1;
    editor.englishChecked = language == 2;
    for (const texts::ControlText& entry : texts::switchedTexts()) {
        QHash<QString, QString>& target =
            entry.kind == texts::TextKind::Caption ? editor.captions : editor.toolTips;
        target.insert(entry.objectName, entry.text.pick(language));
    }
    // Replaces whatever the field held; the icon's name follows the field.
    editor.setName(texts::defaultName.pick(language));
    editor.lblVorschau = texts::previewCaption.pick(language);
    // Qt's own buttons and dialogs follow, also the error box below.
    editor.platform().setToolkitLanguage(language);
    try {
        writeLanguageFile(editor.platform(), language);
    } catch (const Failure& failure) {
        // The language stays on for this run; the file keeps what it held.
        editor.message(texts::languageFileFailure(failure.description, failure.number),
                       MsgIcon::Critical);
    }
}

}  // namespace

void Editor::switchToGerman() {
    switchLanguage(*this, 1);
    notify();
}

void Editor::switchToEnglish() {
    switchLanguage(*this, 2);
    notify();
}

void Editor::about() {
    platform().showAbout(sprache);
}
