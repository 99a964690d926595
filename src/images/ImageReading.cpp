// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/ImageReading.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>

#include "commands/PictureFormats.h"
#include "core/Icon.h"
#include "core/Texts.h"
#include "images/IconSheet.h"
#include "images/PictureChecks.h"

namespace {

Failure refused(const Bilingual& why) {
    return Failure::of(Failure::BadFileFormat, why);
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

Failure pictureDamaged() {
    return refused(texts::pictureDamaged);
}

std::vector<PictureEntry> readImage(const QByteArray& bytes, const char* qtFormat,
                                    const QString& baseName, const PictureReadOptions& options,
                                    PictureReadNotes& notes, int frames) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, qtFormat);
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
        throw refused(texts::pictureTooMuchMemory.arg(
            QString::number(size.width()), QString::number(size.height()),
            QString::number((decoded + (1 << 20) - 1) >> 20)));
    }
    const int framesRead = options.allFrames ? frames : 1;
    notes.framesLeftOut = frames - framesRead;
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
            notes.size = size;
            const std::optional<SheetText> sheet = readSheetText(text, size);
            if (sheet) {
                const int side = Icon::Size * sheet->layout.scale;
                notes.ownCell = QSize(side, side);
            }
            if (sheet && options.ownLayout) {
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
