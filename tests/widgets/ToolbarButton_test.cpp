// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar button's edge as it is painted: raised, sunken while pressed, and reaching the
// button's outermost pixels on every side.
#include <gtest/gtest.h>

#include <QImage>

#include "support/QtTestApp.h"
#include "widgets/ToolbarButton.h"

namespace {

const auto* const qtApp = addQtTestApp();

const QColor White(255, 255, 255);
const QColor Grey(128, 128, 128);
const QColor Black(0, 0, 0);

QImage paintedAt(ToolbarButton& button, bool down) {
    button.setDown(down);
    return button.grab().toImage();
}

TEST(ToolbarButton, EdgesLieOnTheOutermostPixels) {
    ToolbarButton button(QString{});
    button.resize(31, 31);
    const int last = 30;
    struct Case {
        bool down;
        QColor topLeft, bottomRight, innerShadow;
    } cases[] = {
        {false, White, Black, Grey},  // raised: light above and left, dark below and right
        {true, Black, White, Grey},   // pressed: swapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.down ? "pressed" : "raised");
        const QImage image = paintedAt(button, c.down);
        ASSERT_EQ(image.size(), QSize(31, 31));
        for (int k = 1; k < last; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(image.pixelColor(k, 0), c.topLeft);
            EXPECT_EQ(image.pixelColor(0, k), c.topLeft);
            // The last row and column are the edge itself: no strip of ground beyond it.
            EXPECT_EQ(image.pixelColor(k, last), c.bottomRight);
            EXPECT_EQ(image.pixelColor(last, k), c.bottomRight);
        }
        if (c.down) {
            EXPECT_EQ(image.pixelColor(5, 1), c.innerShadow);
            EXPECT_EQ(image.pixelColor(1, 5), c.innerShadow);
            EXPECT_EQ(image.pixelColor(5, last - 1), ToolbarButton::Ground);
        } else {
            EXPECT_EQ(image.pixelColor(5, last - 1), c.innerShadow);
            EXPECT_EQ(image.pixelColor(last - 1, 5), c.innerShadow);
            EXPECT_EQ(image.pixelColor(5, 1), ToolbarButton::Ground);
        }
        EXPECT_EQ(image.pixelColor(15, 4), ToolbarButton::Ground);  // above the picture
    }
}

}  // namespace
