// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

#include "commands/PictureFormats.h"

// The image library behind the commands: pictures read through Qt's image reader (its size
// checked before anything is decoded), PNG written through Qt's image writer, the X bitmap,
// C header and BDF font as text.
class ImageLibrary final : public PictureFormats {
public:
    bool isPicture(const QByteArray& head) const override;
    std::vector<PictureEntry> readPicture(const QByteArray& bytes, bool isHeader,
                                          const QString& baseName,
                                          const PictureReadOptions& options,
                                          PictureReadNotes* notes = nullptr) const override;
    QByteArray writePicture(const std::vector<PictureEntry>& entries, PictureKind kind,
                            const QString& baseName,
                            const PictureWriteOptions& options) const override;
};

// The format name of Qt's image reader for a picture's first bytes; empty when none fits.
QByteArray pictureFormatOf(const QByteArray& head);

// The entries as a PNG sheet carrying its layout and names.
QByteArray pngBytes(const std::vector<PictureEntry>& entries, const SheetLayout& layout);
