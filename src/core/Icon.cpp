// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Icon.h"

#include <algorithm>

#include "core/Failure.h"

namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    return -1;
}

// The value of a two-character pair, or -1 when it is not a hexadecimal number.
int pairValue(QChar high, QChar low) {
    const int h = hexValue(high);
    const int l = hexValue(low);
    return (h < 0 || l < 0) ? -1 : h * 16 + l;
}

}  // namespace

const QString Icon::EmptyCode = QStringLiteral("0000000000000000");

QString HexNachBits(const QString& pair) {
    if (pair.size() != 2) {
        return QString();
    }
    const int v = pairValue(pair[0], pair[1]);
    if (v < 0) {
        throw Failure::of(Failure::TypeMismatch);
    }
    QString bits(8, QLatin1Char('0'));
    for (int k = 0; k < 8; ++k) {
        if (v & (0x80 >> k)) {
            bits[k] = QLatin1Char('1');
        }
    }
    return bits;
}

std::optional<std::uint8_t> pairByte(const QString& pair) {
    const QString bits = HexNachBits(pair);
    if (bits.size() != 8) {
        return std::nullopt;
    }
    std::uint8_t byte = 0;
    for (int k = 0; k < 8; ++k) {
        if (bits[k] == QLatin1Char('1')) {
            byte |= static_cast<std::uint8_t>(0x80u >> k);
        }
    }
    return byte;
}

QString hexPair(std::uint8_t byte) {
    static const char digits[] = "0123456789ABCDEF";
    const QChar pair[2] = {QLatin1Char(digits[byte >> 4]), QLatin1Char(digits[byte & 15])};
    return QString(pair, 2);
}

bool isLoadableCodeLine(const QString& code) {
    const qsizetype end = std::min<qsizetype>(code.size(), 2 * Icon::Size);
    for (qsizetype p = 0; p + 1 < end; p += 2) {
        if (pairValue(code[p], code[p + 1]) < 0) {
            return false;
        }
    }
    return true;
}

void Icon::toggle(int row, int index) {
    bytes_[row] ^= static_cast<std::uint8_t>(1u << index);
    const QString pair = hexPair(bytes_[row]);
    rowTexts_[row] = pair;
    if (codezeile.size() < 2 * row + 2) {
        // No complete pair for this row: the incomplete rows are taken from the grid, so
        // the code line has all sixteen characters and agrees with every row shown.
        const int complete = static_cast<int>(codezeile.size() / 2);
        codezeile.truncate(2 * complete);
        for (int r = complete; r < Size; ++r) {
            codezeile += hexPair(bytes_[r]);
        }
    }
    codezeile.replace(2 * row, 2, pair);
    codeLabel = codezeile;
    icongeaendert = true;
}

void Icon::IconEinfuegen(const QString& hexcode) {
    for (int r = 0; r < Size; ++r) {
        const QString pair = hexcode.mid(2 * r, 2);
        const std::optional<std::uint8_t> byte = pairByte(pair);
        rowTexts_[r] = pair;
        if (byte) {
            bytes_[r] = *byte;
        }
    }
}

void Icon::setRows(const IconRows& rows) {
    bytes_ = rows;
    codezeile.clear();
    for (int r = 0; r < Size; ++r) {
        rowTexts_[r] = hexPair(bytes_[r]);
        codezeile += rowTexts_[r];
    }
    codeLabel = codezeile;
    icongeaendert = true;
}

void Icon::clear() {
    bytes_.fill(0);
    rowTexts_.fill(QStringLiteral("00"));
    codeLabel = EmptyCode;
}

void Icon::allBlack() {
    bytes_.fill(0xFF);
    rowTexts_.fill(QStringLiteral("FF"));
    codezeile = QString(16, QLatin1Char('F'));
    codeLabel = codezeile;
    icongeaendert = true;
}
