// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the user's folders, in a fresh temporary folder for every input: the
// steering bytes say whether the program's folder may be written, what stands beside the
// program and in the configuration folder (nothing, a language file, a folder, a pipe; the
// configuration folder missing, empty, or a file), the folder names, the answer of the
// language window and a later switch; the text is one of the language files. The start-up
// and the switch then never write beside a program whose folder may not be written, never
// make the configuration folder beside one that may, read the file that the README names
// (beside a writable program; else the configuration folder's, and the one beside the
// program only while there is none), take the language from a file they can read and ask
// otherwise, leave the language written where it belongs or say why, leave no temporary
// file, and propose the program's folder or the home folder.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../FuzzSupport.h"
#include "commands/Editor.h"
#include "commands/LanguageCommands.h"
#include "commands/UserFolders.h"
#include "core/LanguageFile.h"
#include "support/FakePlatform.h"
#include "support/Files.h"

namespace {

enum class Stands { Nothing, File, Folder, Pipe };

// What stands at a path, and the bytes of a file.
struct Seen {
    Stands stands;
    QByteArray bytes;
    bool operator==(const Seen&) const = default;
};

Seen seen(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return {Stands::Nothing, {}};
    }
    if (info.isDir()) {
        return {Stands::Folder, {}};
    }
    if (!info.isFile()) {
        return {Stands::Pipe, {}};
    }
    return {Stands::File, fileBytes(path)};
}

void put(const QString& path, Stands stands, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (stands) {
        case Stands::Nothing:
            break;
        case Stands::File:
            fuzz::check(writeBytes(path, bytes), "a file could not be put in the folder");
            break;
        case Stands::Folder:
            QDir().mkdir(path);
            break;
        case Stands::Pipe:
            mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
    }
}

// The language files of the test, and the language each one holds (-1: not known here).
struct LanguageCase {
    QByteArray bytes;
    int language;
};
const LanguageCase cases[] = {{" 1\r\n", 1}, {" 2\r\n", 2},      {" 0\r\n", 0},  {"", 0},
                              {"2", 2},      {"Sprache\r\n", 0}, {" 2\n 1\r", 2}};

const char* const programFolders[] = {"prog", "Prögrämm folder", "usr/bin", "prog/"};
const char* const configFolders[] = {"home/.config/Zofograf", "home/.config/Zo fo",
                                     "home/.config/Zofograf/"};

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

unsigned char at(const QByteArray& bytes, qsizetype k) {
    return k < bytes.size() ? static_cast<unsigned char>(bytes[k]) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    const unsigned char s0 = at(input.steering, 0);
    const unsigned char s1 = at(input.steering, 1);
    const unsigned char s2 = at(input.steering, 2);
    const bool writable = s0 & 1;
    const auto besideStands = static_cast<Stands>((s0 >> 1) & 3);
    const int configState = (s0 >> 3) % 6;   // 0 missing, 1 empty, 2 to 4 lang.sel, 5 a file
    const int choice = ((s0 >> 6) & 3) % 3;  // the answer of the language window
    const int afterwards = s1 % 3;           // 1: switch to German, 2: to English
    // The text is one of the two files; the other is taken from the cases.
    const bool textBeside = s1 & 4;
    const LanguageCase& besideCase = cases[(s1 >> 3) % std::size(cases)];
    const LanguageCase& configCase = cases[s2 % std::size(cases)];
    const LanguageCase besideFile =
        textBeside ? LanguageCase{input.text, -1} : LanguageCase{besideCase};
    const LanguageCase configFile =
        textBeside ? LanguageCase{configCase} : LanguageCase{input.text, -1};

    QTemporaryDir root;
    FakePlatform platform;
    platform.directory = root.filePath(QString::fromUtf8(programFolders[(s2 >> 3) % 4]));
    platform.config = root.filePath(QString::fromLatin1(configFolders[(s2 >> 5) % 3]));
    platform.home = root.filePath(QStringLiteral("home"));
    platform.directoryWritable = writable;
    platform.languageChoice = choice;
    const QString beside = QDir::cleanPath(platform.directory + QStringLiteral("/lang.sel"));
    const QString own = QDir::cleanPath(platform.config + QStringLiteral("/lang.sel"));
    QDir().mkpath(platform.directory);
    QDir().mkpath(platform.home);
    put(beside, besideStands, besideFile.bytes);
    if (configState == 5) {
        put(QDir::cleanPath(platform.config), Stands::File, "no folder");
    } else if (configState >= 1) {
        QDir().mkpath(platform.config);
        put(own, static_cast<Stands>(configState - 1), configFile.bytes);
    }
    const Seen besideBefore = seen(beside);
    const Seen ownBefore = seen(own);
    const Seen configBefore = seen(QDir::cleanPath(platform.config));
    const QStringList programNames = namesIn(platform.directory);

    // The file to read, as the README says.
    const bool ownThere = ownBefore.stands != Stands::Nothing;
    const QString toRead = writable || !ownThere ? beside : own;
    const LanguageCase& readCase = toRead == beside ? besideFile : configFile;
    const Stands readStands = toRead == beside ? besideBefore.stands : ownBefore.stands;
    fuzz::check(QDir::cleanPath(languageFileToRead(platform)) == toRead,
                "another language file is read");
    fuzz::check(proposalFolder(platform) == (writable ? platform.directory : platform.home),
                "the save dialogs start elsewhere");

    Editor editor(platform);
    startUp(editor);
    if (readStands == Stands::File) {
        fuzz::check(platform.languageWindowShown == 0, "asked although the file could be read");
        fuzz::check(readCase.language < 0 || editor.sprache == readCase.language,
                    "the language is not the file's");
    } else {
        fuzz::check(platform.languageWindowShown == 1 && editor.sprache == choice,
                    "not asked although no file could be read");
    }
    const QString toWrite = writable ? beside : own;
    const auto checkWritten = [&](std::size_t boxesBefore, const char* what) {
        const bool written = seen(toWrite) == Seen{Stands::File, languageFileBytes(editor.sprache)};
        fuzz::check(written || platform.boxes.size() == boxesBefore + 1, what);
        fuzz::check(platform.boxes.size() <= boxesBefore + 1, "more than one word");
    };
    if (editor.sprache == 1 || editor.sprache == 2) {
        checkWritten(0, "the start-up neither wrote the language nor said why");
    } else {
        fuzz::check(platform.boxes.empty(), "the start-up said something");
    }
    if (afterwards != 0) {
        const std::size_t boxes = platform.boxes.size();
        if (afterwards == 1) {
            switchToGerman(editor);
        } else {
            switchToEnglish(editor);
        }
        fuzz::check(editor.sprache == afterwards, "the switch did not switch");
        checkWritten(boxes, "the switch neither wrote the language nor said why");
    }

    if (!writable) {
        fuzz::check(seen(beside) == besideBefore, "written beside a program that may not be");
        fuzz::check(namesIn(platform.directory) == programNames,
                    "a file made beside a program that may not be written");
    } else {
        fuzz::check(
            seen(own) == ownBefore && seen(QDir::cleanPath(platform.config)) == configBefore,
            "the configuration folder touched beside a writable program");
    }
    for (const QString& name : namesIn(platform.config)) {
        fuzz::check(name == QStringLiteral("lang.sel"), "a temporary file left");
    }
    for (const QString& name : namesIn(platform.directory)) {
        fuzz::check(programNames.contains(name) || name == QStringLiteral("lang.sel"),
                    "a temporary file left beside the program");
    }
    return 0;
}
