// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// Checks of a picture's bytes made before anything is decoded: whether the file runs whole
// to the end its structure promises (a cut file decodes to garbage without a word from Qt's
// readers), how many frames it holds, and what its decoded image would take.

// Whether a PNG's chunks run whole up to its end chunk.
bool pngComplete(const QByteArray& bytes);

// The number of frames of a GIF whose blocks run whole up to its trailer; nothing for a
// GIF that is cut or breaks its block structure.
std::optional<int> gifFrames(const QByteArray& bytes);

// Whether a BMP holds every byte of pixels its header promises (for run-length data: up to
// its end-of-bitmap code).
bool bmpComplete(const QByteArray& bytes);

// The bytes a decoded image of `size` in `format` takes; a format that is not known yet
// (the reader tells none) counts four bytes a pixel, the most any of its readers but the
// 16-bit PNG one gives.
qint64 decodedBytes(QSize size, QImage::Format format);

// The most a decoded picture may take, in MiB: Qt's image reader is held to it too.
inline constexpr int MaxDecodedMiB = 64;
