// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/PictureLosses.h"

#include <algorithm>

#include "core/Texts.h"

PictureLosses pictureLosses(const std::vector<PictureEntry>& entries, const PictureFormat& format,
                            const SheetLayout& layout) {
    PictureLosses losses;
    for (const PictureEntry& entry : entries) {
        if (!(format.keeps & KeepsNames)) {
            losses.names += entry.name.isEmpty() ? 0 : 1;
        }
        if (!(format.keeps & KeepsPrefixes)) {
            losses.prefixes += entry.prefix == QLatin1String("#a") ? 0 : 1;
        }
        if (!(format.keeps & KeepsCodeLines)) {
            losses.codeLines += entry.code ? 1 : 0;
        }
    }
    if (!(format.keeps & KeepsTrailingEmpty) && !entries.empty()) {
        // The reader drops the empty cells after the last one of the last row that is not
        // empty, and keeps at least one.
        const int count = int(entries.size());
        const int columns = std::max(1, std::min(layout.columns, count));
        const int lastRowStart = ((count - 1) / columns) * columns;
        for (int k = count - 1; k >= std::max(lastRowStart, 1) && entries[k].rows == IconRows{};
             --k) {
            ++losses.trailingEmpty;
        }
    }
    return losses;
}

QStringList wordedLosses(const PictureLosses& losses, int sprache) {
    QStringList lines;
    const auto add = [&](int count, const Bilingual& text) {
        if (count > 0) {
            lines << text.arg(texts::counted(count, texts::oneEntry, texts::manyEntries))
                         .pick(sprache);
        }
    };
    add(losses.names, texts::lossNames);
    add(losses.prefixes, texts::lossPrefixes);
    add(losses.codeLines, texts::lossCodeLines);
    add(losses.trailingEmpty, texts::lossTrailingEmpty);
    return lines;
}
