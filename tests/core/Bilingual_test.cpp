// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/Failure.h"
#include "core/Texts.h"
#include "support/QStringPrinter.h"

namespace {

// A text with arguments is filled in each language as QString::arg fills it there: a
// Bilingual argument gives each language its own wording, the others stand in both.
TEST(Bilingual, ArgFillsEachLanguageWithItsOwnWording) {
    const Bilingual text{QStringLiteral("%1 liegt in %2 (%3)"),
                         QStringLiteral("%1 lies in %2 (%3)")};
    const Bilingual record{QStringLiteral("Datensatz 3"), QStringLiteral("record 3")};
    const Bilingual filled = text.arg(record, QStringLiteral("MemoDB.pdb"), record);
    EXPECT_EQ(filled.de, QStringLiteral("Datensatz 3 liegt in MemoDB.pdb (Datensatz 3)"));
    EXPECT_EQ(filled.en, QStringLiteral("record 3 lies in MemoDB.pdb (record 3)"));

    // One argument at a time, as QString::arg takes it: a number as a number, the lowest
    // place filled and the others left for the next call.
    const Bilingual limit{QStringLiteral("über %1 Zeichen, %2"), QStringLiteral("over %1, %2")};
    const Bilingual once = limit.arg(qsizetype{4096});
    EXPECT_EQ(once.de, QStringLiteral("über 4096 Zeichen, %2"));
    EXPECT_EQ(once.en, QStringLiteral("over 4096, %2"));
    EXPECT_EQ(once.arg(record).en, QStringLiteral("over 4096, record 3"));
    // The arguments' own %-signs are not filled again.
    EXPECT_EQ(limit.arg(QStringLiteral("%2"), QStringLiteral("x")).en,
              QStringLiteral("over %2, x"));
}

// A failure's description in both languages: its German wording where it has one, the
// description itself (a library's own words) in both otherwise.
TEST(Bilingual, FailureDescriptionsFallBackToTheSharedText) {
    const Failure worded = Failure::of(
        Failure::BadFileFormat, Bilingual{QStringLiteral("kaputt"), QStringLiteral("broken")});
    EXPECT_EQ(worded.descriptions().de, QStringLiteral("kaputt"));
    EXPECT_EQ(worded.descriptions().en, QStringLiteral("broken"));
    const Failure shared = Failure::of(Failure::BadFileFormat, QStringLiteral("Not a zip archive"));
    EXPECT_EQ(shared.descriptions().de, QStringLiteral("Not a zip archive"));
    EXPECT_EQ(shared.descriptions().en, QStringLiteral("Not a zip archive"));
}

}  // namespace
