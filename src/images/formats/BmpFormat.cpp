// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BMP: read through Qt's image reader.
#include "core/FileKind.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options) {
    return readImage(bytes, "bmp", baseName, options);
}

}  // namespace

const PictureFormat& bmpFormat() {
    static const PictureFormat format{
        "bmp",
        {QStringLiteral("bmp")},
        FileKind::Bmp,
        [](QByteArrayView head) { return pictureFormatOfHead(head) == "bmp"; },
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
