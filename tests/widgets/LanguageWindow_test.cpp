// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "support/QtTestApp.h"
#include "widgets/LanguageWindow.h"

namespace {

const auto* const qtApp = addQtTestApp();

class LanguageWindowTest : public ::testing::Test {
protected:
    // Shows the window without blocking, active, with the keyboard focus in it.
    void showActive(LanguageWindow& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    static QPushButton* button(QWidget& window, const char* name) {
        return window.findChild<QPushButton*>(QString::fromUtf8(name));
    }
    static void press(QWidget& window, Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, key);
    }
};

TEST_F(LanguageWindowTest, LayoutSizeAndPlace) {
    LanguageWindow window;
    EXPECT_EQ(window.objectName(), QStringLiteral("frmSprache"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Z.O.F."));
    EXPECT_EQ(window.size(), QSize(128, 132));  // 1920 x 1980 twips
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);

    struct Control {
        const char* name;
        const char* text;
        QRect geometry;
    };
    const Control controls[] = {
        {"lblSprache1", "Bitte wählen Sie Ihre Sprache aus.", QRect(4, 6, 119, 31)},
        {"lblSprache2", "Please select your language.", QRect(4, 40, 119, 31)},
        {"cmdDeutsch", "&Deutsch", QRect(4, 76, 119, 23)},
        {"cmdEnglish", "&English", QRect(4, 104, 119, 23)},
    };
    for (const Control& c : controls) {
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        const QString text = qobject_cast<QLabel*>(widget)
                                 ? qobject_cast<QLabel*>(widget)->text()
                                 : qobject_cast<QPushButton*>(widget)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
    }
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("lblSprache1"))->alignment() &
                Qt::AlignHCenter);
    EXPECT_TRUE(button(window, "cmdDeutsch")->isDefault());

    showActive(window);
    const QRect screen = window.screen()->geometry();
    const QRect frame = window.frameGeometry();
    EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

TEST_F(LanguageWindowTest, EnterPicksGermanUnlessEnglishHasTheFocus) {
    {
        LanguageWindow window;
        showActive(window);
        press(window, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.auswahl(), 1);
    }
    {
        LanguageWindow window;
        showActive(window);
        button(window, "cmdEnglish")->setFocus();
        press(window, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.auswahl(), 2);
    }
}

TEST_F(LanguageWindowTest, EscapeDoesNothing) {
    LanguageWindow window;
    showActive(window);
    press(window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.auswahl(), 0);
}

// The modal run hands back the button pressed, and 0 when the window is closed otherwise.
TEST_F(LanguageWindowTest, ModalRunReturnsTheChoice) {
    const auto clickLater = [](const char* name) {
        QTimer::singleShot(0, [name] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            if (name == nullptr) {
                modal->close();
            } else {
                button(*modal, name)->click();
            }
        });
    };
    clickLater("cmdEnglish");
    EXPECT_EQ(runLanguageWindow(nullptr), 2);
    clickLater("cmdDeutsch");
    EXPECT_EQ(runLanguageWindow(nullptr), 1);
    clickLater(nullptr);
    EXPECT_EQ(runLanguageWindow(nullptr), 0);
}

}  // namespace
