// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style under the QuietStyle: the main window looks exactly as under the
// style itself, its menu bar's extension button still has its picture, and nothing of it
// makes Qt load an image format plug-in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/QtTestApp.h"
#include "widgets/MainWindow.h"
#include "widgets/QuietStyle.h"

namespace {

const auto* const qtApp = addQtTestApp();

QImage shownMainWindow() {
    FakePlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return window.grab().toImage();
}

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("/imageformats/");
}

TEST(QuietStyle, LoadsNoImagePluginAndChangesNothingThatShows) {
    const QString key = QApplication::style()->name();
    installQuietStyle();
    ASSERT_NE(dynamic_cast<QuietStyle*>(QApplication::style()), nullptr);
    {
        FakePlatform platform;
        Editor editor(platform);
        MainWindow window(editor);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        for (QToolButton* button : window.menuBar()->findChildren<QToolButton*>()) {
            EXPECT_FALSE(button->icon().pixmap(16, 16).isNull());
        }
        // The process has made its first main window: no image plug-in was loaded for it.
        EXPECT_FALSE(imagePluginLoaded());
    }
    const QImage quiet = shownMainWindow();
    QApplication::setStyle(QStyleFactory::create(key));
    ASSERT_EQ(dynamic_cast<QuietStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(shownMainWindow(), quiet);
}

// The extension buttons' chevrons are drawn at the size asked for, in the button text's colour,
// greyed when disabled.
TEST(QuietStyle, ExtensionChevronsAreDrawnAtEverySize) {
    QuietStyle style(QApplication::style()->name());
    const QColor text = QApplication::palette().color(QPalette::ButtonText);
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = style.standardIcon(which);
        for (const int side : {16, 20, 32}) {
            SCOPED_TRACE(side);
            const QImage image = icon.pixmap(QSize(side, side)).toImage();
            ASSERT_EQ(image.size(), QSize(side, side));
            int inked = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    if (pixel.alpha() >= 128) {
                        ++inked;
                    }
                    if (pixel.alpha() == 255) {
                        EXPECT_EQ(pixel.rgb(), text.rgb());
                    }
                }
            }
            EXPECT_GE(inked, side);  // two chevrons of two strokes each
            EXPECT_NE(icon.pixmap(QSize(side, side), QIcon::Disabled).toImage(), image);
        }
    }
    // Pointing right and pointing down differ.
    EXPECT_NE(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage(),
              style.standardIcon(QStyle::SP_ToolBarVerticalExtensionButton).pixmap(16).toImage());
}

}  // namespace
