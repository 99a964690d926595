#include "commands/UserFolders.h"

#include <QFileInfo>

#include "commands/Platform.h"
#include "core/LanguageFile.h"
#include "core/TextFile.h"

QString proposalFolder(Platform& platform) {
    return platform.programDirectoryWritable() ? platform.programDirectory()
                                               : platform.homeDirectory();
}

QString languageFileToRead(Platform& platform) {
    const QString besideProgram = languageFilePath(platform.programDirectory());
    if (platform.programDirectoryWritable()) {
        return besideProgram;
    }
    const QString own = languageFilePath(platform.configDirectory());
    // A file there counts also when it cannot be read: it is the user's own.
    return QFileInfo::exists(own) ? own : besideProgram;
}

QString languageFileToWrite(Platform& platform) {
    return languageFilePath(platform.programDirectoryWritable() ? platform.programDirectory()
                                                                : platform.configDirectory());
}

bool languageFolderWritable(Platform& platform, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    if (path == languageFilePath(platform.programDirectory()) &&
        !platform.programDirectoryWritable()) {
        return false;
    }
    // Asks the system for this user's right, so a read-only mount counts as well.
    return QFileInfo(folder).isDir() && QFileInfo(folder).isWritable();
}

void writeLanguageFileFor(Platform& platform, int sprache) {
    if (platform.programDirectoryWritable()) {
        writeLanguageFile(languageFilePath(platform.programDirectory()), sprache);
        return;
    }
    const QString folder = platform.configDirectory();
    makeFolders(folder);  // a folder that cannot be made is named with its cause
    writeLanguageFile(languageFilePath(folder), sprache);
}
