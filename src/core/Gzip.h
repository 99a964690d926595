// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

// gzip streams (RFC 1952), as gzip and the Linux console's font tools read and write them.

// Whether the bytes begin as a gzip stream of deflated data does.
bool isGzipHead(QByteArrayView bytes);
// The bytes as one gzip stream, compressed as far as zlib can.
QByteArray gzipped(QByteArrayView bytes);
// The whole of the gzip stream `bytes`, inflated; nothing for a stream that is broken, cut
// short, or inflates to more than `max` bytes.
std::optional<QByteArray> gunzipped(QByteArrayView bytes, qsizetype max);
// The first `size` bytes that the start of a gzip stream inflates to, fewer where the bytes
// given or the stream end first or the stream turns out broken: enough to tell what a
// compressed file is from its first bytes.
QByteArray gunzippedStart(QByteArrayView head, qsizetype size);
