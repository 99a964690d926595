// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's thumbnail grid as assistive tools see it: a list of items with names in the
// interface language, the code line as description, their painted places, and the focused
// state following the keyboard's frame.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "core/ControlNames.h"
#include "core/Thumbnails.h"
#include "support/QtTestApp.h"
#include "widgets/BrowserWindow.h"
#include "widgets/ThumbnailAccessible.h"
#include "widgets/ThumbnailGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

class ThumbnailAccessible : public ::testing::Test {
protected:
    // 90 entries: "Icon01" to "Icon90", the second without a name, entry k with row 0 = k.
    static BrowserContent listOf90(int sprache, int currentSlot = 1) {
        BrowserContent content;
        content.sprache = sprache;
        content.currentSlot = currentSlot;
        for (int k = 1; k <= 90; ++k) {
            const QString code =
                QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0')) + "000000000000FF";
            content.thumbnails.push_back(browserbild(
                k, k == 2 ? QString() : QStringLiteral("Icon%1").arg(k, 2, 10, QLatin1Char('0')),
                code.toUpper()));
        }
        return content;
    }
    static ThumbnailGrid* gridOf(QWidget& window) {
        return window.findChild<ThumbnailGrid*>(controlName(Control::picBrowser));
    }
};

TEST_F(ThumbnailAccessible, ListOfNamedItemsInBothLanguages) {
    struct Case {
        int sprache;
        const char* first;
        const char* unnamed;
        const char* last;
    } cases[] = {
        {1, "Icon01, Eintrag 1 von 90", "Eintrag 2 von 90", "Icon90, Eintrag 90 von 90"},
        {2, "Icon01, entry 1 of 90", "Entry 2 of 90", "Icon90, entry 90 of 90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprache);
        BrowserWindow window(nullptr, listOf90(c.sprache));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ThumbnailGrid* grid = gridOf(window);
        ASSERT_NE(grid, nullptr);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->role(), QAccessible::List);
        EXPECT_EQ(list->text(QAccessible::Name), c.sprache == 1
                                                     ? QStringLiteral("Icons der Liste")
                                                     : QStringLiteral("Icons of the list"));
        ASSERT_EQ(list->childCount(), 90);
        QAccessibleInterface* first = list->child(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first, list->child(0)) << "the same item each time";
        EXPECT_EQ(first->role(), QAccessible::ListItem);
        EXPECT_EQ(first->parent(), list);
        EXPECT_EQ(list->indexOfChild(first), 0);
        EXPECT_EQ(first->text(QAccessible::Name), QString::fromUtf8(c.first));
        EXPECT_EQ(first->text(QAccessible::Description), QStringLiteral("01000000000000FF"));
        EXPECT_EQ(list->child(1)->text(QAccessible::Name), QString::fromUtf8(c.unnamed));
        EXPECT_EQ(list->child(89)->text(QAccessible::Name), QString::fromUtf8(c.last));
        EXPECT_EQ(list->child(89)->text(QAccessible::Description),
                  QStringLiteral("5A000000000000FF"));
        EXPECT_EQ(list->child(90), nullptr);

        // Its place is where it is painted, and the list finds it there.
        const QRect place = ThumbnailGrid::placeInPixels(12);
        QAccessibleInterface* twelfth = list->child(11);
        EXPECT_EQ(twelfth->rect(), QRect(grid->mapToGlobal(place.topLeft()), place.size()));
        const QPoint centre = twelfth->rect().center();
        EXPECT_EQ(list->childAt(centre.x(), centre.y()), twelfth);
    }
}

// The focus events themselves reach an assistive tool only through the desktop's
// accessibility bus (the offscreen platform has none): the AT-SPI test listens for them.
TEST_F(ThumbnailAccessible, FocusedItemFollowsTheKeyboard) {
    BrowserWindow window(nullptr, listOf90(2, 15));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ThumbnailGrid* grid = gridOf(window);
    ASSERT_TRUE(grid->hasFocus());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(grid);
    EXPECT_TRUE(list->child(14)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(14));

    const std::pair<Qt::Key, int> moves[] = {
        {Qt::Key_Right, 15}, {Qt::Key_Down, 25},
        {Qt::Key_Home, 0},   {Qt::Key_Left, 0},  // at the edge: it stays
        {Qt::Key_End, 89},
    };
    for (const auto& [key, index] : moves) {
        SCOPED_TRACE(key);
        QTest::keyClick(grid, key);
        EXPECT_EQ(list->focusChild(), list->child(index));
        EXPECT_TRUE(list->child(index)->state().focused);
        EXPECT_EQ(list->child(index)->text(QAccessible::Name),
                  QStringLiteral("Icon%1, entry %2 of 90")
                      .arg(index + 1, 2, 10, QLatin1Char('0'))
                      .arg(index + 1));
    }
    EXPECT_FALSE(list->child(0)->state().focused);
}

// An assistive tool picks an entry by pressing its item, as Return on it would.
TEST_F(ThumbnailAccessible, PressingAnItemPicksItsEntry) {
    BrowserWindow window(nullptr, listOf90(2, 15));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(gridOf(window));
    QAccessibleActionInterface* actions = list->child(41)->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window.chosenSlot(), std::optional<int>(42));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ThumbnailAccessible, ItemsPastAShorterListAreGone) {
    installThumbnailAccessibility();  // a grid of its own, in no browser window
    BrowserContent content = listOf90(1);
    ThumbnailGrid grid(content.thumbnails, 0);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_NE(list->child(89), nullptr);
    const QAccessible::Id last = QAccessible::uniqueId(list->child(89));
    const QAccessible::Id kept = QAccessible::uniqueId(list->child(2));
    content.thumbnails.resize(3);
    grid.setThumbnails(content.thumbnails, 2);
    EXPECT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(89), nullptr);
    // The item past the list is deleted at once; one within it stays the same object.
    EXPECT_EQ(QAccessible::accessibleInterface(last), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(kept), list->child(2));
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), QStringLiteral("Icon03, Eintrag 3 von 3"));
}

}  // namespace
