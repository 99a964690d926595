// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>

#include "commands/Report.h"
#include "support/EditorExpectations.h"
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
    const QString texts[] = {
        QStringLiteral(
            "Ein Windows-Fehler ist aufgetreten:\rTypen unverträglich\rFehlernummer:  13\r"),
        QStringLiteral(
            "Ein Windows-Fehler ist aufgetreten:\rNicht genügend Speicher\rFehlernummer:  7\r"),
        QStringLiteral("Ein Windows-Fehler ist aufgetreten:\rkaputt\rFehlernummer:  51\r"),
    };
    for (std::size_t k = 0; k < 3; ++k) {
        expectMessageBox(platform.boxes[k], texts[k], MsgIcon::Critical, MsgButtons::Ok);
    }
}

}  // namespace
