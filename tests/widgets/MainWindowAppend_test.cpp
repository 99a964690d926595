// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Shift+A in the real main window: the icon in the editor goes to the end of the list,
// wherever the focus is, without a menu entry of its own.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/MainWindow.h"
#include "widgets/PixelGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

const QKeySequence kAppend(Qt::CTRL | Qt::SHIFT | Qt::Key_A);

class MainWindowAppend : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        activate();
    }
};

TEST_F(MainWindowAppend, TheShortcutAppendsFromTheGridAndFromTheNameField) {
    QWidget* browserButton = find(Control::cmdBrowser);
    EXPECT_FALSE(browserButton->isEnabled());

    // Drawn from scratch and named, with the focus in the name field.
    pixel(0, 7).click();
    QLineEdit* name = find<QLineEdit>(Control::txtName);
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Ball"));
    QTest::keySequence(name, kAppend);

    EXPECT_EQ(entriesOf(editor.zeilen), QStringList{QStringLiteral("#aBall=8000000000000000")});
    EXPECT_EQ(name->text(), QStringLiteral("Ball"));  // the field's own keys did not run
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Z.O.F. - Unbenannte Liste"));
    EXPECT_TRUE(browserButton->isEnabled());
    EXPECT_TRUE(find<QAction>(Control::mnuDATEBK3IcondateiSpeichern)->isEnabled());
    EXPECT_TRUE(find<QAction>(Control::mnuIconsDerDATEBK3DateiAnzeigen)->isEnabled());
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);

    // From the grid: a second entry.
    const PixelCell corner = pixel(7, 0);
    corner.focus();
    corner.click();
    corner.keySequence(kAppend);
    EXPECT_EQ(entriesOf(editor.zeilen), (QStringList{QStringLiteral("#aBall=8000000000000000"),
                                                     QStringLiteral("#aBall=8000000000000001")}));
    EXPECT_EQ(editor.nummer, 2);
    EXPECT_TRUE(platform.boxes.empty());

    // An empty name is refused as apply refuses it.
    name->clear();
    QTest::keySequence(name, kAppend);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text,
              QStringLiteral("Bitte geben Sie einen Namen für das Icon ein."));
    EXPECT_EQ(editor.zeilen.count(), 2);
}

TEST_F(MainWindowAppend, NoMenuShowsTheShortcut) {
    for (QAction* top : window->menuBar()->actions()) {
        ASSERT_NE(top->menu(), nullptr);
        for (QAction* action : top->menu()->findChildren<QAction*>()) {
            EXPECT_NE(action->shortcut(), kAppend) << action->objectName().toStdString();
        }
    }
    EXPECT_TRUE(window->actions().size() >= 1);
}

}  // namespace
