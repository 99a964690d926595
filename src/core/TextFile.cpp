// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextFile.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace {

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The description of a reason with the place it concerns in parentheses.
Bilingual at(const Bilingual& reason, const QString& place) {
    const QString pattern = QStringLiteral("%1 (%2)");
    return Bilingual{pattern, pattern}.arg(reason, place);
}

// Where a cause lies, as the description names it.
QString placeOf(const QString& path, Cause cause, bool fullPath) {
    switch (cause) {
        case Cause::FolderMissing:
        case Cause::NotAFolder:
            return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        case Cause::LinkLoop:
        case Cause::NameNotDecodable:
            return nativePath(path);
        default:
            return fullPath ? nativePath(path) : QFileInfo(path).fileName();
    }
}

bool isFolder(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether the folder `folder` holds an entry that the system's encoding cannot decode and
// that reads as `name` once decoded (its bad bytes as replacement characters).
bool holdsUndecodableEntry(const QString& folder, const QString& name) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        return false;
    }
    const QByteArray asWritten = QFile::encodeName(name);
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray raw(entry->d_name);
        if (raw != asWritten && QFile::decodeName(raw) == name) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Whether a part of the path is the decoded name of an entry on disk whose own name is not
// valid in the system's encoding: the path as given then names nothing. Only the first part
// that holds a replacement character is looked up; the folder above it must exist.
bool namesUndecodableEntry(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter)) {
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const qsizetype bad = absolute.indexOf(QChar::ReplacementCharacter);
    const qsizetype partStart = absolute.lastIndexOf(QLatin1Char('/'), bad) + 1;
    qsizetype partEnd = absolute.indexOf(QLatin1Char('/'), bad);
    if (partEnd < 0) {
        partEnd = absolute.size();
    }
    const QString folder = partStart <= 1 ? QStringLiteral("/") : absolute.left(partStart - 1);
    return holdsUndecodableEntry(folder, absolute.mid(partStart, partEnd - partStart));
}

// The cause of a failed call on the file at `path`, from the system's error number and, where
// it misleads, from a look at the disk: a write into a folder that is gone fails for the
// folder, whatever number the call left.
Cause causeAt(const QString& path, int systemError, bool writing) {
    if ((systemError == ENOENT || systemError == ENOTDIR) && namesUndecodableEntry(path)) {
        return Cause::NameNotDecodable;
    }
    if (writing && !isFolder(QFileInfo(path).absolutePath())) {
        return systemError == ENOTDIR ? Cause::NotAFolder : Cause::FolderMissing;
    }
    return causeOfSystemError(systemError);
}

Failure systemFailure(const QString& path, int systemError, bool writing, bool fullPath) {
    const Cause cause = causeAt(path, systemError, writing);
    if (cause == Cause::Unexpected) {
        // A number the table does not know: the system's own words.
        return fileFailure(path, describeSystemError(systemError), fullPath);
    }
    return fileFailure(path, cause, fullPath);
}

}  // namespace

Failure fileFailure(const QString& path, Cause cause, bool fullPath) {
    const int number = cause == Cause::NotFound ? Failure::FileNotFound : Failure::PathFileAccess;
    return Failure::of(number, at(describe(cause), placeOf(path, cause, fullPath)));
}

Failure fileFailure(const QString& path, const Bilingual& reason, bool fullPath) {
    return Failure::of(Failure::PathFileAccess,
                       at(reason, fullPath ? nativePath(path) : QFileInfo(path).fileName()));
}

Failure readFailure(const QString& path, int systemError, bool fullPath) {
    return systemFailure(path, systemError, false, fullPath);
}

Failure writeFailure(const QString& path, int systemError, bool fullPath) {
    return systemFailure(path, systemError, true, fullPath);
}

std::optional<Cause> otherThanFileAt(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return S_ISDIR(info.st_mode) ? Cause::IsAFolder : Cause::NotARegularFile;
}

void makeFolders(const QString& folder) {
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const auto cannot = [&absolute](int systemError) {
        const Bilingual reason = describeSystemError(systemError);
        const Bilingual what =
            at(describe(Cause::FolderCannotBeMade), QDir::toNativeSeparators(absolute));
        return Failure::of(Failure::PathFileAccess,
                           Bilingual{what.de + QStringLiteral(": ") + reason.de,
                                     what.en + QStringLiteral(": ") + reason.en});
    };
    // From the top down: each folder that is missing is made, and the first one that cannot
    // be made ends it with the system's reason.
    for (qsizetype end = absolute.indexOf(QLatin1Char('/'), 1);;
         end = absolute.indexOf(QLatin1Char('/'), end + 1)) {
        const QString part = end < 0 ? absolute : absolute.left(end);
        const QByteArray name = QFile::encodeName(part);
        struct stat info {};
        if (::stat(name.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode)) {
                throw cannot(ENOTDIR);
            }
        } else if (errno != ENOENT) {
            throw cannot(errno);
        } else if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST) {
            throw cannot(errno);
        }
        if (end < 0) {
            return;
        }
    }
}

namespace {

// Writes and flushes the bytes; the system's number of the failure (errno) when a write
// was cut short, 0 when it reported none, nothing when every byte went out.
std::optional<int> writeAll(QSaveFile& file, const QByteArray& bytes) {
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        return errno;
    }
    errno = 0;
    if (!file.flush()) {
        return errno;
    }
    if (file.error() != QFileDevice::NoError) {
        return 0;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> writeAndCommit(QSaveFile& file, const QByteArray& bytes) {
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        return errno != 0 ? errno : EIO;
    }
    if (const std::optional<int> systemError = writeAll(file, bytes)) {
        file.cancelWriting();
        file.commit();
        // After a write that the disk cut short, the system names no reason: the disk is
        // full.
        return *systemError != 0 ? *systemError : ENOSPC;
    }
    errno = 0;
    if (!file.commit()) {
        return errno != 0 ? errno : EIO;
    }
    return std::nullopt;
}
