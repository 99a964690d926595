// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/IconSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>

#include "core/Failure.h"
#include "core/Texts.h"

namespace {

int columnsOf(int count, const SheetLayout& layout) {
    return std::max(1, std::min(layout.columns, count));
}

int rowsOf(int count, int columns) {
    return std::max(1, (count + columns - 1) / columns);
}

int extent(int cells, int cellSide, int gap) {
    return cells * cellSide + (cells - 1) * gap;
}

}  // namespace

QSize sheetSize(int count, const SheetLayout& layout) {
    const int columns = columnsOf(count, layout);
    const int side = Icon::Size * layout.scale;
    const int gap = layout.gap ? 1 : 0;
    return {extent(columns, side, gap), extent(rowsOf(count, columns), side, gap)};
}

QImage sheetImage(const std::vector<PictureEntry>& entries, const SheetLayout& layout) {
    const int count = static_cast<int>(entries.size());
    const QSize size = sheetSize(count, layout);
    // One bit a pixel, the first pixel the most significant bit: the PNG writer packs it as
    // it stands, an eighth of what a byte a pixel would give it to compress.
    QImage image(size, QImage::Format_Mono);
    image.setColorTable(
        {layout.transparent ? qRgba(255, 255, 255, 0) : qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    const int columns = columnsOf(count, layout);
    const int scale = layout.scale;
    const int pitch = Icon::Size * scale + (layout.gap ? 1 : 0);
    for (int k = 0; k < count; ++k) {
        const int left = (k % columns) * pitch;
        const int top = (k / columns) * pitch;
        for (int row = 0; row < Icon::Size; ++row) {
            const std::uint8_t byte = entries[k].rows[row];
            uchar* first = image.scanLine(top + row * scale);
            for (int column = 0; column < Icon::Size; ++column) {
                // Column 0 is the left edge: bit 7.
                if (byte & (0x80 >> column)) {
                    const int x0 = left + column * scale;
                    for (int x = x0; x < x0 + scale; ++x) {
                        first[x >> 3] |= uchar(0x80 >> (x & 7));
                    }
                }
            }
            for (int y = 1; y < scale; ++y) {
                std::copy_n(first, image.bytesPerLine(), image.scanLine(top + row * scale + y));
            }
        }
    }
    QJsonArray names;
    QJsonArray prefixes;
    QJsonArray codes;
    bool keepsMore = false;
    for (const PictureEntry& entry : entries) {
        names.append(entry.name);
        prefixes.append(entry.prefix);
        codes.append(entry.code ? QJsonValue(*entry.code) : QJsonValue());
        keepsMore = keepsMore || entry.code || entry.prefix != QLatin1String("#a");
    }
    QJsonObject text{{QStringLiteral("count"), count},
                     {QStringLiteral("columns"), columns},
                     {QStringLiteral("scale"), scale},
                     {QStringLiteral("gap"), layout.gap ? 1 : 0},
                     {QStringLiteral("names"), names}};
    // What pixels cannot hold of the list entries, only where an entry has any of it.
    if (keepsMore) {
        text.insert(QStringLiteral("prefixes"), prefixes);
        text.insert(QStringLiteral("codes"), codes);
    }
    // A PNG's text chunk holds Latin-1, and Qt's reader gives it back with its blanks
    // simplified: a blank and every character beyond ASCII go as JSON escapes, so that any
    // name comes back as it was.
    const QString json = QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact));
    QString ascii;
    ascii.reserve(json.size());
    for (const QChar c : json) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7F) {
            ascii += c;
        } else {
            ascii += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        }
    }
    image.setText(SheetTextKey, ascii);
    return image;
}

std::optional<SheetText> readSheetText(const QString& text, QSize size) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    SheetText sheet;
    sheet.count = object.value(QStringLiteral("count")).toInt(-1);
    sheet.layout.columns = object.value(QStringLiteral("columns")).toInt(-1);
    sheet.layout.scale = object.value(QStringLiteral("scale")).toInt(-1);
    const int gap = object.value(QStringLiteral("gap")).toInt(-1);
    sheet.layout.gap = gap == 1;
    const QJsonArray names = object.value(QStringLiteral("names")).toArray();
    if (sheet.count < 1 || sheet.count > IconList::MaxEntries || sheet.layout.columns < 1 ||
        sheet.layout.columns > sheet.count || sheet.layout.scale < 1 || sheet.layout.scale > 64 ||
        (gap != 0 && gap != 1) || names.size() != sheet.count ||
        sheetSize(sheet.count, sheet.layout) != size) {
        return std::nullopt;
    }
    for (const QJsonValue& name : names) {
        sheet.names << name.toString();
    }
    const QJsonArray prefixes = object.value(QStringLiteral("prefixes")).toArray();
    const QJsonArray codes = object.value(QStringLiteral("codes")).toArray();
    if (prefixes.size() == sheet.count && codes.size() == sheet.count) {
        for (qsizetype k = 0; k < sheet.count; ++k) {
            sheet.prefixes << prefixes[k].toString();
            sheet.codes.push_back(codes[k].isString() ? std::optional<QString>(codes[k].toString())
                                                      : std::nullopt);
        }
    }
    return sheet;
}

