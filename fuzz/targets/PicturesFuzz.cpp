// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The image library's readers: pictures through Qt's image reader and C headers. Invariants:
// a refusal is Failure 321 or 9 and nothing else; what is read is at most 299 icons with
// names and prefixes a list entry keeps whole; written again as a PNG sheet (and as a header) it
// reads back as the same icons and names.

#include "../FuzzSupport.h"
#include "commands/PictureFormats.h"
#include "core/Failure.h"
#include "images/ImageLibrary.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte chooses a header and the reading options; the rest is the file.
    const bool header = data[0] & 1;
    PictureReadOptions options;
    options.scale = 1 + ((data[0] >> 1) & 3);
    options.gap = data[0] & 8;
    options.invert = data[0] & 16;
    options.threshold = 1 + data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const ImageLibrary library;
    std::vector<PictureEntry> icons;
    try {
        icons = library.readPicture(bytes, header ? &library.named("h") : nullptr,
                                    QStringLiteral("f"), options);
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::BadFileFormat ||
                        failure.number == Failure::SubscriptOutOfRange,
                    "a picture refused oddly");
        return 0;
    }
    fuzz::check(!icons.empty() && icons.size() <= std::size_t(IconList::MaxEntries),
                "no icon, or more than a list holds");
    for (const PictureEntry& icon : icons) {
        // Names kept whole, but never with what would end the name or the entry.
        fuzz::check(keptName(icon.name) == icon.name && keptPrefix(icon.prefix) == icon.prefix,
                    "a name that the entry would not keep");
    }
    const QByteArray png = library.writePicture(icons, library.named("png"), "f", {});
    fuzz::check(library.readPicture(png, nullptr, "f", {}) == icons, "a PNG read back differs");
    const QByteArray h = library.writePicture(icons, library.named("h"), "f", {});
    const std::vector<PictureEntry> back = library.readPicture(h, &library.named("h"), "f", {});
    for (std::size_t k = 0; k < icons.size(); ++k) {
        fuzz::check(back[k].rows == icons[k].rows, "a header read back differs");
    }
    return 0;
}
