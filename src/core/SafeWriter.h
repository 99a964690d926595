// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "core/FileReplacement.h"

// The safe writer, for every file the editor and `convert` save.

// Whether a file may be written in place where its folder refuses the new file, and where
// the file as it was is then kept until the new bytes are whole (see InPlaceWrite.h).
struct InPlace {
    QString copyFolder;  // empty: never in place

    static InPlace never() { return {}; }
    static InPlace keepingCopyIn(const QString& folder) { return {folder}; }
    bool allowed() const { return !copyFolder.isEmpty(); }
};

// Replaces the file with the bytes, or leaves it as it was through a FileReplacement. With an
// in-place copy folder, a folder that refuses the new file (no right to write it) lets the
// bytes overwrite an existing file the user may write, kept safe by writeInPlace. Throws
// Failure (path/file access) with the cause of any failure, also when a folder, a pipe or a
// device stands at the path.
void writeFileSafely(const QString& path, const QByteArray& bytes,
                     const InPlace& inPlace = InPlace::never());
