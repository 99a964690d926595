// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C header: arrays of row bytes or 64-bit constants, each entry's name in a comment. Its
// content has no signature, so a file is read as one by its ".h" when it is no picture.
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "images/SourceFormats.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions&, PictureReadNotes&) {
    return readCHeader(bytes, baseName);
}

QByteArray write(const std::vector<PictureEntry>& entries, const QString& baseName,
                 const PictureWriteOptions& options) {
    return cHeaderBytes(entries, cIdentifier(baseName), options.uint64);
}

}  // namespace

const PictureFormat& cHeaderFormat() {
    static const PictureFormat format{
        "h",
        {QStringLiteral("h")},
        FileKind::CHeader,
        nullptr,
        nullptr,
        read,
        write,
        &texts::headerFilter,
        ForList,
        1,
        &texts::convertNotCHeader,
        KeepsAll,
        0,
    };
    return format;
}
