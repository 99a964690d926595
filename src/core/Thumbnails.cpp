// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Thumbnails.h"

#include "core/Failure.h"
#include "core/Icon.h"

Thumbnail browserbild(int slot, const QString& name, const QString& hexteil) {
    Thumbnail thumbnail;
    thumbnail.slot = slot;
    thumbnail.name = name;
    for (int i = 0; i < Icon::Size; ++i) {
        thumbnail.rows[i] = pairByte(hexteil.mid(2 * i, 2)).value_or(0);
    }
    return thumbnail;
}

std::vector<Thumbnail> buildThumbnails(const IconList& list) {
    std::vector<Thumbnail> thumbnails;
    const int count = list.count();
    thumbnails.reserve(static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
        const EntryParts parts = splitEntry(list.slot(k));
        thumbnails.push_back(browserbild(k, parts.name, parts.code));
    }
    return thumbnails;
}

bool allEntriesLoadable(const IconList& list) {
    const int count = list.count();
    try {
        for (int k = 1; k <= count; ++k) {
            // A CR inside an entry would end its line in a saved list file, which then
            // could no longer be opened.
            if (list.slot(k).contains(QLatin1Char('\r')) ||
                !isLoadableCodeLine(splitEntry(list.slot(k)).code)) {
                return false;
            }
        }
    } catch (const Failure&) {
        return false;  // an entry without a valid "="
    }
    return true;
}

bool readListFile(IconList& list, QIODevice& file, std::vector<Thumbnail>& thumbnails) {
    std::vector<Thumbnail> drawn;
    const bool isList =
        list.readFile(file, [&drawn](int slot, const QString& name, const QString& code) {
            drawn.push_back(browserbild(slot, name, code));
        });
    if (isList) {
        thumbnails = std::move(drawn);
    }
    return isList;
}
