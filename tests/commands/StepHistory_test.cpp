// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The step history through the real commands, each run between two checkpoints as the main
// window runs it: every action one step, a step back restoring what the editor showed before
// it and a step forward what it showed after.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/HistoryCommands.h"
#include "commands/IconClipboardCommands.h"
#include "commands/IconFileCommands.h"
#include "commands/ListCommands.h"
#include "commands/ListEditCommands.h"
#include "commands/TransformCommands.h"
#include "support/CoreTestApp.h"
#include "support/EditorInFolder.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const coreApp = addCoreTestApp();

// What the user sees and the commands read.
struct Seen {
    QString rows;   // the eight row texts
    QString bytes;  // the eight row bytes, as the grid shows them
    QString codezeile;
    QString codeLabel;
    QString name;
    QString iconname;
    QStringList lines;
    int nummer;
    int browserNummer;
    QString altcode;
    bool icongeaendert;
    bool dateigeaendert;

    friend bool operator==(const Seen&, const Seen&) = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << s.bytes.toStdString() << " code " << s.codezeile.toStdString() << "/"
               << s.codeLabel.toStdString() << " name " << s.name.toStdString() << "/"
               << s.iconname.toStdString() << " lines " << s.lines.join('|').toStdString()
               << " nummer " << s.nummer << "/" << s.browserNummer << " altcode "
               << s.altcode.toStdString() << " flags " << s.icongeaendert << s.dateigeaendert;
}

class StepHistoryTest : public EditorInFolder {
protected:
    void SetUp() override {
        EditorInFolder::SetUp();
        list = write(QStringLiteral("liste.txt"), listBytes(3));
        platform.fileChoices.push_back(list);
        platform.browserClicks.push_back(2);
        act(openList);
        ASSERT_EQ(editor.nummer, 2);
    }
    // One action as the window runs it.
    void act(const std::function<void(Editor&)>& command) {
        editor.history.checkpoint(editor);
        command(editor);
        editor.history.checkpoint(editor);
    }
    Seen seen() const {
        Seen s{};
        for (int r = 0; r < 8; ++r) {
            s.rows += editor.icon.rowText(r);
            s.bytes += QStringLiteral("%1 ").arg(editor.icon.rowByte(r));
        }
        s.codezeile = editor.icon.codezeile;
        s.codeLabel = editor.icon.codeLabel;
        s.name = editor.name;
        s.iconname = editor.iconname;
        s.lines = entriesOf(editor.zeilen);
        s.nummer = editor.nummer;
        s.browserNummer = editor.browserNummer;
        s.altcode = editor.altcode;
        s.icongeaendert = editor.icon.icongeaendert;
        s.dateigeaendert = editor.dateigeaendert;
        return s;
    }
    QString list;
};

