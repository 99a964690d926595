// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console font reader: PSF 1 and 2, plain or gzipped. Invariants: a refusal is Failure
// 321 and nothing else; what is read is 1 to 299 glyphs with names a list entry keeps; written
// again as a PSF 2 font it reads back as the same glyphs.

#include "../FuzzSupport.h"
#include "commands/PictureFormats.h"
#include "core/Failure.h"
#include "images/FontFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<PictureEntry> entries;
    try {
        entries = readFont(bytes);
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::BadFileFormat, "a font refused oddly");
        return 0;
    }
    fuzz::check(!entries.empty() && entries.size() <= std::size_t(IconList::MaxEntries),
                "no glyph, or more than a list holds");
    if (bytes.startsWith("STARTFONT")) {
        return 0;  // a BDF font: its own target looks at it
    }
    for (const PictureEntry& entry : entries) {
        fuzz::check(keptName(entry.name) == entry.name && !entry.name.isEmpty(),
                    "a name that the entry would not keep");
    }
    const std::vector<PictureEntry> back = readFont(psfBytes(entries, 32));
    fuzz::check(back.size() == entries.size(), "the font written again has other glyphs");
    for (std::size_t k = 0; k < back.size(); ++k) {
        fuzz::check(back[k].rows == entries[k].rows, "a glyph written again reads back otherwise");
    }
    return 0;
}
