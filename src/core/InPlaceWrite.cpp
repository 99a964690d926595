// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/InPlaceWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "core/Failure.h"
#include "core/FileDigest.h"
#include "core/FileRead.h"
#include "core/FileReplacement.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

const QByteArray kHeader = QByteArrayLiteral("Zofograf in-place copy 1\n");
const QString kCopyPrefix = QStringLiteral("inplace-");
const QString kCopySuffix = QStringLiteral(".copy");

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// A failure with a text of the table after its description: %1 the description.
Failure extended(const Failure& failure, const Bilingual& text, const QString& arg2 = {}) {
    Failure out = failure;
    const Bilingual described =
        arg2.isEmpty() ? text.arg(failure.descriptions()) : text.arg(failure.descriptions(), arg2);
    out.descriptionDe = described.de;
    out.description = described.en;
    return out;
}

// Reads the whole open file from its start; the system's error number of a failure.
int readWhole(int fd, QByteArray& bytes, qint64 limit) {
    bytes.clear();
    char chunk[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return errno;
        }
        if (n == 0) {
            return 0;
        }
        bytes.append(chunk, n);
        at += n;
        if (bytes.size() > limit) {
            return EFBIG;
        }
    }
}

// Puts `bytes` in the open file: room made first where they are longer (so that a full disk
// stops the save before a byte changes), written over the old ones, synced and read back,
// and only then is the file cut to their length. The system's error number of a failure.
int overwrite(int fd, const QByteArray& bytes, qint64 oldSize) {
    if (bytes.size() > oldSize) {
        if (const int r = ::posix_fallocate(fd, 0, off_t(bytes.size())); r != 0) {
            return r;
        }
    }
    if (const int r = writeFromStart(fd, bytes)) {
        return r;
    }
    if (::fdatasync(fd) != 0) {
        return errno;
    }
    QByteArray back;
    back.reserve(bytes.size());
    if (const int r = readWhole(fd, back, MaxInPlaceBytes)) {
        return r;
    }
    if (digestOfBytes(back.left(bytes.size())) != digestOfBytes(bytes)) {
        return EIO;
    }
    if (back.size() != bytes.size()) {
        if (::ftruncate(fd, off_t(bytes.size())) != 0) {
            return errno;
        }
        if (::fdatasync(fd) != 0) {
            return errno;
        }
    }
    return 0;
}

