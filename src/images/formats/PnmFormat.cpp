// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PBM, PGM and PPM (plain and raw): read through Qt's image reader.
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options, PictureReadNotes& notes) {
    // Qt's reader takes each of the three by its own name.
    const QByteArray format = pictureFormatOfHead(bytes);
    if (format != "pbm" && format != "pgm" && format != "ppm") {
        throw pictureDamaged();
    }
    return readImage(bytes, format.constData(), baseName, options, notes);
}

}  // namespace

const PictureFormat& pnmFormat() {
    static const PictureFormat format{
        "pnm",
        {QStringLiteral("pbm"), QStringLiteral("pgm"), QStringLiteral("ppm")},
        FileKind::Pnm,
        [](QByteArrayView head) {
            const QByteArray format = pictureFormatOfHead(head);
            return format == "pbm" || format == "pgm" || format == "ppm";
        },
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
