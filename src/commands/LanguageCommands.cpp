// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/LanguageCommands.h"

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/InterruptedSaves.h"
#include "commands/Report.h"
#include "commands/SysInfo.h"
#include "commands/UserFolders.h"
#include "core/Failure.h"
#include "core/LanguageFile.h"
#include "core/Registry.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

// Applies a language; with writeFile, also writes it to the language file.
void switchLanguage(Editor& editor, int language, bool writeFile);

}  // namespace

void startUp(Editor& editor) {
    editor.icon.codezeile = Icon::EmptyCode;
    editor.dateigeladen = false;
    editor.dateigeaendert = false;
    editor.icon.icongeaendert = false;
    editor.englishChecked = false;
    editor.sprache = 1;

    // Nothing about the language file is reported here: a file that cannot be read leads to
    // the language window, one that cannot be written is simply not written. The switch
    // below reports its own failure to write.
    const QString path = languageFileToRead(editor.platform());
    std::optional<QByteArray> content;
    std::optional<QByteArray> line;
    try {
        content = readLanguageFileStart(path);
        line = firstLine(*content);
    } catch (const Failure&) {
    }
    if (line) {
        // Only the number at the start of the first line counts.
        if (const std::optional<int> number = languageNumberOf(*line)) {
            editor.sprache = *number;
        }
    } else {
        editor.sprache = editor.platform().showLanguageWindow();
        try {
            writeLanguageFileFor(editor.platform(), editor.sprache);
        } catch (const Failure&) {
        }
    }

    if (editor.sprache == 1 || editor.sprache == 2) {
        // The switch writes the file again, unless the file just read is the one it would
        // write, already holds exactly the language's bytes, and lies in a folder that can be
        // written (where a write could not fail for want of a new file). In every other case
        // it writes, and reports a file that cannot be written.
        Platform& platform = editor.platform();
        const bool fileHoldsIt = content && *content == languageFileBytes(editor.sprache) &&
                                 path == languageFileToWrite(platform) &&
                                 languageFolderWritable(platform, path);
        switchLanguage(editor, editor.sprache, !fileHoldsIt);
    }
    // Asked in the language just chosen, before the window shows a file.
    offerInterruptedSaves(editor);
}

namespace {

void switchLanguage(Editor& editor, int language, bool writeFile) {
    editor.sprache = language;
    editor.deutschChecked = language == 1;
    editor.englishChecked = language == 2;
    for (const texts::ControlText& entry : texts::switchedTexts()) {
        QHash<Control, QString>& target =
            entry.kind == texts::TextKind::Caption ? editor.captions : editor.toolTips;
        target.insert(entry.control, entry.text.pick(language));
    }
    // Replaces whatever the field held; the icon's name follows the field.
    setName(editor, texts::defaultName.pick(language));
    editor.lblVorschau = texts::previewCaption.pick(language);
    // Qt's own buttons and dialogs follow, also the error box below.
    editor.platform().setToolkitLanguage(language);
    if (!writeFile) {
        return;
    }
    try {
        writeLanguageFileFor(editor.platform(), language);
    } catch (const Failure& failure) {
        // The language stays on for this run; the file keeps what it held.
        reportFailure(editor, failure, FailureWording::LanguageFile);
    }
}

}  // namespace

void switchToGerman(Editor& editor) {
    switchLanguage(editor, 1, true);
}

void switchToEnglish(Editor& editor) {
    switchLanguage(editor, 2, true);
}

void about(Editor& editor) {
    Platform& platform = editor.platform();
    platform.showAbout(editor.sprache, [&platform] {
        PathSysInfoRegistry registry;
        StartSysInfo(registry, platform);
    });
}
