// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

#include "support/QtTestApp.h"
#include "widgets/ToolkitLanguage.h"

namespace {

const auto* const qtApp = addQtTestApp();

QString buttonText(QMessageBox::StandardButton which) {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return box.button(which)->text();
}

// Qt's own buttons speak German while German is on and English otherwise, also after
// switching back and forth.
TEST(ToolkitLanguage, StandardButtonsFollowTheLanguage) {
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
    applyToolkitLanguage(1);
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Ja"));
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&Nein"));
    applyToolkitLanguage(1);  // German again: still German, loaded once
    EXPECT_EQ(buttonText(QMessageBox::No), QStringLiteral("&Nein"));
    applyToolkitLanguage(2);
    EXPECT_EQ(buttonText(QMessageBox::Yes), QStringLiteral("&Yes"));
    applyToolkitLanguage(1);
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Abbrechen"));
    applyToolkitLanguage(0);
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Cancel"));
}

}  // namespace
