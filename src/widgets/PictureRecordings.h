// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <cstddef>
#include <span>

// One of the program's pictures as the toolkit's SVG renderer drew it at build time: the
// bytes of a QPicture recorded at the picture's default size (the SVG file's width and height).
struct PictureRecording {
    const char* name;  // ":/icons/undo.svg" for resources/icons/undo.svg
    const unsigned char* bytes;
    std::size_t size;
    QSize defaultSize;
};

// Every recorded picture; written by the build (resources/RecordPictures.cpp).
std::span<const PictureRecording> pictureRecordings();
