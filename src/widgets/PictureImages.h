// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QtGlobal>
#include <span>

// One of the program's pictures drawn at build time from its recording (Picture::image), at
// one size in pixels: the sizes that a window at scale 1 asks for while it starts, so that
// starting paints no picture at all.
struct PictureImage {
    const char* name;       // ":/icons/undo.svg"
    QSize size;             // in pixels
    const quint32* pixels;  // ARGB32 premultiplied, row after row, size.width() to a row
};

// Every drawn image; written by the build (resources/RenderPictures.cpp).
std::span<const PictureImage> pictureImages();
