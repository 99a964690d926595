// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// BMP: read through Qt's image reader.
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"
#include "images/PictureChecks.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options, PictureReadNotes& notes) {
    // Qt's reader gives what it decoded up to a cut without a word.
    if (!bmpComplete(bytes)) {
        throw pictureDamaged();
    }
    return readImage(bytes, "bmp", baseName, options, notes);
}

}  // namespace

const PictureFormat& bmpFormat() {
    static const PictureFormat format{
        "bmp",
        {QStringLiteral("bmp")},
        FileKind::Bmp,
        [](QByteArrayView head) { return pictureFormatOfHead(head) == "bmp"; },
        &texts::imagesFilterName,
        read,
        nullptr,
        nullptr,
        0,
        1,
        nullptr,
        0,
        0,
    };
    return format;
}
