// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>

#include "core/IconDescription.h"
#include "support/QStringPrinter.h"

namespace {

// One row's byte and how it is told, in German and in English: runs of the same state from
// the left, a single pixel by its state alone.
struct RowCase {
    std::uint8_t byte;
    const char* de;
    const char* en;
};

const RowCase RowCases[] = {
    {0x00, "8 aus", "8 off"},
    {0xFF, "8 an", "8 on"},
    {0x18, "3 aus, 2 an, 3 aus", "3 off, 2 on, 3 off"},
    {0x80, "an, 7 aus", "on, 7 off"},  // the leftmost pixel is bit 7
    {0x01, "7 aus, an", "7 off, on"},
    {0xAA, "an, aus, an, aus, an, aus, an, aus", "on, off, on, off, on, off, on, off"},
    {0xF0, "4 an, 4 aus", "4 on, 4 off"},
    {0x7E, "aus, 6 an, aus", "off, 6 on, off"},
};

TEST(IconDescription, EveryRowIsToldInRunsFromTheLeft) {
    for (const RowCase& c : RowCases) {
        IconRows rows{};
        rows[2] = c.byte;  // the third row, between two empty ones
        const QStringList de = describedRows(rows, 1);
        const QStringList en = describedRows(rows, 2);
        ASSERT_EQ(de.size(), 8);
        ASSERT_EQ(en.size(), 8);
        EXPECT_EQ(de[2], QStringLiteral("Zeile 3: ") + QString::fromUtf8(c.de)) << int(c.byte);
        EXPECT_EQ(en[2], QStringLiteral("Row 3: ") + QString::fromUtf8(c.en)) << int(c.byte);
        EXPECT_EQ(de[1], QStringLiteral("Zeile 2: 8 aus"));
        EXPECT_EQ(en[3], QStringLiteral("Row 4: 8 off"));
    }
}

TEST(IconDescription, TheRowsRunFromTheTopInTheirOrder) {
    // The heart of the browser's examples, 6B30F90EC7DD01E4.
    const IconRows heart{0x6B, 0x30, 0xF9, 0x0E, 0xC7, 0xDD, 0x01, 0xE4};
    EXPECT_EQ(describedRows(heart, 2),
              QStringList({"Row 1: off, 2 on, off, on, off, 2 on", "Row 2: 2 off, 2 on, 4 off",
                           "Row 3: 5 on, 2 off, on", "Row 4: 4 off, 3 on, off",
                           "Row 5: 2 on, 3 off, 3 on", "Row 6: 2 on, off, 3 on, off, on",
                           "Row 7: 7 off, on", "Row 8: 3 on, 2 off, on, 2 off"}));
}

}  // namespace
