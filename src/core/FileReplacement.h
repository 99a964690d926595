// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A file replaced by a new one beside it, which takes its place only when every byte is
// written and on the disk, so that at every moment the old file or the complete
// new one stands at its name. The new file has a hidden name with the program's mark
// (".NAME.zofograf-XXXXXX"), which no user gives a file; one left behind by a killed save is
// removed by the next save of that file.

// What a link at the path does: followed to the file it names (the user's document), or
// replaced by the new file (a backup, which is never written through a link).
enum class AtLink { Follow, Replace };

// A new file beside `path`, holding `bytes`, written and synced, that takes the file's place
// on commit() and is removed when it is dropped without one.
class FileReplacement {
public:
    // Makes, writes and syncs the new file, with the mode (and, where the user may, the
    // owner and group) of `modeOf`, by default of the file it replaces; a new name gets the
    // user's usual mode, or `newMode` where one is given. Throws Failure (path/file access)
    // with the cause, also for an existing file that the user may not write. With
    // `refusedBy`, a folder that refuses the new file for want of the right to write it sets
    // it to the system's error number instead of throwing, and valid() is then false.
    FileReplacement(const QString& path, const QByteArray& bytes, AtLink atLink = AtLink::Follow,
                    const QString& modeOf = {}, std::optional<unsigned> newMode = {},
                    int* refusedBy = nullptr);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool valid() const { return !temporary_.isEmpty(); }
    // The file that the new one replaces: the path, or with AtLink::Follow the end of its
    // links.
    const QString& target() const { return target_; }
    // Puts the new file in the file's place and syncs the folder. Throws Failure.
    void commit();

private:
    QString path_;
    QString target_;
    QString temporary_;
};

// Writes every byte into the open file from its start: the system's error number of a
// failure, 0 when all went out.
int writeFromStart(int fd, const QByteArray& bytes);