// Every kind of action, then a step back and a step forward.
TEST_F(StepHistoryTest, EveryActionIsOneStepBackAndForward) {
    const QString zof = write(QStringLiteral("Stern.zof"), "FF818181818181FF\r\n");
    const auto edit = [](BrowserEdit e) {
        return [e](Editor& ed) { editList(ed, BrowserContent{}, e); };
    };
    struct Case {
        const char* what;
        std::function<void(Editor&)> command;
        std::function<void(FakePlatform&)> script;
    };
    const Case cases[] = {
        {"a click", [](Editor& e) { toggle(e, 3, 4); }, {}},
        {"a stroke",
         [](Editor& e) {
             const bool state = beginStroke(e, 0, 0);
             for (int i = 1; i < 8; ++i) {
                 continueStroke(e, 0, i, state);
             }
         },
         {}},
        {"a transform", [](Editor& e) { transformIcon(e, inverted); }, {}},
        {"all black", allBlack, {}},
        {"delete", deleteIcon, [](FakePlatform& p) { p.answers.push_back(MsgAnswer::Yes); }},
        {"cut", cutIcon, {}},
        {"paste", pasteIcon,
         [](FakePlatform& p) {
             p.clipboard = QStringLiteral("00FF00FF00FF00FF");
             p.answers.push_back(MsgAnswer::Yes);
         }},
        {"loading an icon file", loadIcon, {}},
        {"the undo", undo, {}},
        {"apply", applyChanges, {}},
        {"a pick in the browser", showBrowser,
         [](FakePlatform& p) {
             p.answers.push_back(MsgAnswer::No);  // the changed icon is not applied first
             p.browserClicks.push_back(3);
         }},
        {"insert", edit({BrowserEdit::Kind::Insert, 1, 0}), {}},
        {"append", appendIcon, {}},
        {"delete an entry", edit({BrowserEdit::Kind::Delete, 2, 0}),
         [](FakePlatform& p) { p.answers.push_back(MsgAnswer::Yes); }},
        {"a move", edit({BrowserEdit::Kind::Move, 1, 3}), {}},
    };
    const QStringList opened = entriesOf(editor.zeilen);
    for (const Case& c : cases) {
        // Something to take back for the undo, cut and delete: a drawn icon with a name.
        act([](Editor& e) { toggle(e, 7, 7); });
        setName(editor, QStringLiteral("Neu"));
        if (c.script) {
            c.script(platform);
        }
        if (QString(c.what) == QLatin1String("loading an icon file")) {
            platform.fileChoices.push_back(zof);
        }
        editor.history.checkpoint(editor);  // the name, a step of its own
        Seen before = seen();
        const std::size_t steps = editor.history.stepsBack();
        act(c.command);
        Seen after = seen();
        ASSERT_NE(after, before) << c.what;
        EXPECT_EQ(editor.history.stepsBack(), steps + 1) << c.what;
        // A step makes the list changed exactly when its entries differ from those opened;
        // every command sets the flag as it always has (delete and paste mark the list).
        before.dateigeaendert = before.lines != opened;
        after.dateigeaendert = after.lines != opened;
        stepBack(editor);
        EXPECT_EQ(seen(), before) << c.what;
        stepForward(editor);
        EXPECT_EQ(seen(), after) << c.what;
        EXPECT_FALSE(editor.history.canStepForward()) << c.what;
    }
    EXPECT_EQ(platform.unscripted, 0);
}

TEST_F(StepHistoryTest, ANameTypedIsAStepOfItsOwn) {
    const Seen start = seen();
    setName(editor, QStringLiteral("Getippt"));
    act([](Editor& e) { toggle(e, 0, 0); });
    stepBack(editor);
    EXPECT_EQ(editor.name, QStringLiteral("Getippt"));
    EXPECT_EQ(editor.icon.codeLabel, start.codeLabel);
    stepBack(editor);
    EXPECT_EQ(seen(), start);
    // A name typed after a step back is a new step: the steps forward are gone.
    setName(editor, QStringLiteral("Anders"));
    stepBack(editor);
    EXPECT_EQ(editor.name, start.name);
    stepForward(editor);
    EXPECT_EQ(editor.name, QStringLiteral("Anders"));
    EXPECT_FALSE(editor.history.canStepForward());
}

// The list counts as changed exactly when its entries differ from those opened or saved.
TEST_F(StepHistoryTest, TheSavedStateIsUnchanged) {
    act([](Editor& e) { toggle(e, 0, 0); });
    act(applyChanges);
    ASSERT_TRUE(editor.dateigeaendert);
    stepBack(editor);
    EXPECT_FALSE(editor.dateigeaendert);  // the list as opened
    stepForward(editor);
    EXPECT_TRUE(editor.dateigeaendert);
    platform.fileChoices.push_back(list);
    act(saveList);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_TRUE(editor.history.canStepBack());  // saving does not end the history
    stepBack(editor);
    EXPECT_TRUE(editor.dateigeaendert);
    stepForward(editor);
    EXPECT_FALSE(editor.dateigeaendert);
}

