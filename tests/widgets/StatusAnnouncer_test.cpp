// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tells a screen reader after a command, from the editor's state before and
// after it, in both languages; and the notification that carries it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "commands/EditorState.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/StatusAnnouncer.h"

namespace {

const auto* const qtApp = addQtTestApp();

// A list of three read from /lists/Liste.txt, the second entry "Stern" picked.
EditorState listPicked(int sprache) {
    EditorState state;
    state.sprache = sprache;
    state.zeilen.assign({QStringLiteral("#aHerz=6B30F90EC7DD01E4"),
                         QStringLiteral("#aStern=0102040810204080"), QStringLiteral("#a=FF")});
    state.dateigeladen = true;
    state.listInFile = true;
    state.listFile = {QStringLiteral("/lists/Liste.txt"), QByteArray("first")};
    state.nummer = 2;
    state.name = QStringLiteral("Stern");
    state.icon.setRows({0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
    return state;
}

TEST(CommandResult, NamesWhatTheCommandChangedInTheInterfaceLanguage) {
    struct Case {
        const char* command;
        std::function<void(EditorState& before, EditorState& after)> change;
        const char* de;
        const char* en;
    } cases[] = {
        {"open a list",
         [](EditorState& before, EditorState& after) {
             before = EditorState();
             before.sprache = after.sprache;
             after.nummer = 0;
             after.name = before.name;
             after.icon = before.icon;
         },
         "Liste „Liste.txt“ geöffnet, 3 Einträge", "Opened list Liste.txt, 3 entries"},
        {"read a list from the clipboard",
         [](EditorState&, EditorState& after) {
             after.zeilen.assign({QStringLiteral("#aEins=00"), QStringLiteral("#aZwei=11")});
             after.listInFile = false;
         },
         "Liste gelesen, 2 Einträge", "Read a list, 2 entries"},
        {"open a list and pick an entry",
         [](EditorState& before, EditorState&) {
             before = EditorState();
             before.sprache = 1;
         },
         "Liste „Liste.txt“ geöffnet, 3 Einträge. Stern, 0102040810204080",
         "Opened list Liste.txt, 3 entries. Stern, 0102040810204080"},
        {"save",
         [](EditorState& before, EditorState& after) {
             before.dateigeaendert = true;
             after.listFile.digest = "second";
         },
         "„Liste.txt“ gespeichert", "Saved Liste.txt"},
        {"save under another name",
         [](EditorState&, EditorState& after) {
             after.listFile = {QStringLiteral("/lists/Neu.txt"), QByteArray("second")};
         },
         "„Neu.txt“ gespeichert", "Saved Neu.txt"},
        {"apply",
         [](EditorState& before, EditorState& after) {
             before.icon.setRows({0xFF, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80});
             after.icon = before.icon;
             after.zeilen.replace(2, QStringLiteral("Stern"), after.icon.codezeile);
             after.dateigeaendert = true;
         },
         "Icon 2 „Stern“ übernommen", "Applied to entry 2, Stern"},
        {"pick in the browser",
         [](EditorState& before, EditorState& after) {
             before.nummer = 1;
             before.name = QStringLiteral("Herz");
             after.dateigeaendert = before.dateigeaendert = true;
         },
         "Stern, 0102040810204080", "Stern, 0102040810204080"},
        {"transform",
         [](EditorState&, EditorState& after) {
             after.icon.setRows({0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01});
         },
         "Codezeile 8040201008040201", "Code line 8040201008040201"},
        {"delete",
         [](EditorState&, EditorState& after) {
             after.icon.clear();
             after.icon.codeLabel = QStringLiteral("0000000000000000");
             after.name =
                 after.sprache == 1 ? QStringLiteral("Unbenannt") : QStringLiteral("unnamed");
         },
         "Icon gelöscht", "Icon deleted"},
        {"a name typed, nothing else", [](EditorState&, EditorState& after) { after.name = "X"; },
         "", ""},
        {"nothing", [](EditorState&, EditorState&) {}, "", ""},
    };
    for (const Case& c : cases) {
        for (const int sprache : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.command << ", language " << sprache);
            EditorState before = listPicked(sprache);
            EditorState after = listPicked(sprache);
            c.change(before, after);
            EXPECT_EQ(commandResult(before, after), QString::fromUtf8(sprache == 1 ? c.de : c.en));
        }
    }
}

TEST(StatusAnnouncer, IsANotificationNamedByTheTextToldLast) {
    QWidget window;
    auto* announcer = new StatusAnnouncer(&window);
    EXPECT_EQ(announcer->objectName(), QStringLiteral("statusAnnouncer"));
    EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::Notification);
    // Told a moment later, the last of the texts given meanwhile.
    announcer->announce(QStringLiteral("Icon gelöscht"));
    announcer->announce(QStringLiteral("Codezeile 0102040810204080"));
    announcer->announce(QString());  // nothing to tell
    EXPECT_EQ(face->text(QAccessible::Name), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !announcer->text().isEmpty(); }));
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Codezeile 0102040810204080"));
    window.show();
    EXPECT_FALSE(announcer->isVisible()) << "nothing to see";
}

TEST(StatusAnnouncer, WaitsForTheFocusToSettle) {
    QWidget window;
    auto* announcer = new StatusAnnouncer(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QElapsedTimer clock;
    clock.start();
    announcer->announce(QStringLiteral("Icon gelöscht"));
    // The focus moves twice within the moment: the text waits a whole moment after the last.
    QTest::qWait(StatusAnnouncer::SettleMs * 2 / 3);
    second->setFocus();
    QTest::qWait(StatusAnnouncer::SettleMs * 2 / 3);
    first->setFocus();
    const qint64 lastMove = clock.elapsed();
    EXPECT_TRUE(announcer->text().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !announcer->text().isEmpty(); },
                                3 * StatusAnnouncer::SettleMs));
    EXPECT_GE(clock.elapsed() - lastMove, StatusAnnouncer::SettleMs - 50);
    EXPECT_EQ(announcer->text(), QStringLiteral("Icon gelöscht"));
    // With nothing waiting, a move of the focus tells nothing again.
    second->setFocus();
    QTest::qWait(StatusAnnouncer::SettleMs / 4);
    EXPECT_EQ(announcer->text(), QStringLiteral("Icon gelöscht"));
}

}  // namespace
