// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/ImageLibrary.h"

#include "core/FileKind.h"

// The formats, one file each in src/images/formats. A new format is its file, one line here
// and one in the list below.
const PictureFormat& pngFormat();
const PictureFormat& gifFormat();
const PictureFormat& bmpFormat();
const PictureFormat& pnmFormat();
const PictureFormat& xbmFormat();
const PictureFormat& cHeaderFormat();
const PictureFormat& bdfFormat();
const PictureFormat& psfFormat();

ImageLibrary::ImageLibrary()
    : PictureFormats({&pngFormat(), &gifFormat(), &bmpFormat(), &pnmFormat(), &xbmFormat(),
                      &cHeaderFormat(), &bdfFormat(), &psfFormat()}) {}

QByteArray pictureFormatOf(const QByteArray& head) {
    // The same signatures by which a file is told as a picture everywhere else.
    return pictureFormatOfHead(head);
}
