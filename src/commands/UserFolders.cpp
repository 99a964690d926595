// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/UserFolders.h"

#include <QFileInfo>

#include "commands/Platform.h"
#include "core/LanguageFile.h"
#include "core/TextFile.h"

namespace {

// Only a program folder that the user may write and that no install put in place (a build
// folder, a portable copy) keeps the program's files beside the program. An installed
// program never writes there, not even when root runs it from /usr/bin.
bool besideTheProgram(Platform& platform) {
    return !platform.programInstalled() && platform.programDirectoryWritable();
}

}  // namespace

QString proposalFolder(Platform& platform) {
    return besideTheProgram(platform) ? platform.programDirectory() : platform.homeDirectory();
}

QString languageFileToRead(Platform& platform) {
    const QString besideProgram = languageFilePath(platform.programDirectory());
    if (besideTheProgram(platform)) {
        return besideProgram;
    }
    const QString own = languageFilePath(platform.configDirectory());
    // A file there counts also when it cannot be read: it is the user's own. An installed
    // program reads no file beside itself at all: one left there by an older copy would hand
    // its answer to every new user.
    return QFileInfo::exists(own) || platform.programInstalled() ? own : besideProgram;
}

QString languageFileToWrite(Platform& platform) {
    return languageFilePath(besideTheProgram(platform) ? platform.programDirectory()
                                                       : platform.configDirectory());
}

bool languageFolderWritable(Platform& platform, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (path == languageFilePath(platform.programDirectory()) && !besideTheProgram(platform)) {
        return false;
    }
    // Asks the system for this user's right, so a read-only mount counts as well.
    return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
}

void writeLanguageFileFor(Platform& platform, int sprache) {
    if (besideTheProgram(platform)) {
        writeLanguageFile(languageFilePath(platform.programDirectory()), sprache);
        return;
    }
    const QString folder = platform.configDirectory();
    makeFolders(folder);  // a folder that cannot be made is named with its cause
    writeLanguageFile(languageFilePath(folder), sprache);
}

InPlace inPlaceSaves(Platform& platform) {
    return InPlace::keepingCopyIn(platform.stateDirectory());
}