std::vector<IconRows> cutSheet(const QImage& picture, int cellWidth, int cellHeight, int gap,
                               int threshold, bool invert) {
    // A byte a pixel and a table of its grey and alpha for pictures of few colours (the
    // sheets written here among them), four bytes a pixel otherwise.
    const bool indexed = picture.colorCount() > 0 && picture.colorCount() <= 256;
    // A picture of 32 bits a pixel is read as it is (RGB32 holds an opaque alpha): a copy
    // would double the memory of the largest pictures.
    const bool direct = !indexed && (picture.format() == QImage::Format_RGB32 ||
                                     picture.format() == QImage::Format_ARGB32);
    const QImage image =
        direct ? picture
               : picture.convertToFormat(indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32);
    std::array<int, 256> greyOf{};
    std::array<int, 256> alphaOf{};
    if (indexed) {
        const QList<QRgb> colours = image.colorTable();
        for (qsizetype k = 0; k < colours.size(); ++k) {
            greyOf[k] = qGray(colours[k]);
            alphaOf[k] = qAlpha(colours[k]);
        }
    }
    const int columns = (image.width() + gap) / (cellWidth + gap);
    const int rows = (image.height() + gap) / (cellHeight + gap);
    std::vector<IconRows> cells;
    cells.reserve(static_cast<std::size_t>(columns) * rows);
    // Areas in units of 1/8 of a source pixel along x and y: target pixel t of a cell covers
    // [t * side, (t + 1) * side), source pixel s covers [8 s, 8 s + 8).
    const qint64 area = qint64(cellWidth) * cellHeight;
    const bool whole = cellWidth % Icon::Size == 0 && cellHeight % Icon::Size == 0;
    const int kx = cellWidth / Icon::Size;
    const int ky = cellHeight / Icon::Size;
    for (int cy = 0; cy < rows; ++cy) {
        for (int cx = 0; cx < columns; ++cx) {
            const int left = cx * (cellWidth + gap);
            const int top = cy * (cellHeight + gap);
            IconRows cell{};
            for (int ty = 0; ty < Icon::Size; ++ty) {
                const int y0 = ty * cellHeight;
                const int y1 = y0 + cellHeight;
                for (int tx = 0; tx < Icon::Size; ++tx) {
                    const int x0 = tx * cellWidth;
                    const int x1 = x0 + cellWidth;
                    qint64 grey = 0;
                    qint64 alpha = 0;
                    if (indexed && whole) {
                        // Cells of whole multiples of 8: each pixel an even block of the
                        // cell, every source pixel of the same weight (64 units).
                        const int bx = left + tx * kx;
                        for (int sy = top + ty * ky; sy < top + (ty + 1) * ky; ++sy) {
                            const uchar* line = image.constScanLine(sy) + bx;
                            for (int sx = 0; sx < kx; ++sx) {
                                grey += greyOf[line[sx]];
                                alpha += alphaOf[line[sx]];
                            }
                        }
                        grey *= Icon::Size * Icon::Size;
                        alpha *= Icon::Size * Icon::Size;
                    } else {
                        for (int sy = y0 / Icon::Size; sy * Icon::Size < y1; ++sy) {
                            const int wy = std::min(y1, sy * Icon::Size + Icon::Size) -
                                           std::max(y0, sy * Icon::Size);
                            const uchar* line = image.constScanLine(top + sy);
                            qint64 lineGrey = 0;
                            qint64 lineAlpha = 0;
                            for (int sx = x0 / Icon::Size; sx * Icon::Size < x1; ++sx) {
                                const int wx = std::min(x1, sx * Icon::Size + Icon::Size) -
                                               std::max(x0, sx * Icon::Size);
                                int g;
                                int a;
                                if (indexed) {
                                    const uchar index = line[left + sx];
                                    g = greyOf[index];
                                    a = alphaOf[index];
                                } else {
                                    const QRgb rgb = reinterpret_cast<const QRgb*>(line)[left + sx];
                                    g = qGray(rgb);
                                    a = qAlpha(rgb);
                                }
                                lineGrey += qint64(wx) * g;
                                lineAlpha += qint64(wx) * a;
                            }
                            grey += wy * lineGrey;
                            alpha += wy * lineAlpha;
                        }
                    }
                    const bool dark = grey < qint64(threshold) * area;
                    const bool opaque = alpha >= qint64(128) * area;
                    if (opaque && dark != invert) {
                        cell[ty] |= std::uint8_t(0x80 >> tx);
                    }
                }
            }
            cells.push_back(cell);
        }
    }
    return cells;
}

void checkSheetLayout(const std::vector<PictureEntry>& entries, const SheetLayout& layout) {
    if (layout.columns < 1 || layout.columns > IconList::MaxEntries || layout.scale < 1 ||
        layout.scale > 64) {
        throw Failure::of(Failure::InvalidArgument);
    }
    const QSize size = sheetSize(int(entries.size()), layout);
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide) {
        throw Failure::of(Failure::InvalidArgument, texts::pictureSheetTooLarge);
    }
}
