// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A list file of `count` entries, CR LF, with names of ten characters ("#aIcon0001") and
// varied pixels: the list the benchmarks read, show and open.
inline QByteArray listFile(int count) {
    QByteArray bytes;
    for (int k = 1; k <= count; ++k) {
        bytes += "#aIcon" + QByteArray::number(k).rightJustified(4, '0') + '=';
        for (int row = 0; row < 8; ++row) {
            bytes +=
                QByteArray::number((k * 37 + row * 11) % 256, 16).rightJustified(2, '0').toUpper();
        }
        bytes += "\r\n";
    }
    return bytes;
}
