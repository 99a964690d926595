// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The name field and the code line on their fixed light grey under any desktop theme: the
// theme's text colour while it is readable there, black otherwise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <memory>

#include "commands/Editor.h"
#include "core/ControlNames.h"
#include "support/FakePlatform.h"
#include "support/QtTestApp.h"
#include "widgets/Contrast.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"

namespace {

const auto* const qtApp = addQtTestApp();

const QColor FieldGrey(224, 224, 224);

TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},  // either order
        {QColor(119, 119, 119), Qt::white, 4.48},
        {FieldGrey, FieldGrey, 1.0},
        {FieldGrey, QColor(238, 238, 236), 1.1},  // a dark theme's light text on the grey
        {FieldGrey, Qt::black, 15.91},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.name().toStdString() + " on " + c.b.name().toStdString());
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.05);
    }
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
}

// The luminance is computed without the maths library: for every channel value a colour can
// hold (16 bits), as the formula gives it with std::pow, to the last bits of a double.
TEST(Contrast, LuminanceOfEveryChannelValueAsTheFormulaGivesIt) {
    double largest = 0;
    for (int value = 0; value <= 65535; ++value) {
        QColor grey;
        grey.setRgbF(float(value / 65535.0), float(value / 65535.0), float(value / 65535.0));
        const double c = grey.redF();
        const double expected = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        const double got = relativeLuminance(grey);
        if (expected > 0) {
            largest = std::max(largest, std::abs(got - expected) / expected);
        } else {
            EXPECT_EQ(got, 0.0);
        }
    }
    EXPECT_LT(largest, 1e-14);
}

TEST(Contrast, KeepsAReadableColourAndFallsBackToBlack) {
    EXPECT_EQ(readableOn(FieldGrey, QColor(0, 0, 128)), QColor(0, 0, 128));
    EXPECT_EQ(readableOn(FieldGrey, QColor(64, 64, 64)), QColor(64, 64, 64));
    EXPECT_EQ(readableOn(FieldGrey, QColor(238, 238, 236)), QColor(Qt::black));
    // Just below the limit: grey 118 on 224 is about 4.4 : 1.
    EXPECT_LT(contrastRatio(FieldGrey, QColor(118, 118, 118)), ReadableContrast);
    EXPECT_EQ(readableOn(FieldGrey, QColor(118, 118, 118)), QColor(Qt::black));
}

// Builds the main window under an application palette and gives its two grey fields.
class ThemedWindow : public ::testing::Test {
protected:
    void TearDown() override {
        window.reset();
        QApplication::setPalette(saved);
    }
    void build(const QPalette& theme) {
        QApplication::setPalette(theme);
        window = std::make_unique<MainWindow>(editor);
        name = window->findChild<QLineEdit*>(controlName(Control::txtName));
        code = window->findChild<PaintedLabel*>(controlName(Control::lblCodeZeile));
        ASSERT_NE(name, nullptr);
        ASSERT_NE(code, nullptr);
    }

    const QPalette saved = QApplication::palette();
    FakePlatform platform;
    Editor editor{platform};
    std::unique_ptr<MainWindow> window;
    QLineEdit* name = nullptr;
    PaintedLabel* code = nullptr;
};

// A dark theme such as Adwaita dark: light text on dark ground everywhere.
QPalette darkTheme() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Base, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 236));
    return dark;
}

TEST_F(ThemedWindow, DarkThemeKeepsTheGreyFieldsReadable) {
    build(darkTheme());
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        SCOPED_TRACE(group);
        const QPalette& n = name->palette();
        EXPECT_EQ(n.color(group, QPalette::Base), FieldGrey);
        EXPECT_GE(contrastRatio(n.color(group, QPalette::Text), n.color(group, QPalette::Base)),
                  ReadableContrast);
        const QPalette& c = code->palette();
        EXPECT_EQ(c.color(group, QPalette::Window), FieldGrey);
        EXPECT_GE(
            contrastRatio(c.color(group, QPalette::WindowText), c.color(group, QPalette::Window)),
            ReadableContrast);
    }
    // The rest of the window follows the theme.
    EXPECT_EQ(window->palette().color(QPalette::WindowText), QColor(238, 238, 236));
    EXPECT_EQ(window->findChild<QLabel*>(controlName(Control::lblName))
                  ->palette()
                  .color(QPalette::WindowText),
              QColor(238, 238, 236));
}

TEST_F(ThemedWindow, ReadableThemeColoursAreKept) {
    QPalette theme;
    theme.setColor(QPalette::Text, QColor(0, 0, 128));
    theme.setColor(QPalette::WindowText, QColor(40, 40, 40));
    build(theme);
    EXPECT_EQ(name->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(code->palette().color(QPalette::WindowText), QColor(40, 40, 40));
}

}  // namespace
