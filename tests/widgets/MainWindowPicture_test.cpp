// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the started main window with a drawn icon, menu bar included. With
// ZOF_SCREENSHOT=<file> set, the picture is written there (docs/main-window.png is made
// this way: ZOF_SCREENSHOT=docs/main-window.png build/tests/editor_MainWindowPicture_test).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/QtTestApp.h"
#include "widgets/MainWindow.h"

namespace {

const auto* const qtApp = addQtTestApp();

}  // namespace

TEST(MainWindowPicture, RendersTheStartedWindowWithAnIcon) {
    QTemporaryDir dir;
    FakePlatform platform;
    platform.directory = dir.path();
    platform.languageChoice = 1;
    Editor editor(platform);
    MainWindow window(editor);
    window.start();

    // A small handheld: the same drawing as the program's own icon, in 8 x 8.
    IconAnzeigen(editor, QStringLiteral("7E4242427E667E7E"));
    setName(editor, QStringLiteral("Palm"));
    window.refresh();
    QApplication::processEvents();

    const QPixmap picture = window.grab();
    EXPECT_EQ(picture.width(), window.width());
    EXPECT_GT(picture.height(), 365);  // client area and menu bar

    const QByteArray target = qgetenv("ZOF_SCREENSHOT");
    if (!target.isEmpty()) {
        ASSERT_TRUE(picture.save(QString::fromLocal8Bit(target), "PNG"));
    }
}
