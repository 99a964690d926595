// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>

#include "core/Failure.h"
#include "core/TextFile.h"

namespace {

// The mark of the program's temporary files, after a dot and the file's name.
const QByteArray kMark = QByteArrayLiteral(".zofograf-");
// The part of the file's name that a temporary file's name repeats: short enough that the
// whole stays within the system's limit of 255 bytes for a name.
constexpr qsizetype kNameBytesKept = 200;

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

// The file a path ends at once its links are followed, as far as they go (a link to
// nothing ends at the name it names).
QString endOfLinks(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth) {
        info.setFile(info.symLinkTarget());
    }
    return info.filePath();
}

// The prefix of the temporary files of the file named `name`: ".NAME.zofograf-".
QByteArray temporaryPrefix(const QString& name) {
    return '.' + encoded(name).left(kNameBytesKept) + kMark;
}

// Removes the program's temporary files of `name` in `folder` that the user owns: what a
// save that was killed before its rename left behind. Others are left alone.
void removeLeftovers(const QString& folder, const QString& name) {
    DIR* dir = ::opendir(encoded(folder).constData());
    if (!dir) {
        return;
    }
    const QByteArray prefix = temporaryPrefix(name);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray entryName(entry->d_name);
        if (!entryName.startsWith(prefix) || entryName.size() != prefix.size() + 6) {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid()) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// The mode a new file gets from the user's umask.
unsigned usualMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666U & ~mask;
}

// Syncs the folder, so that a rename in it outlives a crash. A folder that cannot be synced
// (some filesystems refuse) leaves the rename as the system keeps it.
void syncFolder(const QString& folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

FileReplacement::FileReplacement(const QString& path, const QByteArray& bytes, AtLink atLink,
                                 const QString& modeOf, std::optional<unsigned> newMode,
                                 int* refusedBy)
    : path_(path), target_(atLink == AtLink::Follow ? endOfLinks(path) : path) {
    const QByteArray target = encoded(target_);
    struct stat old {};
    const bool exists = ::lstat(target.constData(), &old) == 0 && !S_ISLNK(old.st_mode);
    if (exists && ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        // A file the user may not write is not replaced, although its folder would let it.
        throw writeFailure(path_, errno);
    }
    struct stat source {};
    const bool hasSource = modeOf.isEmpty() ? exists && (source = old, true)
                                            : ::stat(encoded(modeOf).constData(), &source) == 0;

    const QFileInfo info(target_);
    const QString folder = info.absolutePath();
    removeLeftovers(folder, info.fileName());
    QByteArray name = encoded(folder) + '/' + temporaryPrefix(info.fileName()) + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int systemError = errno;
        if (refusedBy && (systemError == EACCES || systemError == EPERM)) {
            *refusedBy = systemError;
            return;
        }
        throw writeFailure(path_, systemError);
    }
    temporary_ = QFile::decodeName(name);

    int failed = writeFromStart(fd, bytes);
    if (failed == 0) {
        const unsigned mode =
            hasSource ? unsigned(source.st_mode & 07777) : newMode.value_or(usualMode());
        if (::fchmod(fd, mode) != 0) {
            failed = errno;
        } else if (hasSource && (source.st_uid != ::geteuid() || source.st_gid != ::getegid())) {
            // Where the user may (root, or a group of the user's): the owner and group of the
            // file it copies; otherwise the user's own, as any new file.
            if (::fchown(fd, source.st_uid, source.st_gid) != 0 &&
                ::fchown(fd, uid_t(-1), source.st_gid) != 0) {
                // Neither: the user's own, as any file the user makes.
            }
        }
    }
    // The bytes on the disk before the new file takes the old one's place: a sync that fails
    // is a save that failed.
    if (failed == 0 && ::fdatasync(fd) != 0) {
        failed = errno;
    }
    if (::close(fd) != 0 && failed == 0) {
        failed = errno;
    }
    if (failed != 0) {
        ::unlink(name.constData());
        temporary_.clear();
        throw writeFailure(path_, failed);
    }
}

FileReplacement::~FileReplacement() {
    if (!temporary_.isEmpty()) {
        ::unlink(encoded(temporary_).constData());
    }
}

void FileReplacement::commit() {
    if (::rename(encoded(temporary_).constData(), encoded(target_).constData()) != 0) {
        throw writeFailure(path_, errno);
    }
    temporary_.clear();
    syncFolder(QFileInfo(target_).absolutePath());
}

int writeFromStart(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A write cut short without a reason is one onto a full disk.
            return errno != 0 ? errno : ENOSPC;
        }
        done += n;
    }
    return 0;
}
