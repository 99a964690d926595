// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <algorithm>

// A 64 KiB tmpfs mounted on a new folder for as long as it lives (root only), so a test can
// fill a disk or make one read-only. `mounted()` is false when the mount did not work.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString& folder) : folder_(folder) {
        mounted_ =
            QDir().mkpath(folder) &&
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~SmallTmpfs() {
        if (mounted_) {
            QProcess::execute(QStringLiteral("umount"), {folder_});
        }
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    const QString& folder() const { return folder_; }

    // Makes the file system read-only; true when that worked.
    bool remountReadOnly() {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,ro"), folder_}) ==
               0;
    }

    // Fills every free block with a file of its own.
    void fill() { fillLeaving(0); }

    // Fills the free blocks but for `bytes` (a whole number of 4 KiB blocks).
    void fillLeaving(qint64 bytes) {
        QFile filler(folder_ + QStringLiteral("/filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return;
        }
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        if (bytes > 0) {
            filler.resize(std::max<qint64>(0, filler.size() / 4096 * 4096 - bytes));
        }
    }

private:
    QString folder_;
    bool mounted_ = false;
};
