// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SafeWriter.h"

#include <QFileInfo>

#include "core/Failure.h"
#include "core/InPlaceWrite.h"
#include "core/TextFile.h"

void writeFileSafely(const QString& path, const QByteArray& bytes, const InPlace& inPlace) {
    // A folder, a pipe or a device is never written: the new file would take the place of a
    // pipe, and a device node would be replaced by a file.
    if (const std::optional<Cause> other = otherThanFileAt(path)) {
        throw fileFailure(path, *other);
    }
    int refused = 0;
    FileReplacement replacement(path, bytes, AtLink::Follow, {}, {},
                                inPlace.allowed() ? &refused : nullptr);
    if (replacement.valid()) {
        replacement.commit();
        return;
    }
    // The safe way stays the first choice: the file is written in place only where the new
    // file cannot be made for want of the right to write the folder, and only over a file
    // that is there.
    const QString target = replacement.target();
    if (!QFileInfo(target).isFile()) {
        throw writeFailure(path, refused);
    }
    writeInPlace(target, bytes, inPlace.copyFolder, path);
}
