// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The copy a save in place keeps: any bytes are a copy only when they read back to the very
// same bytes; a copy made of any target and old bytes reads back as made; and a save in place
// of any bytes over any old ones leaves the new bytes and no copy.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../FuzzSupport.h"
#include "core/FileDigest.h"
#include "core/InPlaceWrite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QByteArray raw(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<InPlaceCopy> copy = parseInPlaceCopy(raw)) {
        fuzz::check(inPlaceCopyBytes(*copy) == raw, "a copy read from bytes it would not write");
        fuzz::check(digestOfBytes(copy->oldBytes) == copy->oldDigest,
                    "old bytes against their digest");
    }

    const fuzz::Split input = fuzz::split(data, size);
    const InPlaceCopy made{QStringLiteral("/") + QString::fromLatin1(input.steering),
                           digestOfBytes(input.text), digestOfBytes(input.steering), input.text};
    const std::optional<InPlaceCopy> back = parseInPlaceCopy(inPlaceCopyBytes(made));
    fuzz::check(back.has_value() && back->oldBytes == made.oldBytes &&
                    back->oldDigest == made.oldDigest && back->newDigest == made.newDigest,
                "a copy does not read back as made");

    const QString path = dir.filePath(QStringLiteral("liste.txt"));
    const QString copyFolder = dir.filePath(QStringLiteral("state"));
    QFile old(path);
    fuzz::check(old.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                    old.write(input.steering) == input.steering.size(),
                "the old file cannot be made");
    old.close();
    writeInPlace(path, input.text, copyFolder, path);
    fuzz::check(fuzz::contents(path) == input.text, "the file does not hold the new bytes");
    fuzz::check(QDir(copyFolder).isEmpty(), "a copy stayed after a save that ended");
    return 0;
}
