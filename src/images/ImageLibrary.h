// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include "commands/PictureFormats.h"

// The image library behind the commands: every format of src/images/formats, registered in
// the order the dialogs list them.
class ImageLibrary final : public PictureFormats {
public:
    ImageLibrary();
};

// The format name of Qt's image reader for a picture's first bytes; empty when none fits.
QByteArray pictureFormatOf(const QByteArray& head);

// The entries as a PNG sheet carrying its layout and names.
QByteArray pngBytes(const std::vector<PictureEntry>& entries, const SheetLayout& layout);
