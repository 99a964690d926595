// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/ImageLibrary.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "core/Failure.h"
#include "core/FileKind.h"
#include "core/Icon.h"
#include "core/Texts.h"
#include "images/FontFormats.h"
#include "images/IconSheet.h"
#include "images/PictureChecks.h"
#include "images/SourceFormats.h"

namespace {

Failure refused(const Bilingual& why) {
    return Failure::of(Failure::BadFileFormat, why);
}

// A sheet is written only in a layout it can be read back in.
void checkLayout(const std::vector<PictureEntry>& entries, const SheetLayout& layout) {
    if (layout.columns < 1 || layout.columns > IconList::MaxEntries || layout.scale < 1 ||
        layout.scale > 64) {
        throw Failure::of(Failure::InvalidArgument);
    }
    const QSize size = sheetSize(int(entries.size()), layout);
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        throw Failure::of(Failure::InvalidArgument, texts::pictureSheetTooLarge);
    }
}

// The cells of a decoded picture, with `dropTrailing` its empty cells after the last one of
// the last row that is not empty dropped (a sheet's unused places).
std::vector<IconRows> cellsOf(const QImage& image, int cellWidth, int cellHeight, int gap,
                              const PictureReadOptions& options, bool dropTrailing) {
    if (cellWidth < 1 || cellHeight < 1 || (image.width() + gap) % (cellWidth + gap) != 0 ||
        (image.height() + gap) % (cellHeight + gap) != 0) {
        throw refused(texts::pictureNotMultiple);
    }
    std::vector<IconRows> cells =
        cutSheet(image, cellWidth, cellHeight, gap, options.threshold, options.invert);
    const std::size_t columns = (image.width() + gap) / (cellWidth + gap);
    const std::size_t lastRowStart = cells.size() - columns;
    while (dropTrailing && cells.size() > lastRowStart && cells.size() > 1 &&
           cells.back() == IconRows{}) {
        cells.pop_back();
    }
    return cells;
}

}  // namespace

QByteArray pictureFormatOf(const QByteArray& head) {
    // The same signatures by which a file is told as a picture everywhere else.
    return pictureFormatOfHead(head);
}

QByteArray pngBytes(const std::vector<PictureEntry>& entries, const SheetLayout& layout) {
    checkLayout(entries, layout);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(sheetImage(entries, layout))) {
        throw Failure::of(Failure::Internal, writer.errorString());
    }
    return bytes;
}

bool ImageLibrary::isPicture(const QByteArray& head) const {
    return !pictureFormatOf(head).isEmpty() || isFontHead(head);
}

std::vector<PictureEntry> ImageLibrary::readPicture(const QByteArray& bytes, bool isHeader,
                                                    const QString& baseName,
                                                    const PictureReadOptions& options,
                                                    PictureReadNotes* notes) const {
    if (isHeader) {
        return readCHeader(bytes, baseName);
    }
    if (isFontHead(bytes)) {
        return readFont(bytes);
    }
    const QByteArray format = pictureFormatOf(bytes);
    // A cut file is refused before the decoder meets its end: Qt's GIF and BMP readers give
    // what they decoded up to there without a word, libpng writes its complaint to standard
    // error.
    std::optional<int> frames = 1;
    if (format == "gif") {
        frames = gifFrames(bytes);
    } else if ((format == "png" && !pngComplete(bytes)) ||
               (format == "bmp" && !bmpComplete(bytes))) {
        frames.reset();
    }
    if (format.isEmpty() || !frames) {
        throw refused(texts::pictureDamaged);
    }
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(MaxDecodedMiB);
    // The size and depth from the header, before any pixel is decoded: a picture that claims
    // more than it may hold is refused without its memory ever being taken.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        throw refused(texts::pictureDamaged);
    }
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        throw refused(texts::pictureTooLarge);
    }
    const qint64 decoded = decodedBytes(size, reader.imageFormat());
    if (decoded > qint64(MaxDecodedMiB) << 20) {
        const auto fill = [&](const QString& text) {
            return text.arg(size.width()).arg(size.height()).arg((decoded + (1 << 20) - 1) >> 20);
        };
        throw refused(
            Bilingual{fill(texts::pictureTooMuchMemory.de), fill(texts::pictureTooMuchMemory.en)});
    }
    const int framesRead = options.allFrames ? *frames : 1;
    if (notes) {
        notes->framesLeftOut = *frames - framesRead;
    }
    const QString text = reader.text(SheetTextKey);
    std::vector<IconRows> cells;
    QStringList names;
    std::optional<SheetText> kept;
    for (int frame = 0; frame < framesRead; ++frame) {
        QImage image;
        if (!reader.read(&image) || image.size() != size) {
            throw refused(texts::pictureDamaged);
        }
        if (frame == 0) {
            if (const std::optional<SheetText> sheet = readSheetText(text, size)) {
                const int side = Icon::Size * sheet->layout.scale;
                cells = cutSheet(image, side, side, sheet->layout.gap ? 1 : 0, options.threshold,
                                 options.invert);
                cells.resize(sheet->count);
                names = sheet->names;
                kept = sheet;
                break;
            }
        }
        const int scale = std::clamp(options.scale, 1, 64);
        const int width = options.cellWidth > 0 ? options.cellWidth : Icon::Size * scale;
        const int height = options.cellHeight > 0 ? options.cellHeight : Icon::Size * scale;
        // Every frame's cells whole; only the last frame loses its trailing empty cells.
        std::vector<IconRows> more =
            cellsOf(image, width, height, options.gap ? 1 : 0, options, frame + 1 == framesRead);
        cells.insert(cells.end(), more.begin(), more.end());
        if (cells.size() > std::size_t(IconList::MaxEntries)) {
            break;
        }
    }
    if (cells.size() > std::size_t(IconList::MaxEntries)) {
        throw Failure::of(Failure::SubscriptOutOfRange, texts::pictureTooManyCells);
    }
    std::vector<PictureEntry> entries;
    entries.reserve(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const QString name = k < std::size_t(names.size())
                                 ? keptName(names[k])
                                 : cellName(baseName, cells.size() == 1 ? 0 : int(k) + 1);
        PictureEntry entry{name, cells[k]};
        if (kept && !kept->prefixes.isEmpty()) {
            entry.prefix = keptPrefix(kept->prefixes[qsizetype(k)]);
            entry.code = kept->codes[k];
            if (entry.code && entry.code->contains(QLatin1Char('\r'))) {
                entry.code.reset();
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

QByteArray ImageLibrary::writePicture(const std::vector<PictureEntry>& entries, PictureKind kind,
                                      const QString& baseName,
                                      const PictureWriteOptions& options) const {
    if (entries.empty()) {
        throw Failure::of(Failure::InvalidArgument, texts::emptyListNotSaved);
    }
    switch (kind) {
        case PictureKind::Png:
            return pngBytes(entries, options.layout);
        case PictureKind::Xbm:
            checkLayout(entries, options.layout);
            return xbmBytes(entries, options.layout, cIdentifier(baseName));
        case PictureKind::CHeader:
            return cHeaderBytes(entries, cIdentifier(baseName), options.uint64);
        case PictureKind::Bdf:
        case PictureKind::Psf:
            if (options.first < 0 || options.first + qsizetype(entries.size()) - 1 > 0x10FFFF) {
                throw Failure::of(Failure::InvalidArgument);
            }
            return kind == PictureKind::Bdf ? bdfBytes(entries, baseName, options.first)
                                            : psfBytes(entries, options.first);
        case PictureKind::None:
            break;
    }
    throw Failure::of(Failure::Internal);
}
