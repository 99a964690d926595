// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The BDF bitmap font: one 8 x 8 glyph per entry, named after it, each entry kept whole in a
// comment; read back so, and another program's font placed by its bounding boxes.
#include "core/Failure.h"
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/FontFormats.h"
#include "images/ImageLibrary.h"
#include "images/SourceFormats.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString&, const PictureReadOptions&,
                               PictureReadNotes&) {
    if (!bytes.startsWith("STARTFONT")) {
        throw Failure::of(Failure::BadFileFormat, texts::fontBroken);
    }
    return readFont(bytes);
}

QByteArray write(const std::vector<PictureEntry>& entries, const QString& baseName,
                 const PictureWriteOptions& options) {
    // Every glyph's encoding a code point.
    if (options.first < 0 || options.first + qsizetype(entries.size()) - 1 > 0x10FFFF) {
        throw Failure::of(Failure::InvalidArgument);
    }
    return bdfBytes(entries, baseName, options.first);
}

}  // namespace

const PictureFormat& bdfFormat() {
    static const PictureFormat format{
        "bdf",
        {QStringLiteral("bdf")},
        FileKind::Bdf,
        [](QByteArrayView head) { return head.startsWith("STARTFONT"); },
        &texts::fontsFilterName,
        read,
        write,
        &texts::bdfFilter,
        ForList,
        1,
        &texts::convertNotBdf,
        KeepsAll,
        0,
    };
    return format;
}
