// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The BDF bitmap font: one 8 x 8 glyph per entry, named after it; written, not read.
#include "core/Failure.h"
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "images/SourceFormats.h"

namespace {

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
        nullptr,
        false,
        nullptr,
        write,
        &texts::bdfFilter,
        ForList,
        1,
        &texts::convertNotBdf,
        true,
    };
    return format;
}
