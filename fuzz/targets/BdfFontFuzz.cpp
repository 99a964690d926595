// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The BDF font reader. Invariants: a refusal is Failure 321 and nothing else; what is read is
// 1 to 299 entries with names and prefixes a list entry keeps whole; written again as the
// program's BDF font it reads back as the same list entries.

#include "../FuzzSupport.h"
#include "commands/PictureFormats.h"
#include "core/Failure.h"
#include "images/FontFormats.h"
#include "images/SourceFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every input a BDF font, whatever its first bytes.
    const QByteArray bytes =
        "STARTFONT" + QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<PictureEntry> entries;
    try {
        entries = readFont(bytes);
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::BadFileFormat, "a font refused oddly");
        return 0;
    }
    fuzz::check(!entries.empty() && entries.size() <= std::size_t(IconList::MaxEntries),
                "no entry, or more than a list holds");
    QStringList lines;
    for (const PictureEntry& entry : entries) {
        fuzz::check(keptName(entry.name) == entry.name && keptPrefix(entry.prefix) == entry.prefix,
                    "a name or prefix that the entry would not keep");
        lines << listEntryOfPicture(entry);
    }
    QStringList back;
    for (const PictureEntry& entry : readFont(bdfBytes(entries, QStringLiteral("f"), 0))) {
        back << listEntryOfPicture(entry);
    }
    fuzz::check(back == lines, "the font written again reads back otherwise");
    return 0;
}
