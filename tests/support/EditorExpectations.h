// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "core/Icon.h"
#include "support/FakePlatform.h"

// Expects a message box of the program's own title with exactly this text, icon and buttons.
inline void expectMessageBox(const FakePlatform::Box& box, const QString& text, MsgIcon icon,
                             MsgButtons buttons) {
    EXPECT_EQ(box.text, text);
    EXPECT_EQ(box.title, QStringLiteral("Z.O.F."));
    EXPECT_EQ(box.icon, icon);
    EXPECT_EQ(box.buttons, buttons);
}

// Expects every row of the icon to show, as text and as its byte, its two digits of `code`.
inline void expectRows(const Icon& icon, const QString& code) {
    for (int r = 0; r < Icon::Size; ++r) {
        EXPECT_EQ(icon.rowText(r), code.mid(2 * r, 2)) << r;
        EXPECT_EQ(icon.rowByte(r), code.mid(2 * r, 2).toInt(nullptr, 16)) << r;
    }
}
