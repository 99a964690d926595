// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <memory>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/FindControl.h"
#include "support/PixelCell.h"
#include "support/RowCode.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PaintedParts.h"
#include "widgets/PixelGrid.h"
#include "widgets/Preview.h"

// The real main window over the scripted platform, shown as its layout makes it, German
// messages, before any start-up ran. As the real platform does, the window shows the state
// before any modal window. A test that needs the keyboard calls activate() first (a fixture
// of such tests, in its SetUp after this one's).
class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(editor);
        platform.beforeModal = [this] { window->refresh(); };
        window->show();
    }
    void TearDown() override {
        platform.beforeModal = nullptr;
        window.reset();
    }

    // Makes the window the active one, so that it gets the keys; a fatal failure otherwise.
    void activate() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The control of the window with this name; a failure when there is none.
    template <typename T = QWidget>
    T* find(Control name) {
        return ::find<T>(window.get(), name);
    }
    template <typename T = QWidget>
    T* find(ControlRow name, int row) {
        return ::find<T>(window.get(), name, row);
    }
    // The pixel grid, and its pixel of row `row` (0 at the top) and bit `index` (0 at the
    // right).
    PixelGrid* grid() { return find<PixelGrid>(Control::pixelGrid); }
    PixelCell pixel(int row, int index) { return PixelCell(grid(), row, index); }
    // The pixel that has the keyboard focus; an invalid one when the grid has not.
    PixelCell focusedPixel() {
        PixelGrid* g = grid();
        return g->hasFocus() ? PixelCell(g, g->current().row, g->current().index) : PixelCell();
    }
    QAction* action(Control name) { return find<QAction>(name); }
    // The code beside row `row`.
    RowCode rowCode(int row) { return RowCode(grid(), row); }
    // The preview, what it paints of row `row` (at the row's size) and what assistive tools
    // read of that row.
    Preview* preview() { return find<Preview>(Control::picVorschau); }
    QImage previewRow(int row) { return preview()->grab(Preview::rowRect(row)).toImage(); }
    QAccessibleInterface* previewRowAccessible(int row) { return partInterface(preview(), row); }
    QString codeLine() { return find<PaintedLabel>(Control::lblCodeZeile)->text(); }
    QLineEdit* nameField() { return find<QLineEdit>(Control::txtName); }

    FakePlatform platform;
    Editor editor{platform};
    std::unique_ptr<MainWindow> window;
};
