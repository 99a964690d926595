#include "images/IconSheet.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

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
    QImage image(size, QImage::Format_Indexed8);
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
            for (int y = 0; y < scale; ++y) {
                uchar* line = image.scanLine(top + row * scale + y) + left;
                for (int column = 0; column < Icon::Size; ++column) {
                    // Column 0 is the left edge: bit 7.
                    if (byte & (0x80 >> column)) {
                        std::fill_n(line + column * scale, scale, uchar(1));
                    }
                }
            }
        }
    }
    QJsonArray names;
    for (const PictureEntry& entry : entries) {
        names.append(entry.name);
    }
    const QJsonObject text{{QStringLiteral("count"), count},
                           {QStringLiteral("columns"), columns},
                           {QStringLiteral("scale"), scale},
                           {QStringLiteral("gap"), layout.gap ? 1 : 0},
                           {QStringLiteral("names"), names}};
    image.setText(SheetTextKey,
                  QString::fromUtf8(QJsonDocument(text).toJson(QJsonDocument::Compact)));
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
    return sheet;
}

std::vector<IconRows> cutSheet(const QImage& picture, int cellWidth, int cellHeight, int gap,
                               int threshold, bool invert) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int columns = (image.width() + gap) / (cellWidth + gap);
    const int rows = (image.height() + gap) / (cellHeight + gap);
    std::vector<IconRows> cells;
    cells.reserve(static_cast<std::size_t>(columns) * rows);
    // Areas in units of 1/8 of a source pixel along x and y: target pixel t of a cell covers
    // [t * side, (t + 1) * side), source pixel s covers [8 s, 8 s + 8).
    const qint64 area = qint64(cellWidth) * cellHeight;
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
                    for (int sy = y0 / Icon::Size; sy * Icon::Size < y1; ++sy) {
                        const int wy = std::min(y1, sy * Icon::Size + Icon::Size) -
                                       std::max(y0, sy * Icon::Size);
                        const auto* line =
                            reinterpret_cast<const QRgb*>(image.constScanLine(top + sy)) + left;
                        for (int sx = x0 / Icon::Size; sx * Icon::Size < x1; ++sx) {
                            const int wx = std::min(x1, sx * Icon::Size + Icon::Size) -
                                           std::max(x0, sx * Icon::Size);
                            const qint64 weight = qint64(wx) * wy;
                            grey += weight * qGray(line[sx]);
                            alpha += weight * qAlpha(line[sx]);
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
