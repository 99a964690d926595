// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the main window as the user sees them: after each language switch from the
// menu, every control that a text table names shows that text, found in the real window by
// its object name, and the toolbar's accessible names follow.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include "core/ControlNames.h"
#include "core/Texts.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/EntryTable.h"
#include "widgets/ToolbarButton.h"

namespace {

const auto* const qtApp = addQtTestApp();

class MainWindowTexts : public MainWindowFixture {
protected:
    // The text of this kind that the window shows on the control; a failure when the window
    // has no control of that name or the control no such text.
    QString shown(Control control, texts::TextKind kind) {
        const std::string name = controlName(control).toStdString();
        QObject* object = window->findChild<QObject*>(controlName(control));
        EXPECT_NE(object, nullptr) << "no control " << name;
        if (object == nullptr) {
            return QString();
        }
        if (kind == texts::TextKind::ToolTip) {
            QWidget* widget = qobject_cast<QWidget*>(object);
            EXPECT_NE(widget, nullptr) << name << " has no tool tip";
            return widget ? widget->toolTip() : QString();
        }
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            return menu->title();
        }
        if (auto* action = qobject_cast<QAction*>(object)) {
            return action->text();
        }
        ADD_FAILURE() << name << " has no caption";
        return QString();
    }
};

TEST_F(MainWindowTexts, EveryTextTableKeyNamesAControlOfTheWindow) {
    for (const texts::ControlText& entry : texts::switchedTexts()) {
        EXPECT_NE(window->findChild<QObject*>(controlName(entry.control)), nullptr)
            << controlName(entry.control).toStdString();
    }
    for (const texts::FormText& entry : texts::formTexts()) {
        EXPECT_NE(window->findChild<QObject*>(controlName(entry.control)), nullptr)
            << controlName(entry.control).toStdString();
        EXPECT_EQ(shown(entry.control, entry.kind), entry.text)
            << controlName(entry.control).toStdString();
    }
}

TEST_F(MainWindowTexts, EachSwitchShowsEveryTextOfItsLanguage) {
    for (const int language : {1, 2, 1}) {
        action(language == 1 ? Control::mnuDeutsch : Control::mnuEnglish)->trigger();
        for (const texts::ControlText& entry : texts::switchedTexts()) {
            EXPECT_EQ(shown(entry.control, entry.kind), entry.text.pick(language))
                << controlName(entry.control).toStdString() << " in language " << language;
        }
        // The grid's context menu follows the language with the rest.
        for (const Entry* entry : entriesAt(Where::GridMenu)) {
            EXPECT_EQ(shown(entry->control, texts::TextKind::Caption),
                      entry->caption->pick(language))
                << controlName(entry->control).toStdString() << " in language " << language;
        }
        for (ToolbarButton* button : window->findChildren<ToolbarButton*>()) {
            EXPECT_EQ(button->accessibleName(), button->toolTip())
                << button->objectName().toStdString();
        }
        const Control deleteButton = Control::cmdAllesLöschen;
        EXPECT_EQ(find(deleteButton)->toolTip(),
                  language == 1 ? QStringLiteral("Icon löschen.") : QStringLiteral("Delete icon."));
        EXPECT_EQ(find(deleteButton)->accessibleName(), find(deleteButton)->toolTip());
        EXPECT_EQ(nameField()->text(), texts::defaultName.pick(language));
    }
    EXPECT_EQ(platform.boxes.size(), 0u);
}

}  // namespace
