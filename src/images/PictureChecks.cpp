// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/PictureChecks.h"

namespace {

quint32 le16(const QByteArray& b, qsizetype at) {
    return quint32(uchar(b[at])) | (quint32(uchar(b[at + 1])) << 8);
}

quint32 le32(const QByteArray& b, qsizetype at) {
    return le16(b, at) | (le16(b, at + 2) << 16);
}

// Walks a chain of GIF data sub-blocks from `pos`; false when the file ends inside it.
bool skipSubBlocks(const QByteArray& bytes, qsizetype& pos) {
    while (pos < bytes.size()) {
        const int length = uchar(bytes[pos++]);
        if (length == 0) {
            return true;
        }
        pos += length;
    }
    return false;
}

// Whether run-length data from `pos` reaches its end-of-bitmap code within the file.
bool rleComplete(const QByteArray& bytes, qsizetype pos, bool fourBits) {
    while (pos + 2 <= bytes.size()) {
        const int count = uchar(bytes[pos]);
        const int code = uchar(bytes[pos + 1]);
        pos += 2;
        if (count != 0) {
            continue;  // a run: one pixel value repeated
        }
        if (code == 1) {
            return true;
        }
        if (code == 2) {
            pos += 2;  // a move by the next two bytes
        } else if (code > 2) {
            // Absolute pixels, padded to a 16-bit boundary.
            const qsizetype length = fourBits ? (code + 1) / 2 : code;
            pos += length + (length & 1);
        }
    }
    return false;
}

}  // namespace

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

std::optional<int> gifFrames(const QByteArray& bytes) {
    if (bytes.size() < 13) {
        return std::nullopt;
    }
    const auto colourTable = [](int flags) { return (flags & 0x80) ? 3 * (2 << (flags & 7)) : 0; };
    qsizetype pos = 13 + colourTable(uchar(bytes[10]));
    int frames = 0;
    while (pos < bytes.size()) {
        const int block = uchar(bytes[pos++]);
        if (block == 0x3B) {
            return frames > 0 ? std::optional<int>(frames) : std::nullopt;
        }
        if (block == 0x21) {
            ++pos;  // the extension's label
            if (!skipSubBlocks(bytes, pos)) {
                return std::nullopt;
            }
        } else if (block == 0x2C) {
            if (pos + 9 > bytes.size()) {
                return std::nullopt;
            }
            pos += 9 + colourTable(uchar(bytes[pos + 8]));
            ++pos;  // the LZW code size
            if (!skipSubBlocks(bytes, pos)) {
                return std::nullopt;
            }
            ++frames;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

bool bmpComplete(const QByteArray& bytes) {
    if (bytes.size() < 26) {
        return false;
    }
    const qint64 offset = le32(bytes, 10);
    const quint32 headerSize = le32(bytes, 14);
    qint64 width;
    qint64 height;
    int bits;
    int compression = 0;
    if (headerSize == 12) {  // the OS/2 header
        width = le16(bytes, 18);
        height = le16(bytes, 20);
        bits = int(le16(bytes, 24));
    } else {
        if (bytes.size() < 34) {
            return false;
        }
        width = qint32(le32(bytes, 18));
        height = qint32(le32(bytes, 22));
        bits = int(le16(bytes, 28));
        compression = int(le32(bytes, 30));
    }
    if (offset > bytes.size()) {
        return false;
    }
    if (compression == 1 || compression == 2) {
        return rleComplete(bytes, offset, compression == 2);
    }
    const qint64 stride = ((qAbs(width) * bits + 31) / 32) * 4;
    return offset + stride * qAbs(height) <= bytes.size();
}

qint64 decodedBytes(QSize size, QImage::Format format) {
    const int bits =
        format == QImage::Format_Invalid ? 32 : int(QImage::toPixelFormat(format).bitsPerPixel());
    const qint64 bytesPerLine = ((qint64(size.width()) * bits + 31) / 32) * 4;
    return bytesPerLine * size.height();
}
