// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// Writing a file in place, where its folder refuses a new file beside it, without a moment
// at which neither the old bytes nor the complete new ones can be had: the old bytes are
// first kept, synced, in a copy in the user's state folder with the digests of the old and
// the new bytes; the file is never cut before the new bytes are all in it; and the copy is
// removed only once the new bytes are read back whole. A save that is killed on the way
// leaves the copy, which the next start offers back.

// The largest file written in place, far beyond any list or icon file.
inline constexpr qint64 MaxInPlaceBytes = 64 * 1024 * 1024;

// Writes `bytes` over the plain file at `path` in place. On a failure the old bytes are
// written back and the Failure (path/file access, naming `shownPath`) says that the file is
// as it was, or, where even that failed, where its copy is kept. Refused with nothing
// changed where the copy cannot be written in `copyFolder`.
void writeInPlace(const QString& path, const QByteArray& bytes, const QString& copyFolder,
                  const QString& shownPath);

// The copy of a file as it was before a save in place.
struct InPlaceCopy {
    QString target;        // the file written, absolute
    QByteArray oldDigest;  // SHA-256 of the old bytes
    QByteArray newDigest;  // SHA-256 of the bytes the save wrote
    QByteArray oldBytes;

    friend bool operator==(const InPlaceCopy&, const InPlaceCopy&) = default;
};

// The file in `copyFolder` that keeps the copy of the file at `target` (absolute): one for
// each file, named by the digest of its path.
QString inPlaceCopyFile(const QString& copyFolder, const QString& target);

// The copy as its file holds it, and back; nothing for bytes that are no whole copy (the
// old bytes must match their digest).
QByteArray inPlaceCopyBytes(const InPlaceCopy& copy);
std::optional<InPlaceCopy> parseInPlaceCopy(const QByteArray& bytes);

// A save in place that was cut off: its copy's file and what it holds.
struct InterruptedSave {
    QString copyFile;
    InPlaceCopy copy;
};

// The saves in place whose copies lie in `copyFolder` and whose file now holds neither its
// old nor its new bytes. The copies of the others (a save that never began to write, or
// ended complete) are removed; files that are no copy are left alone.
std::vector<InterruptedSave> interruptedSaves(const QString& copyFolder);
// Writes the file back as it was, then removes the copy. Throws Failure; the copy stays.
void restoreInterruptedSave(const InterruptedSave& save);
// Removes the copy, the file staying as it is.
void dropInterruptedSave(const InterruptedSave& save);
