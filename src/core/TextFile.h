#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Failure.h"
#include "core/Texts.h"

class QFile;
class QSaveFile;

// Plain files as the editor reads and writes them: 8-bit, with CR LF line ends, every read
// and write checked and a failure reported as a Failure.

// The failures of a file as the readers and writers report them, naming the file without
// its folder: 53 for a file that does not exist, 75 with the system's reason otherwise, or
// with a reason of the program's own in both languages.
Failure fileNotFound(const QString& path);
Failure fileAccessFailure(const QString& path, const QString& reason);
Failure fileAccessFailure(const QString& path, const Bilingual& reason);

// Whether something other than a plain file (a folder, a pipe, a device) stands at the
// path, the target of a link included. Such a path is never opened for writing: opening a
// pipe waits for a reader, and a device or a folder is nothing the editor's files go to.
bool existsAsOtherThanFile(const QString& path);

// Reads at most `size` bytes of an open device into `buffer`: the number read, 0 at its end.
// Throws Failure (path/file access) with the device's description when the read fails.
qint64 readChecked(QIODevice& device, char* buffer, qint64 size);

// Opens a file for reading. Only plain files count: a pipe or a device (/dev/zero) could
// block or never end. Throws Failure 53 when the file does not exist, 75 "Not a regular
// file" for a folder, pipe or device, 75 with the system's reason when it cannot be opened.
void openForReading(QFile& file);

// Opens the save file, writes the bytes and commits them, checking every step (commit()
// alone can report success after a short write). Returns the system's description of the
// first failure, with the temporary file dropped and the old file as it was; nothing on
// success. A write cut short on a full disk is described as one that could not write a
// single byte: "No space left on device".
std::optional<QString> writeAndCommit(QSaveFile& file, const QByteArray& bytes);

// Replaces the file with the bytes, or leaves it as it was: the bytes go to a temporary
// file beside it, which takes the file's place only when every byte is written and flushed.
// Throws Failure (path/file access) with the system's description on any failure, and
// "Not a regular file" when a folder, pipe or device stands at the path.
void writeFileSafely(const QString& path, const QByteArray& bytes);
