// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The X bitmap: read through Qt's image reader, written as C text of the sheet; it keeps no
// names.
#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/IconSheet.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"
#include "images/SourceFormats.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options, PictureReadNotes& notes) {
    return readImage(bytes, "xbm", baseName, options, notes);
}

QByteArray write(const std::vector<PictureEntry>& entries, const QString& baseName,
                 const PictureWriteOptions& options) {
    checkSheetLayout(entries, options.layout);
    return xbmBytes(entries, options.layout, cIdentifier(baseName));
}

}  // namespace

const PictureFormat& xbmFormat() {
    static const PictureFormat format{
        "xbm",
        {QStringLiteral("xbm")},
        FileKind::Xbm,
        [](QByteArrayView head) { return pictureFormatOfHead(head) == "xbm"; },
        &texts::imagesFilterName,
        read,
        write,
        &texts::xbmFilter,
        ForIcon | ForList,
        1,  // the bitmap itself
        &texts::convertNotXbm,
        0,
        LaysOutCells,
    };
    return format;
}
