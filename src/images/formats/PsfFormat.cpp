// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Linux console's PSF font: versions 1 and 2 read, plain or gzipped, one glyph an entry;
// written as PSF 2 with a Unicode table, gzipped as ".psf.gz". It keeps pixels only.
#include "core/Failure.h"
#include "core/FileKind.h"
#include "core/Gzip.h"
#include "core/Texts.h"
#include "images/FontFormats.h"
#include "images/ImageLibrary.h"

namespace {

// The suffix of a gzipped font, as the console's fonts are installed.
// A constant, not a QString: the registry may be made before this file's objects are.
constexpr QLatin1String GzipSuffix("psf.gz");

std::vector<PictureEntry> read(const QByteArray& bytes, const QString&, const PictureReadOptions&,
                               PictureReadNotes&) {
    if (!isPsfHead(bytes)) {
        throw Failure::of(Failure::BadFileFormat, texts::fontBroken);
    }
    return readFont(bytes);
}

QByteArray write(const std::vector<PictureEntry>& entries, const QString&,
                 const PictureWriteOptions& options) {
    // Every glyph's encoding a code point.
    if (options.first < 0 || options.first + qsizetype(entries.size()) - 1 > 0x10FFFF) {
        throw Failure::of(Failure::InvalidArgument);
    }
    const QByteArray font = psfBytes(entries, options.first);
    return options.suffix == GzipSuffix ? gzipped(font) : font;
}

}  // namespace

const PictureFormat& psfFormat() {
    static const PictureFormat format{
        "psf",
        {QStringLiteral("psf"), QString(GzipSuffix)},
        FileKind::Psf,
        [](QByteArrayView head) { return isPsfHead(head); },
        &texts::fontsFilterName,
        read,
        write,
        &texts::psfFilter,
        ForList,
        1,
        &texts::convertNotPsf,
        KeepsTrailingEmpty,
        0,
    };
    return format;
}