// Opens a plain file for reading and writing without waiting on a pipe; -1 with errno.
int openPlainFile(const QString& path) {
    const int fd = ::open(encoded(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The user's state folder of the program, made (for the user alone) when missing.
void makeCopyFolder(const QString& folder) {
    makeFolders(QFileInfo(folder).absolutePath());
    if (::mkdir(encoded(folder).constData(), 0700) != 0 && errno != EEXIST) {
        throw writeFailure(folder, errno, true);
    }
}

void keepCopy(const QString& copyFile, const InPlaceCopy& copy) {
    FileReplacement file(copyFile, inPlaceCopyBytes(copy), AtLink::Replace, {}, 0600);
    file.commit();
}

// Not synced: a removal that a crash undoes leaves a copy whose file holds the new bytes,
// which the next start removes without a question.
void removeCopy(const QString& copyFile) {
    ::unlink(encoded(copyFile).constData());
}

}  // namespace

QString inPlaceCopyFile(const QString& copyFolder, const QString& target) {
    return copyFolder + QLatin1Char('/') + kCopyPrefix +
           QString::fromLatin1(digestOfBytes(encoded(target)).toHex().left(24)) + kCopySuffix;
}

QByteArray inPlaceCopyBytes(const InPlaceCopy& copy) {
    QByteArray bytes = kHeader;
    bytes += "target " + encoded(copy.target).toHex() + '\n';
    bytes += "old " + copy.oldDigest.toHex() + '\n';
    bytes += "new " + copy.newDigest.toHex() + '\n';
    bytes += "size " + QByteArray::number(copy.oldBytes.size()) + "\n\n";
    bytes += copy.oldBytes;
    return bytes;
}

std::optional<InPlaceCopy> parseInPlaceCopy(const QByteArray& bytes) {
    if (!bytes.startsWith(kHeader)) {
        return std::nullopt;
    }
    qsizetype at = kHeader.size();
    // The value of the next line "KEY VALUE"; nothing when the line is not that.
    const auto field = [&](const QByteArray& key) -> std::optional<QByteArray> {
        const qsizetype end = bytes.indexOf('\n', at);
        if (end < 0 || !bytes.sliced(at, end - at).startsWith(key + ' ')) {
            return std::nullopt;
        }
        QByteArray value = bytes.sliced(at + key.size() + 1, end - at - key.size() - 1);
        at = end + 1;
        return value;
    };
    const auto isHex = [](const QByteArray& value) {
        return std::all_of(value.begin(), value.end(),
                           [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    };
    const std::optional<QByteArray> target = field("target");
    const std::optional<QByteArray> oldDigest = field("old");
    const std::optional<QByteArray> newDigest = field("new");
    const std::optional<QByteArray> size = field("size");
    if (!target || !oldDigest || !newDigest || !size || target->isEmpty() ||
        target->size() % 2 != 0 || !isHex(*target) || oldDigest->size() != 64 ||
        !isHex(*oldDigest) || newDigest->size() != 64 || !isHex(*newDigest) || at >= bytes.size() ||
        bytes[at] != '\n') {
        return std::nullopt;
    }
    ++at;
    bool ok = false;
    const qint64 length = size->toLongLong(&ok);
    // Written by the program as plain digits: nothing else is read as a size.
    if (!ok || length != bytes.size() - at || QByteArray::number(length) != *size) {
        return std::nullopt;
    }
    // A path whose bytes the system's encoding does not decode names no file the program
    // could have written.
    const QByteArray targetBytes = QByteArray::fromHex(*target);
    if (encoded(QFile::decodeName(targetBytes)) != targetBytes) {
        return std::nullopt;
    }
    InPlaceCopy copy{QFile::decodeName(targetBytes), QByteArray::fromHex(*oldDigest),
                     QByteArray::fromHex(*newDigest), bytes.sliced(at)};
    if (!QFileInfo(copy.target).isAbsolute() || digestOfBytes(copy.oldBytes) != copy.oldDigest) {
        return std::nullopt;
    }
    return copy;
}

void writeInPlace(const QString& path, const QByteArray& bytes, const QString& copyFolder,
                  const QString& shownPath) {
    const int fd = openPlainFile(path);
    if (fd < 0) {
        throw writeFailure(shownPath, errno);
    }
    // Closed on every way out.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    InPlaceCopy copy;
    copy.target = QFileInfo(path).absoluteFilePath();
    if (const int r = readWhole(fd, copy.oldBytes, MaxInPlaceBytes)) {
        throw readFailure(shownPath, r);
    }
    copy.oldDigest = digestOfBytes(copy.oldBytes);
    copy.newDigest = digestOfBytes(bytes);

    const QString copyFile = inPlaceCopyFile(copyFolder, copy.target);
    try {
        makeCopyFolder(copyFolder);
        if (QFile::exists(copyFile)) {
            // A copy left by a save that was cut off, which the user has not yet been asked
            // about: it holds the only whole old bytes, and stays.
            FileForReading earlier(copyFile);
            const std::optional<InPlaceCopy> left =
                parseInPlaceCopy(readWhole(earlier, MaxInPlaceBytes + 4096).value_or(QByteArray()));
            if (left && left->oldDigest != copy.oldDigest && left->newDigest != copy.oldDigest) {
                const QString shown = QDir::toNativeSeparators(copyFile);
                throw Failure::of(Failure::PathFileAccess, texts::inPlaceEarlierCopy.arg(shown));
            }
        }
        keepCopy(copyFile, copy);
    } catch (const Failure& failure) {
        const QString folder = QDir::toNativeSeparators(copyFolder);
        const QString name = QFileInfo(shownPath).fileName();
        throw Failure::of(Failure::PathFileAccess,
                          texts::inPlaceCopyNotWritten.arg(name, folder, failure.descriptions()));
    }

    const int failed = overwrite(fd, bytes, copy.oldBytes.size());
    if (failed == 0) {
        removeCopy(copyFile);
        return;
    }
    const Failure cause = writeFailure(shownPath, failed);
    if (overwrite(fd, copy.oldBytes, bytes.size()) == 0) {
        removeCopy(copyFile);
        throw extended(cause, texts::inPlaceFileAsItWas);
    }
    throw extended(cause, texts::inPlaceFileNotRestored, QDir::toNativeSeparators(copyFile));
}

std::vector<InterruptedSave> interruptedSaves(const QString& copyFolder) {
    std::vector<InterruptedSave> found;
    const QStringList names =
        QDir(copyFolder)
            .entryList({kCopyPrefix + QLatin1Char('*') + kCopySuffix}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString copyFile = copyFolder + QLatin1Char('/') + name;
        std::optional<InPlaceCopy> copy;
        try {
            FileForReading file(copyFile);
            if (const std::optional<QByteArray> bytes = readWhole(file, MaxInPlaceBytes + 4096)) {
                copy = parseInPlaceCopy(*bytes);
            }
        } catch (const Failure&) {
        }
        if (!copy) {
            continue;
        }
        const std::optional<QByteArray> now = digestOfFile(copy->target);
        if (now && (*now == copy->oldDigest || *now == copy->newDigest)) {
            removeCopy(copyFile);
            continue;
        }
        found.push_back({copyFile, std::move(*copy)});
    }
    return found;
}

void restoreInterruptedSave(const InterruptedSave& save) {
    const QString& target = save.copy.target;
    const int fd = QFileInfo(target).isFile() ? openPlainFile(target) : -1;
    if (fd < 0) {
        // Gone or not writable in place: written anew where the folder lets it.
        FileReplacement file(target, save.copy.oldBytes);
        file.commit();
    } else {
        struct stat info {};
        ::fstat(fd, &info);
        const int failed = overwrite(fd, save.copy.oldBytes, info.st_size);
        ::close(fd);
        if (failed != 0) {
            throw writeFailure(target, failed, true);
        }
    }
    removeCopy(save.copyFile);
}

void dropInterruptedSave(const InterruptedSave& save) {
    removeCopy(save.copyFile);
}
