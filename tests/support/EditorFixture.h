// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <cstddef>
#include <source_location>

#include "commands/Editor.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"

// An editor over the scripted platform, for tests of the commands on the editor's state.
class EditorFixture : public ::testing::Test {
protected:
    // Expects that box k was shown, with the program's title and exactly these fields.
    void expectBox(std::size_t k, const QString& text, MsgIcon icon, MsgButtons buttons,
                   std::source_location call = std::source_location::current()) {
        ASSERT_LT(k, platform.boxes.size());
        expectMessageBox(platform.boxes[k], text, icon, buttons, QStringLiteral("Z.O.F."), call);
    }

    FakePlatform platform;
    Editor editor{platform};
};
