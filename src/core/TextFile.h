// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/Causes.h"
#include "core/Failure.h"
#include "core/Texts.h"

class QFile;
class QSaveFile;

// Plain files as the editor reads and writes them: 8-bit, with CR LF line ends, every read
// and write checked and a failure reported as a Failure.

// The failures of a file as the readers and writers report them: 53 for a file that does not
// exist, 75 for every other cause. The description gives the cause in both languages and
// where it lies: the file without its folder; the whole path where a link or a name on the way
// may be the cause; the folder itself where the folder is missing or is none. `fullPath` names
// the whole path in every case, for a file whose place the user does not choose.
Failure fileFailure(const QString& path, Cause cause, bool fullPath = false);
Failure fileFailure(const QString& path, const Bilingual& reason, bool fullPath = false);
// The same after a system call on the file failed with `systemError` (errno, taken right
// after the call), made precise where the number alone misleads: a name that exists on disk
// but could not be decoded, and, for a write, a folder that does not exist.
Failure readFailure(const QString& path, int systemError, bool fullPath = false);
Failure writeFailure(const QString& path, int systemError, bool fullPath = false);

// What other than a plain file stands at the path, the target of a link included: a folder,
// or a pipe or a device. Such a path is never opened for writing: opening a pipe waits for a
// reader, and a device or a folder is nothing the editor's files go to. Nothing for a plain
// file and for a path where nothing is.
std::optional<Cause> otherThanFileAt(const QString& path);

// Makes the folder and every missing folder above it. Throws Failure 75 naming the folder and
// the cause when one of them cannot be made.
void makeFolders(const QString& folder);

// Opens the save file, writes the bytes and commits them, checking every step (commit()
// alone can report success after a short write). Returns the system's error number of the
// first failure, with the temporary file dropped and the old file as it was; nothing on
// success. A write cut short without a reason is one onto a full disk (ENOSPC).
std::optional<int> writeAndCommit(QSaveFile& file, const QByteArray& bytes);