TEST_F(StepHistoryTest, ADeletedEntryComesBackInItsPlaceWithItsNumber) {
    const QStringList lines = entriesOf(editor.zeilen);
    platform.answers.push_back(MsgAnswer::Yes);
    act([](Editor& e) { editList(e, BrowserContent{}, {BrowserEdit::Kind::Delete, 2, 0}); });
    ASSERT_EQ(editor.nummer, 0);
    ASSERT_EQ(editor.zeilen.count(), 2);
    stepBack(editor);
    EXPECT_EQ(entriesOf(editor.zeilen), lines);
    EXPECT_EQ(editor.nummer, 2);
    EXPECT_EQ(editor.browserNummer, 2);
    EXPECT_FALSE(editor.dateigeaendert);
}

TEST_F(StepHistoryTest, OpeningReadingAndClosingStartANewHistory) {
    act([](Editor& e) { toggle(e, 0, 0); });
    ASSERT_TRUE(editor.history.canStepBack());
    platform.fileChoices.push_back(list);
    platform.browserClicks.push_back(std::nullopt);
    act(openList);
    EXPECT_FALSE(editor.history.canStepBack());
    act([](Editor& e) { toggle(e, 0, 0); });
    platform.clipboard = QStringLiteral("DATEBK3\r\n") + QString::fromLatin1(listBytes(2));
    platform.answers.push_back(MsgAnswer::Ok);
    platform.browserClicks.push_back(std::nullopt);
    act(readListFromClipboard);
    EXPECT_FALSE(editor.history.canStepBack());
    act([](Editor& e) { toggle(e, 0, 0); });
    act(closeList);
    EXPECT_FALSE(editor.history.canStepBack());
}

// Appending without a list starts an untitled one; stepping back takes it away again.
TEST_F(StepHistoryTest, TheUntitledListComesAndGoesWithItsStep) {
    act(closeList);
    setName(editor, QStringLiteral("Erstes"));
    act(appendIcon);
    ASSERT_TRUE(editor.dateigeladen);
    ASSERT_EQ(editor.zeilen.count(), 1);
    stepBack(editor);
    EXPECT_FALSE(editor.dateigeladen);
    EXPECT_FALSE(editor.listControlsEnabled);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Zofograf"));
    EXPECT_FALSE(editor.dateigeaendert);
    stepForward(editor);
    EXPECT_TRUE(editor.dateigeladen);
    EXPECT_EQ(entriesOf(editor.zeilen),
              QStringList{QStringLiteral("#aErstes=") + editor.icon.codeLabel});
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Unbenannte Liste"));
    EXPECT_TRUE(editor.dateigeaendert);
}

TEST_F(StepHistoryTest, TheBrowserStepsOnlyThroughListEdits) {
    act([](Editor& e) { toggle(e, 0, 0); });
    EXPECT_FALSE(editor.history.canStepBack(true));
    const auto run = [this](BrowserEdit::Kind kind, int slot = 0, int target = 0) {
        return editList(editor, BrowserContent{}, {kind, slot, target});
    };
    const std::optional<BrowserContent> moved = run(BrowserEdit::Kind::Move, 3, 1);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->canStepBack);
    EXPECT_FALSE(moved->canStepForward);
    const std::optional<BrowserContent> back = run(BrowserEdit::Kind::StepBack);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->thumbnails[0].name, QStringLiteral("Icon1"));
    EXPECT_FALSE(back->canStepBack);  // the click before is no list edit
    EXPECT_TRUE(back->canStepForward);
    EXPECT_FALSE(run(BrowserEdit::Kind::StepBack));
    EXPECT_EQ(editor.icon.codeLabel.left(2), QStringLiteral("03"));  // the click stays
    const std::optional<BrowserContent> forward = run(BrowserEdit::Kind::StepForward);
    ASSERT_TRUE(forward);
    EXPECT_EQ(forward->thumbnails[0].name, QStringLiteral("Icon3"));
}

TEST_F(StepHistoryTest, TheLast1000StepsAreKept) {
    for (int k = 0; k < 1100; ++k) {
        act([](Editor& e) { toggle(e, 0, 0); });
    }
    EXPECT_EQ(editor.history.stepsBack(), 1000u);
    int back = 0;
    while (editor.history.canStepBack()) {
        stepBack(editor);
        ++back;
    }
    EXPECT_EQ(back, 1000);
    EXPECT_EQ(editor.history.stepsForward(), 1000u);
}

}  // namespace
