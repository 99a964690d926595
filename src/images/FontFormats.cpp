// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/FontFormats.h"

#include <QList>
#include <optional>

#include "core/Failure.h"
#include "core/Gzip.h"
#include "core/Icon.h"
#include "core/Texts.h"
#include "images/SourceFormats.h"

namespace {

// Far above the largest console font (512 glyphs of 32 x 32 with a Unicode table).
constexpr qsizetype MaxFontBytes = 4 * 1024 * 1024;

Failure broken() {
    return Failure::of(Failure::BadFileFormat, texts::fontBroken);
}

Failure counted(const Bilingual& text, int glyphs) {
    return Failure::of(Failure::BadFileFormat,
                       text.arg(texts::counted(glyphs, texts::oneGlyph, texts::manyGlyphs)));
}

void checkCount(qint64 glyphs) {
    if (glyphs > IconList::MaxEntries) {
        throw counted(texts::fontTooManyGlyphs, int(std::min<qint64>(glyphs, 1 << 30)));
    }
}

quint32 le32(const QByteArray& b, qsizetype at) {
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8) |
           (quint32(uchar(b[at + 2])) << 16) | (quint32(uchar(b[at + 3])) << 24);
}

bool isPsf1(const QByteArray& b) {
    return b.startsWith(QByteArrayLiteral("\x36\x04"));
}

bool isPsf2(const QByteArray& b) {
    return b.startsWith(QByteArrayLiteral("\x72\xB5\x4A\x86"));
}

// Glyph `k`'s rows of a PSF font whose glyphs of `height` rows and one byte a row start at
// `at`.
IconRows psfRows(const QByteArray& b, qsizetype at, int height) {
    IconRows rows{};
    for (int row = 0; row < height; ++row) {
        rows[row] = std::uint8_t(b[at + row]);
    }
    return rows;
}

