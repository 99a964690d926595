// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QString>
#include <source_location>
#include <string>

#include "core/Icon.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

// Expects a message box with exactly this icon, buttons and title (the program's own unless
// given) and a text that `text` matches: a QString for exactly that text, the text matchers
// below where a test looks at part of it, or ::testing::_ where the test reads its lines. A
// failure names the line of the call.
inline void expectMessageBox(const FakePlatform::Box& box,
                             const ::testing::Matcher<const QString&>& text, MsgIcon icon,
                             MsgButtons buttons, const QString& title = QStringLiteral("Z.O.F."),
                             std::source_location call = std::source_location::current()) {
    const ::testing::ScopedTrace trace(call.file_name(), static_cast<int>(call.line()),
                                       "the message box expected here");
    EXPECT_THAT(box.text, text);
    EXPECT_EQ(box.title, title);
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, buttons);
}

// Matchers of a message text, for texts that hold a path or a system's own words.
MATCHER_P(TextStartsWith, prefix,
          std::string(negation ? "does not start" : "starts") + " with " +
              ::testing::PrintToString(QString(prefix))) {
    return arg.startsWith(prefix);
}
MATCHER_P(TextEndsWith, suffix,
          std::string(negation ? "does not end" : "ends") + " with " +
              ::testing::PrintToString(QString(suffix))) {
    return arg.endsWith(suffix);
}
MATCHER_P(TextContains, part,
          std::string(negation ? "does not contain" : "contains") + " " +
              ::testing::PrintToString(QString(part))) {
    return arg.contains(part);
}

// Expects every row of the icon to show, as text and as its byte, its two digits of `code`.
inline void expectRows(const Icon& icon, const QString& code) {
    for (int r = 0; r < Icon::Size; ++r) {
        EXPECT_EQ(icon.rowText(r), code.mid(2 * r, 2)) << r;
        EXPECT_EQ(icon.rowByte(r), code.mid(2 * r, 2).toInt(nullptr, 16)) << r;
    }
}
