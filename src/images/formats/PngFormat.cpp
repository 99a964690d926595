// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// PNG: read and written through Qt's image reader and writer; a sheet this program writes
// carries its layout and names in its text, so it reads back whole.
#include <QBuffer>
#include <QImageWriter>

#include "core/FileKind.h"
#include "core/Texts.h"
#include "images/IconSheet.h"
#include "images/ImageLibrary.h"
#include "images/ImageReading.h"
#include "images/PictureChecks.h"

namespace {

std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options, PictureReadNotes& notes) {
    if (!pngComplete(bytes)) {
        throw pictureDamaged();
    }
    return readImage(bytes, "png", baseName, options, notes);
}

QByteArray write(const std::vector<PictureEntry>& entries, const QString&,
                 const PictureWriteOptions& options) {
    return pngBytes(entries, options.layout);
}

}  // namespace

QByteArray pngBytes(const std::vector<PictureEntry>& entries, const SheetLayout& layout) {
    checkSheetLayout(entries, layout);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(sheetImage(entries, layout))) {
        throw Failure::of(Failure::Internal, writer.errorString());
    }
    return bytes;
}

const PictureFormat& pngFormat() {
    static const PictureFormat format{
        "png",
        {QStringLiteral("png")},
        FileKind::Png,
        [](QByteArrayView head) { return pictureFormatOfHead(head) == "png"; },
        &texts::imagesFilterName,
        read,
        write,
        &texts::pngFilter,
        ForIcon | ForList,
        EditorPictureScale,
        &texts::convertNotPng,
        KeepsAll,
        LaysOutCells | HoldsTransparency,
    };
    return format;
}
