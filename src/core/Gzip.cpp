// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "core/Failure.h"

namespace {

// zlib reads 32 bits of window and header flags: 16 + 15 asks for a gzip stream.
constexpr int GzipWindow = 16 + MAX_WBITS;

// zlib's counts are unsigned int; every buffer here is far smaller (fonts of a few MiB).
uInt sizeOf(qsizetype size) {
    return uInt(std::min<qsizetype>(size, qsizetype(UINT_MAX)));
}

Bytef* in(QByteArrayView bytes) {
    return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

// Inflates `bytes` into `out` as far as both allow; the zlib result and the bytes made.
std::pair<int, qsizetype> inflateInto(QByteArrayView bytes, QByteArray& out, int flush) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindow) != Z_OK) {
        throw Failure::of(Failure::OutOfMemory);
    }
    stream.next_in = in(bytes);
    stream.avail_in = sizeOf(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = sizeOf(out.size());
    const int result = inflate(&stream, flush);
    const qsizetype made = qsizetype(stream.total_out);
    inflateEnd(&stream);
    return {result, made};
}

}  // namespace

bool isGzipHead(QByteArrayView bytes) {
    return bytes.startsWith(QByteArrayView("\x1F\x8B\x08", 3));
}

QByteArray gzipped(QByteArrayView bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindow, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw Failure::of(Failure::OutOfMemory);
    }
    QByteArray out(qsizetype(deflateBound(&stream, sizeOf(bytes.size()))), Qt::Uninitialized);
    stream.next_in = in(bytes);
    stream.avail_in = sizeOf(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = sizeOf(out.size());
    // deflateBound leaves room for the whole stream, so one call ends it.
    const int result = deflate(&stream, Z_FINISH);
    const qsizetype made = qsizetype(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END) {
        throw Failure::of(Failure::OutOfMemory);
    }
    out.truncate(made);
    return out;
}

std::optional<QByteArray> gunzipped(QByteArrayView bytes, qsizetype max) {
    // One byte more than allowed tells a stream that is too long from one that just fits.
    QByteArray out(max + 1, Qt::Uninitialized);
    const auto [result, made] = inflateInto(bytes, out, Z_FINISH);
    if (result != Z_STREAM_END || made > max) {
        return std::nullopt;
    }
    out.truncate(made);
    return out;
}

QByteArray gunzippedStart(QByteArrayView head, qsizetype size) {
    QByteArray out(size, Qt::Uninitialized);
    const auto [result, made] = inflateInto(head, out, Z_SYNC_FLUSH);
    if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) {
        return {};
    }
    out.truncate(made);
    return out;
}
