// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a terminal is handed of a name: every control escaped, every other character kept.

#include <gtest/gtest.h>

#include "core/SafeNames.h"
#include "support/QStringPrinter.h"

namespace {

TEST(SafeNames, TerminalsGetControlsEscapedAndEveryOtherCharacterAsItIs) {
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {QStringLiteral("\x1B[31mred\a"), QStringLiteral("\\x1B[31mred\\x07")},
        {QString(QChar(0)) + QStringLiteral("\t\r\n\x1F"),
         QStringLiteral("\\x00\\x09\\x0D\\x0A\\x1F")},
        {QStringLiteral(" ~\x7F"), QStringLiteral(" ~\\x7F")},
        // The C1 controls as characters (0x9B opens a sequence as ESC [ does), not the bytes
        // of a letter's UTF-8.
        {QStringLiteral("\u0080\u009B\u009F"), QStringLiteral("\\x80\\x9B\\x9F")},
        {QStringLiteral("\u00A0B\u00E4r \u00C4\u20AC\u200B\U0001F600"),
         QStringLiteral("\u00A0B\u00E4r \u00C4\u20AC\u200B\U0001F600")},
        {QStringLiteral("C:\\x1B stays"), QStringLiteral("C:\\x1B stays")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(terminalSafe(c.text), c.shown);
    }
}

}  // namespace
