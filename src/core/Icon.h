// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/IconTransforms.h"

// Two characters to eight "0"/"1" characters, most significant bit first. A text that is
// not two characters long gives the empty text; two characters that are not both
// hexadecimal digits (either case) throw Failure 13.
QString HexNachBits(const QString& pair);

// The row byte of a pair, read through HexNachBits (the first bit is the leftmost pixel):
// nothing for a text that is not two characters long; throws Failure 13 like HexNachBits.
std::optional<std::uint8_t> pairByte(const QString& pair);

// The row byte as two upper-case hexadecimal digits ("05", "FF").
QString hexPair(std::uint8_t byte);

// Whether every complete pair within the first sixteen characters of a code line is a
// hexadecimal number, i.e. whether loading it into an icon cannot fail.
bool isLoadableCodeLine(const QString& code);

// The 8 x 8 icon in the editor: pixels, the eight row texts, the code line `codezeile`,
// the text that the code line label shows, and the change flag `icongeaendert`.
// Rows run 0 (top) to 7 (bottom); within a row the pixel index runs 0 (right) to 7 (left),
// so pixel i of a row is bit i of its row byte.
class Icon {
public:
    static constexpr int Size = 8;
    static const QString EmptyCode;  // "0000000000000000"

    bool pixel(int row, int index) const { return (bytes_[row] >> index) & 1; }
    std::uint8_t rowByte(int row) const { return bytes_[row]; }
    const QString& rowText(int row) const { return rowTexts_[row]; }
    const IconRows& rows() const { return bytes_; }

    // The code line and the text of the code line label; they differ after a delete.
    QString codezeile = EmptyCode;
    QString codeLabel = EmptyCode;
    bool icongeaendert = false;

    // Turns one pixel over, writes its row's pair into `codezeile` (upper case) and shows
    // `codezeile` in the label; sets `icongeaendert`. A code line too short to hold the
    // row's pair is first completed from the rows that the grid shows.
    void toggle(int row, int index);

    // Loads the rows of a code line, 0 to 7, into pixels and row texts; row texts keep the
    // case they were read with. Stops at the first pair that is not hexadecimal (throws
    // Failure 13) with the earlier rows loaded. A pair of fewer than two characters sets
    // the row text and keeps the row's pixels. Never reads past the sixteenth character;
    // changes neither the code line, nor its label, nor the flag.
    void IconEinfuegen(const QString& hexcode);

    // Shows a whole new picture as drawing would: pixels, row texts (upper case), the code
    // line and its label the sixteen digits of the rows; sets `icongeaendert`.
    void setRows(const IconRows& rows);

    // Every pixel off, every row text "00", the label "0000000000000000"; `codezeile` and
    // the flag stay (the callers decide).
    void clear();

    // Every pixel on, every row text "FF", the code line and its label sixteen F digits;
    // sets `icongeaendert`.
    void allBlack();

private:
    IconRows bytes_{};
    std::array<QString, Size> rowTexts_{
        QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
        QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00")};
};

// The rule of the name field: at most 25 characters.
struct NameLimit {
    static constexpr int MaxLength = 25;
    static bool exceeds(const QString& name) { return name.size() > MaxLength; }
    static QString cut(const QString& name) { return name.left(MaxLength); }
};