QString unicodeName(char32_t value) {
    return QStringLiteral("U+") +
           QString::number(quint32(value), 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

std::vector<PictureEntry> readPsf(const QByteArray& b) {
    int count;
    int height;
    int width = 8;
    int charSize;
    qsizetype data;
    bool table;
    if (isPsf1(b)) {
        if (b.size() < 4) {
            throw broken();
        }
        const int mode = uchar(b[2]);
        count = (mode & 1) ? 512 : 256;
        height = uchar(b[3]);
        charSize = height;
        data = 4;
        table = (mode & 6) != 0;
    } else {
        if (b.size() < 32) {
            throw broken();
        }
        const quint32 headerSize = le32(b, 8);
        const quint32 length = le32(b, 16);
        checkCount(length);
        count = int(length);
        charSize = int(std::min<quint32>(le32(b, 20), MaxFontBytes));
        height = int(std::min<quint32>(le32(b, 24), MaxFontBytes));
        width = int(std::min<quint32>(le32(b, 28), MaxFontBytes));
        data = qsizetype(std::min<quint32>(headerSize, MaxFontBytes));
        table = (le32(b, 12) & 1) != 0;
        if (headerSize < 32 || qint64(charSize) != qint64(height) * ((width + 7) / 8)) {
            throw broken();
        }
    }
    checkCount(count);
    // A glyph of no rows or no columns holds no byte for a row: nothing to read it by.
    if (count == 0 || width < 1 || height < 1 || data + qint64(count) * charSize > b.size()) {
        throw broken();
    }
    if (width > Icon::Size || height > Icon::Size) {
        throw counted(texts::fontGlyphsTooLarge, count);
    }
    std::vector<PictureEntry> entries;
    for (int k = 0; k < count; ++k) {
        entries.push_back(
            PictureEntry{QString::number(k), psfRows(b, data + qsizetype(k) * charSize, height)});
    }
    if (!table) {
        return entries;
    }
    // Each glyph's values up to its terminator; the first of them names it.
    qsizetype pos = data + qsizetype(count) * charSize;
    for (int k = 0; k < count && pos < b.size(); ++k) {
        std::optional<char32_t> first;
        if (isPsf1(b)) {
            for (; pos + 2 <= b.size(); pos += 2) {
                const char32_t value = char32_t(uchar(b[pos])) | (char32_t(uchar(b[pos + 1])) << 8);
                if (value == 0xFFFF) {
                    pos += 2;
                    break;
                }
                if (value == 0xFFFE) {
                    first = first.value_or(0xFFFE);
                }
                if (!first) {
                    first = value;
                }
            }
        } else {
            const qsizetype end = b.indexOf(char(0xFF), pos);
            const QByteArray values = b.mid(pos, (end < 0 ? b.size() : end) - pos);
            pos = end < 0 ? b.size() : end + 1;
            const qsizetype sequence = values.indexOf(char(0xFE));
            const QString text = QString::fromUtf8(sequence < 0 ? values : values.left(sequence));
            if (!text.isEmpty()) {
                first = text.toUcs4().front();
            }
        }
        if (first && *first != 0xFFFE) {
            entries[k].name = unicodeName(*first);
        }
    }
    return entries;
}

// The entry kept in a "COMMENT entry" line: prefix, name, and the code line after "=".
PictureEntry keptEntry(QByteArray text) {
    // The line holds the entry with no blank around it, as a comment of a header would.
    if (text.endsWith('\r')) {
        text.chop(1);
    }
    const QString kept = commentName(' ' + text + ' ');
    PictureEntry entry;
    entry.prefix = keptPrefix(kept.left(2));
    const QString rest = kept.mid(2);
    const qsizetype equals = rest.indexOf(QLatin1Char('='));
    entry.name = keptName(equals < 0 ? rest : rest.left(equals));
    if (equals >= 0 && !rest.contains(QLatin1Char('\r')) && !rest.contains(QLatin1Char('\n'))) {
        entry.code = rest.mid(equals + 1);
    }
    return entry;
}

std::vector<QByteArray> fields(const QByteArray& line) {
    std::vector<QByteArray> out;
    for (const QByteArray& field : line.simplified().split(' ')) {
        out.push_back(field);
    }
    return out;
}

std::vector<PictureEntry> readBdf(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    int boxLeft = 0;
    int boxTop = Icon::Size;  // the top of the cell above the baseline
    std::vector<PictureEntry> entries;
    std::optional<PictureEntry> kept;
    int tooLarge = 0;
    bool ended = false;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QByteArray line = lines[k].trimmed();
        const std::vector<QByteArray> f = fields(line);
        if (line.startsWith("FONTBOUNDINGBOX ") && f.size() == 5) {
            boxLeft = f[3].toInt();
            boxTop = f[4].toInt() + f[2].toInt();
        } else if (line.startsWith("COMMENT entry ")) {
            kept = keptEntry(lines[k].mid(lines[k].indexOf("entry ") + 6));
        } else if (line.startsWith("ENDFONT")) {
            ended = true;
            break;
        } else if (line.startsWith("STARTCHAR")) {
            PictureEntry entry;
            entry.name = keptName(QString::fromLatin1(line.mid(9).trimmed()));
            if (kept) {
                entry = *kept;
                kept.reset();
            }
            int width = -1;
            int height = -1;
            int x = 0;
            int y = 0;
            bool fits = true;
            for (++k; k < lines.size(); ++k) {
                const QByteArray glyphLine = lines[k].trimmed();
                const std::vector<QByteArray> g = fields(glyphLine);
                if (glyphLine.startsWith("BBX ") && g.size() == 5) {
                    width = g[1].toInt();
                    height = g[2].toInt();
                    x = g[3].toInt() - boxLeft;
                    y = boxTop - (g[4].toInt() + height);
                } else if (glyphLine == "BITMAP") {
                    if (width < 0 || height < 0) {
                        throw broken();
                    }
                    fits =
                        width == 0 || height == 0 ||
                        (x >= 0 && y >= 0 && x + width <= Icon::Size && y + height <= Icon::Size);
                    const int bytesPerRow = (width + 7) / 8;
                    for (int row = 0; row < height; ++row) {
                        if (++k >= lines.size()) {
                            throw broken();
                        }
                        bool ok = false;
                        const QByteArray hex = lines[k].trimmed();
                        const quint64 value = hex.left(2 * bytesPerRow).toULongLong(&ok, 16);
                        if (!ok || hex.size() < 2 * bytesPerRow || bytesPerRow > 8) {
                            if (fits) {
                                throw broken();
                            }
                            continue;
                        }
                        if (!fits) {
                            continue;
                        }
                        for (int c = 0; c < width; ++c) {
                            if ((value >> (8 * bytesPerRow - 1 - c)) & 1) {
                                entry.rows[y + row] |= std::uint8_t(0x80 >> (x + c));
                            }
                        }
                    }
                } else if (glyphLine.startsWith("ENDCHAR")) {
                    break;
                }
            }
            if (k >= lines.size()) {
                throw broken();
            }
            tooLarge += fits ? 0 : 1;
            entries.push_back(entry);
        }
    }
    if (!ended || entries.empty()) {
        throw broken();
    }
    checkCount(qint64(entries.size()));
    if (tooLarge > 0) {
        throw counted(texts::fontGlyphsTooLarge, tooLarge);
    }
    return entries;
}

}  // namespace

bool isPsfHead(QByteArrayView head) {
    return head.startsWith("\x36\x04") || head.startsWith("\x72\xB5\x4A\x86") ||
           head.startsWith("\x1F\x8B");
}

bool isFontHead(QByteArrayView head) {
    return head.startsWith("STARTFONT") || isPsfHead(head);
}

std::vector<PictureEntry> readFont(const QByteArray& bytes) {
    if (bytes.startsWith("STARTFONT")) {
        return readBdf(bytes);
    }
    QByteArray plain = bytes;
    if (bytes.startsWith(QByteArrayLiteral("\x1F\x8B"))) {
        plain = gunzipped(bytes, MaxFontBytes).value_or(QByteArray());
    }
    if (!isPsf1(plain) && !isPsf2(plain)) {
        throw broken();
    }
    return readPsf(plain);
}

QByteArray psfBytes(const std::vector<PictureEntry>& entries, int first) {
    QByteArray out;
    const auto put32 = [&out](quint32 value) {
        for (int k = 0; k < 4; ++k) {
            out += char((value >> (8 * k)) & 0xFF);
        }
    };
    out += QByteArrayLiteral("\x72\xB5\x4A\x86");
    put32(0);   // version
    put32(32);  // header size
    put32(1);   // a Unicode table follows the glyphs
    put32(quint32(entries.size()));
    put32(Icon::Size);  // bytes a glyph
    put32(Icon::Size);  // height
    put32(Icon::Size);  // width
    for (const PictureEntry& entry : entries) {
        for (const std::uint8_t row : entry.rows) {
            out += char(row);
        }
    }
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const char32_t value = char32_t(first) + char32_t(k);
        if (value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF)) {
            out += QString::fromUcs4(&value, 1).toUtf8();
        }
        out += char(0xFF);
    }
    return out;
}
