// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GIF: read through Qt's image reader.
#include "core/FileKind.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options) {
    return readImage(bytes, "gif", baseName, options);
}

}  // namespace

const PictureFormat& gifFormat() {
    static const PictureFormat format{
        "gif",
        {QStringLiteral("gif")},
        FileKind::Gif,
        [](QByteArrayView head) { return pictureFormatOfHead(head) == "gif"; },
        true,
        read,
        nullptr,
        nullptr,
        0,
        1,
        nullptr,
        false,
    };
    return format;
}
