// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main, language and About windows share one default font, the form's, so that their
// lines look alike side by side and the About description is not set smaller than the rest.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/FindControl.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/AboutWindow.h"
#include "widgets/Fonts.h"
#include "widgets/LanguageWindow.h"
#include "widgets/MainWindow.h"

namespace {

const auto* const qtApp = addQtTestApp();

void expectFormFont(const QWidget* widget) {
    SCOPED_TRACE(widget->objectName().toStdString());
    const QFont form = formFont();
    EXPECT_EQ(widget->font().families(), form.families());
    EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), form.pointSizeF());
}

TEST(FormFont, IsTheClassicDialogFaceAt8Point25) {
    const QFont font = formFont();
    EXPECT_EQ(font.families().value(0), QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 8.25);
}

TEST(FormFont, MainWindowLabelsUseIt) {
    FakePlatform platform;
    Editor editor{platform};
    MainWindow window(editor);
    for (const Control name :
         {Control::lblName, Control::lblVorschau, Control::lblCodezeilebezeichnung}) {
        expectFormFont(find<QLabel>(&window, name));
    }
}

TEST(FormFont, LanguageWindowUsesIt) {
    LanguageWindow window;
    expectFormFont(&window);
    for (const char* name : {"lblSprache1", "lblSprache2"}) {
        expectFormFont(window.findChild<QLabel*>(QString::fromUtf8(name)));
    }
    for (const char* name : {"cmdDeutsch", "cmdEnglish"}) {
        expectFormFont(window.findChild<QPushButton*>(QString::fromUtf8(name)));
    }
}

// Every line of the About window, the description in both languages too, stands in the same
// font at the same size.
TEST(FormFont, AboutWindowUsesItForEveryLine) {
    for (const int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        AboutWindow window(nullptr, sprache, {});
        expectFormFont(&window);
        for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblTamrik"}) {
            expectFormFont(window.findChild<QLabel*>(QString::fromUtf8(name)));
        }
        for (const char* name : {"cmdOK", "cmdSysInfo"}) {
            expectFormFont(window.findChild<QPushButton*>(QString::fromUtf8(name)));
        }
    }
}

}  // namespace
