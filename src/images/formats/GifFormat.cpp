// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// GIF: read through Qt's image reader, its frames counted first; one after the other when
// all are asked for.
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"
#include "images/PictureChecks.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options, PictureReadNotes& notes) {
    // Qt's reader gives what it decoded up to a cut without a word.
    const std::optional<int> frames = gifFrames(bytes);
    if (!frames) {
        throw pictureDamaged();
    }
    return readImage(bytes, "gif", baseName, options, notes, *frames);
}

}  // namespace

const PictureFormat& gifFormat() {
    static const PictureFormat format{
        "gif",
        {QStringLiteral("gif")},
        FileKind::Gif,
        [](QByteArrayView head) { return pictureFormatOfHead(head) == "gif"; },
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
