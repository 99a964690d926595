// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/Causes.h"
#include "core/Failure.h"
#include "core/TextFile.h"

namespace {

// The descriptor of the plain file at `path`, opened for reading; throws as FileForReading.
int openPlainFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Looked at before the file is opened: opening a device may do what the device does on
    // opening.
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        throw readFailure(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw fileFailure(path, S_ISDIR(info.st_mode) ? Cause::IsAFolder : Cause::NotARegularFile);
    }
    // Opened without waiting, should a pipe have taken the file's place since, and looked at
    // again through the descriptor, which is what is read.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        throw readFailure(path, errno);
    }
    const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!plain) {
        ::close(fd);
        throw fileFailure(path, Cause::NotARegularFile);
    }
    // A plain file's reads never wait; some file systems refuse them while it stays set.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

FileForReading::FileForReading(const QString& path) : path_(path) {
    const int fd = openPlainFile(path);
    errno = 0;
    if (!QFile::open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int systemError = errno;
        ::close(fd);
        throw readFailure(path, systemError != 0 ? systemError : EIO);
    }
}

QString FileForReading::fileName() const {
    return path_;
}

namespace {

// The failure of a read of `device` that failed with `systemError` (0: none told).
Failure failedRead(const QIODevice& device, int systemError) {
    if (const auto* file = qobject_cast<const QFileDevice*>(&device)) {
        return readFailure(file->fileName(), systemError != 0 ? systemError : EIO);
    }
    // A device of the program's own may fail without the system: then in its own words.
    return systemError != 0 ? Failure::of(Failure::PathFileAccess, describeSystemError(systemError))
                            : Failure::of(Failure::PathFileAccess, device.errorString());
}

}  // namespace

qint64 readChecked(QIODevice& device, char* buffer, qint64 size) {
    errno = 0;
    const qint64 n = device.read(buffer, size);
    if (n < 0) {
        throw failedRead(device, errno);
    }
    return n;
}

QByteArray peekChecked(QFile& file, qint64 size) {
    errno = 0;
    QByteArray head = file.peek(size);
    const int systemError = errno;
    // A look gives no sign of a failed read but fewer bytes than the file holds.
    if (head.size() < std::min(size, file.size() - file.pos())) {
        throw failedRead(file, systemError);
    }
    return head;
}

QByteArray readAtMost(QIODevice& device, qint64 size) {
    QByteArray bytes(size, '\0');
    qint64 got = 0;
    while (got < size) {
        const qint64 n = readChecked(device, bytes.data() + got, size - got);
        if (n == 0) {
            break;
        }
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

std::optional<QByteArray> readWhole(QIODevice& device, qint64 max) {
    if (device.size() - device.pos() > max) {
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(device.size() - device.pos());
    char chunk[65536];
    while (const qint64 n = readChecked(device, chunk, sizeof chunk)) {
        bytes.append(chunk, n);
        if (bytes.size() > max) {  // grew while it was read
            return std::nullopt;
        }
    }
    return bytes;
}
