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

namespace {

// Whether a PNG's chunks run whole up to its end chunk: a cut file is refused before the
// decoder meets its end (and before libpng writes its complaint to standard error).
bool pngComplete(const QByteArray& bytes) {
    qsizetype pos = 8;
    while (pos + 12 <= bytes.size()) {
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData() + pos);
        const quint32 length =
            (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | quint32(p[3]);
        if (length > quint32(bytes.size()) || pos + 12 + qsizetype(length) > bytes.size()) {
            return false;
        }
        if (QByteArrayView(bytes.constData() + pos + 4, 4) == "IEND") {
            return true;
        }
        pos += 12 + qsizetype(length);
    }
    return false;
}
std::vector<PictureEntry> read(const QByteArray& bytes, const QString& baseName,
                               const PictureReadOptions& options) {
    if (!pngComplete(bytes)) {
        throw pictureDamaged();
    }
    return readImage(bytes, "png", baseName, options);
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
        true,
        read,
        write,
        &texts::pngFilter,
        ForIcon | ForList,
        EditorPictureScale,
        &texts::convertNotPng,
        true,
    };
    return format;
}
