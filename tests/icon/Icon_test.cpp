#include <gtest/gtest.h>

#include "icon/Icon.h"

TEST(IconSmoke, TopLeftPixel) {
    Icon icon;
    icon.toggle(0, 7);
    EXPECT_EQ(icon.codezeile, QStringLiteral("8000000000000000"));
}
