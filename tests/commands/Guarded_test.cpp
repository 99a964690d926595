// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/Report.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

namespace {

// Whatever a command lets escape becomes a failure box; the program goes on.
TEST(Guarded, EveryEscapingFailureBecomesABox) {
    FakePlatform platform;
    Editor editor{platform};
    guarded(editor, [] { throw Failure::of(Failure::TypeMismatch); });
    guarded(editor, [] { throw std::bad_alloc(); });
    guarded(editor, [] { throw std::runtime_error("kaputt"); });
    bool ran = false;
    guarded(editor, [&] { ran = true; });

    EXPECT_TRUE(ran);
    ASSERT_EQ(platform.boxes.size(), 3u);
    EXPECT_EQ(platform.boxes[0].text,
              QStringLiteral(
                  "Ein Windows-Fehler ist aufgetreten:\rTypen unverträglich\rFehlernummer:  13\r"));
    EXPECT_EQ(
        platform.boxes[1].text,
        QStringLiteral(
            "Ein Windows-Fehler ist aufgetreten:\rNicht genügend Speicher\rFehlernummer:  7\r"));
    EXPECT_EQ(platform.boxes[2].text,
              QStringLiteral("Ein Windows-Fehler ist aufgetreten:\rkaputt\rFehlernummer:  51\r"));
    for (const FakePlatform::Box& box : platform.boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Z.O.F."));
        EXPECT_EQ(box.icon, MsgIcon::Critical);
        EXPECT_EQ(box.buttons, MsgButtons::Ok);
    }
}

}  // namespace
