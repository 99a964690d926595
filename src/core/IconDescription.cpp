// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IconDescription.h"

#include "core/Texts.h"

QStringList describedRows(const IconRows& rows, int sprache) {
    const QString on = texts::pixelOn.pick(sprache);
    const QString off = texts::pixelOff.pick(sprache);
    QStringList lines;
    for (int row = 0; row < 8; ++row) {
        QStringList runs;
        // Bit 7 is the leftmost pixel.
        for (int bit = 7; bit >= 0;) {
            const bool state = (rows[row] >> bit) & 1;
            int length = 0;
            while (bit >= 0 && bool((rows[row] >> bit) & 1) == state) {
                ++length;
                --bit;
            }
            const QString& word = state ? on : off;
            runs << (length == 1 ? word : QStringLiteral("%1 %2").arg(length).arg(word));
        }
        lines << texts::describedRow.pick(sprache).arg(row + 1).arg(
            runs.join(QStringLiteral(", ")));
    }
    return lines;
}
