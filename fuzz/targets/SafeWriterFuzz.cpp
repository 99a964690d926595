// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The safe writer: the bytes replace a plain file and read back the same, a new file is
// made, a folder or a pipe at the path is refused without being opened and stays as it
// was, and no temporary file is ever left beside the target.

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../FuzzSupport.h"
#include "core/Failure.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"

namespace {

struct Folder {
    QTemporaryDir dir;
    QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    QString folder = dir.filePath(QStringLiteral("folder.txt"));
    Folder() {
        mkfifo(QFile::encodeName(fifo).constData(), 0600);
        QDir().mkdir(folder);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Folder folder;
    const fuzz::Split input = fuzz::split(data, size);
    const int target =
        input.steering.isEmpty() ? 0 : static_cast<unsigned char>(input.steering[0]) % 4;
    const QString path = target == 0   ? folder.dir.filePath(QStringLiteral("list.txt"))
                         : target == 1 ? folder.dir.filePath(QStringLiteral("new.txt"))
                         : target == 2 ? folder.fifo
                                       : folder.folder;
    try {
        writeFileSafely(path, input.text);
        fuzz::check(target < 2, "a pipe or a folder was written");
        fuzz::check(fuzz::contents(path) == input.text, "the file does not read back as written");
    } catch (const Failure& failure) {
        fuzz::check(target >= 2, "a plain file was not written");
        const QString reason =
            target == 2 ? QStringLiteral("Not a regular file") : QStringLiteral("Is a folder");
        fuzz::check(
            failure.number == Failure::PathFileAccess && failure.describedIn(2).startsWith(reason),
            "refused with another failure");
    }
    if (target == 1) {
        QFile::remove(path);
    }
    fuzz::check(!QFileInfo(folder.fifo).isFile() && QFileInfo(folder.folder).isDir(),
                "the pipe or the folder was replaced");
    const QStringList files =
        QDir(folder.dir.path())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : files) {
        fuzz::check(name == QStringLiteral("list.txt") || name == QStringLiteral("pipe.txt"),
                    "a temporary file was left");
    }
    return 0;
}
