// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Building and arranging the list through the scripted platform: append from the main window,
// and the edits of the browser window while it stays open.

#include <gtest/gtest.h>

#include <QFile>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListCommands.h"
#include "commands/ListEditCommands.h"
#include "core/Texts.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/EditorInFolder.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

using Kind = BrowserEdit::Kind;

QString entry(int k) {
    return QStringLiteral("#aE%1=%2")
        .arg(k)
        .arg(QStringLiteral("%1").arg(k % 256, 2, 16, QLatin1Char('0')).toUpper().repeated(8));
}

QStringList names(const std::vector<Thumbnail>& thumbnails) {
    QStringList list;
    for (const Thumbnail& t : thumbnails) {
        list << t.name;
    }
    return list;
}

class ListEdit : public EditorInFolder {
protected:
    // A loaded, unchanged list of `count` entries, "E1" to "E<count>".
    void load(int count) {
        QString text = QStringLiteral("DATEBK3\r\n");
        for (int k = 1; k <= count; ++k) {
            text += entry(k) + QStringLiteral("\r\n");
        }
        ASSERT_TRUE(editor.zeilen.readText(text));
        editor.dateigeladen = true;
        editor.listControlsEnabled = true;
        editor.showIconsEntryEnabled = true;
        editor.windowTitle = QStringLiteral("Z.O.F. - a.txt");
    }

    // The editor's icon: name and the code line 183C7E7E7E7E3C18, changed.
    void draw(const QString& name) {
        IconAnzeigen(editor, QStringLiteral("183C7E7E7E7E3C18"));
        toggle(editor, 0, 0);  // 19...
        setName(editor, name);
    }

    // Shows the browser with the queued edits performed in it; the window then closes as
    // `click` says.
    void browse(std::vector<BrowserEdit> edits, std::optional<int> click = std::nullopt) {
        for (const BrowserEdit& e : edits) {
            platform.browserEdits.push_back(e);
        }
        platform.browserClicks.push_back(click);
        showBrowser(editor);
    }

    QStringList entryNames() const {
        QStringList list;
        for (const QString& e : entriesOf(editor.zeilen)) {
            list << splitEntry(e).name;
        }
        return list;
    }
};

TEST_F(ListEdit, AppendWithNoListStartsAnUntitledOne) {
    for (const int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        FakePlatform platform;
        platform.directory = dir.path();
        Editor editor(platform);
        editor.sprache = sprache;
        // An earlier list, closed: its entries are still in the table, and the dialog holds
        // its file.
        ASSERT_TRUE(editor.zeilen.readText(QStringLiteral("#aOld=00\r\n#aOld2=00\r\n")));
        editor.cdo.fileTitle = QStringLiteral("old.txt");
        editor.cdo.fileName = dir.filePath(QStringLiteral("old.txt"));
        editor.nummer = 2;
        editor.browserNummer = 2;
        toggle(editor, 0, 7);
        setName(editor, QStringLiteral("Ball"));

        appendIcon(editor);

        EXPECT_TRUE(platform.boxes.empty());
        EXPECT_EQ(entriesOf(editor.zeilen), QStringList{QStringLiteral("#aBall=8000000000000000")});
        EXPECT_EQ(editor.zeilen.slot(2), IconList::EndMarker);
        EXPECT_TRUE(editor.dateigeladen);
        EXPECT_TRUE(editor.dateigeaendert);
        EXPECT_FALSE(editor.icon.icongeaendert);
        EXPECT_TRUE(editor.listControlsEnabled);
        EXPECT_TRUE(editor.showIconsEntryEnabled);
        EXPECT_EQ(editor.windowTitle, sprache == 1 ? QStringLiteral("Z.O.F. - Unbenannte Liste")
                                                   : QStringLiteral("Z.O.F. - Untitled list"));
        EXPECT_EQ(editor.nummer, 1);
        EXPECT_EQ(editor.browserNummer, 1);

        // The first save proposes NoName in the program's folder and writes the one line.
        const QString target = dir.filePath(QStringLiteral("new%1.txt").arg(sprache));
        platform.fileChoices.push_back(target);
        EXPECT_TRUE(saveList(editor));
        ASSERT_EQ(platform.dialogs.size(), 1u);
        EXPECT_EQ(platform.dialogs[0].settings.fileName, dir.path() + QStringLiteral("\\NoName"));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("#aBall=8000000000000000\r\n"));
        EXPECT_FALSE(editor.dateigeaendert);
    }
}

TEST_F(ListEdit, AppendAddsAfterTheLastAndALaterApplyRewritesIt) {
    load(3);
    editor.nummer = 2;
    draw(QStringLiteral("Neu"));
    appendIcon(editor);
    EXPECT_EQ(entryNames(), (QStringList{"E1", "E2", "E3", "Neu"}));
    EXPECT_EQ(editor.zeilen.slot(4), QStringLiteral("#aNeu=193C7E7E7E7E3C18"));
    EXPECT_EQ(editor.zeilen.slot(5), IconList::EndMarker);
    EXPECT_EQ(editor.nummer, 4);
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - a.txt"));  // a loaded list keeps it

    toggle(editor, 7, 0);
    setName(editor, QStringLiteral("Neu2"));
    applyChanges(editor);
    EXPECT_EQ(editor.zeilen.slot(4), QStringLiteral("#aNeu2=193C7E7E7E7E3C19"));
    EXPECT_EQ(editor.zeilen.count(), 4);
}

TEST_F(ListEdit, UnfitNamesAndAFullListAreRefused) {
    struct Case {
        const char* what;
        int count;
        QString name;
        Bilingual message;
        MsgIcon icon;
        bool focus;
    };
    const Bilingual not1252{
        QStringLiteral("Der Icon-Name enthält das Zeichen \u201E\u0101\u201C (U+0101), das in "
                       "einer DATEBK3-Datei nicht gespeichert werden kann."),
        QStringLiteral("The icon name contains the character \u201C\u0101\u201D (U+0101), which "
                       "cannot be saved in a DATEBK3 file.")};
    const QString smiley = QString::fromUcs4(U"\U0001F600", 1);
    const Bilingual notSmiley{
        QStringLiteral("Der Icon-Name enthält das Zeichen \u201E%1\u201C (U+1F600), das in "
                       "einer DATEBK3-Datei nicht gespeichert werden kann.")
            .arg(smiley),
        QStringLiteral("The icon name contains the character \u201C%1\u201D (U+1F600), which "
                       "cannot be saved in a DATEBK3 file.")
            .arg(smiley)};
    const Case cases[] = {
        {"empty", 3, QString(), texts::nameTheIcon, MsgIcon::Information, true},
        {"equals", 3, QStringLiteral("a=b"), texts::nameWithEquals, MsgIcon::Information, true},
        {"CR", 3, QStringLiteral("a\rb"), texts::nameWithLineBreak, MsgIcon::Information, true},
        {"LF", 3, QStringLiteral("a\nb"), texts::nameWithLineBreak, MsgIcon::Information, true},
        {"not 1252", 3, QStringLiteral("M\u0101ori"), not1252, MsgIcon::Information, true},
        {"beyond 16 bits", 0, QStringLiteral("x") + smiley, notSmiley, MsgIcon::Information, true},
        {"full",
         299,
         QStringLiteral("Neu"),
         {QStringLiteral("Die Liste ist voll: Eine DATEBK3-Datei kann höchstens 299 Icons "
                         "aufnehmen.\rLöschen Sie ein Icon, bevor Sie ein neues hinzufügen."),
          QStringLiteral("The list is full: a DATEBK3 file holds at most 299 icons.\rDelete an "
                         "icon before you add a new one.")},
         MsgIcon::Exclamation,
         false},
    };
    for (const Case& c : cases) {
        for (const int sprache : {1, 2}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(sprache));
            FakePlatform platform;
            Editor editor(platform);
            editor.sprache = sprache;
            if (c.count > 0) {
                QString text = QStringLiteral("DATEBK3\r\n");
                for (int k = 1; k <= c.count; ++k) {
                    text += entry(k) + QStringLiteral("\r\n");
                }
                ASSERT_TRUE(editor.zeilen.readText(text));
                editor.dateigeladen = true;
            }
            toggle(editor, 1, 1);
            editor.name = c.name;
            editor.nummer = 2;
            const QStringList before = allSlots(editor.zeilen);
            const QString title = editor.windowTitle;
            const bool loaded = editor.dateigeladen;

            appendIcon(editor);
            // The same refusals in the browser, before an entry.
            if (c.count > 0) {
                const std::optional<BrowserContent> next =
                    editList(editor, BrowserContent{}, BrowserEdit{Kind::Insert, 1, 0});
                EXPECT_FALSE(next.has_value());
            }

            const std::size_t asked = c.count > 0 ? 2u : 1u;
            ASSERT_EQ(platform.boxes.size(), asked);
            for (const FakePlatform::Box& box : platform.boxes) {
                expectMessageBox(box, c.message.pick(sprache), c.icon, MsgButtons::Ok);
            }
            EXPECT_EQ(platform.nameFocusRequests, c.focus ? int(asked) : 0);
            EXPECT_EQ(allSlots(editor.zeilen), before);
            EXPECT_FALSE(editor.dateigeaendert);
            EXPECT_TRUE(editor.icon.icongeaendert);
            EXPECT_EQ(editor.dateigeladen, loaded);
            EXPECT_EQ(editor.windowTitle, title);
            EXPECT_EQ(editor.nummer, 2);
        }
    }
}

TEST_F(ListEdit, BrowserEditsShowAtOnceAndTheNumbersFollowTheirEntries) {
    load(4);
    // Entry 3 was picked; the browser shows it in the editor.
    editor.nummer = 3;
    editor.browserNummer = 3;
    draw(QStringLiteral("N"));
    editor.icon.icongeaendert = false;                   // no question before the browser
    platform.answers = {MsgAnswer::No, MsgAnswer::Yes};  // the two delete questions

    browse({
        {Kind::Move, 3, 1},    // E3 E1 E2 E4: the picked one moves to 1
        {Kind::Move, 4, 3},    // E3 E1 E4 E2
        {Kind::Insert, 2, 0},  // E3 N E1 E4 E2: the new one is picked
        {Kind::Delete, 1, 0},  // answered No
        {Kind::Delete, 1, 0},  // N E1 E4 E2
        {Kind::Move, 1, 0},    // no place before the first: nothing
        {Kind::Move, 4, 5},    // nor after the last
        {Kind::Append, 0, 0},  // N E1 E4 E2 N
    });

    ASSERT_EQ(platform.editResults.size(), 8u);
    const std::vector<bool> changed = {true, true, true, false, true, false, false, true};
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(platform.editResults[i].has_value(), changed[i]) << i;
    }
    const BrowserContent& afterInsert = *platform.editResults[2];
    EXPECT_EQ(names(afterInsert.thumbnails), (QStringList{"E3", "N", "E1", "E4", "E2"}));
    EXPECT_EQ(afterInsert.title, platform.browsers[0].title);
    EXPECT_EQ(afterInsert.hint, platform.browsers[0].hint);
    EXPECT_EQ(afterInsert.thumbnails[1].rows[0], 0x19);
    EXPECT_EQ(afterInsert.thumbnails[4].slot, 5);
    EXPECT_EQ(names(platform.editResults[7]->thumbnails),
              (QStringList{"N", "E1", "E4", "E2", "N"}));
    EXPECT_EQ(entryNames(), (QStringList{"N", "E1", "E4", "E2", "N"}));
    EXPECT_EQ(editor.zeilen.slot(6), IconList::EndMarker);

    // The delete question names the entry, in the language of the editor.
    ASSERT_EQ(platform.boxes.size(), 2u);
    expectMessageBox(
        platform.boxes[0],
        QStringLiteral("Soll das Icon 1 (\u201EE3\u201C) aus der Liste gelöscht werden?"),
        MsgIcon::Question, MsgButtons::YesNo);

    // Closed with its close box: the browser's number followed its entry to the end.
    EXPECT_EQ(editor.nummer, 5);
    EXPECT_EQ(editor.browserNummer, 5);
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.altcode, QStringLiteral("193C7E7E7E7E3C18"));
    EXPECT_EQ(platform.unscripted, 0);
}

TEST_F(ListEdit, DeletingThePickedEntryLeavesNoPick) {
    load(3);
    editor.nummer = 2;
    editor.browserNummer = 2;
    editor.sprache = 2;
    platform.answers = {MsgAnswer::Yes};
    const QString code = editor.icon.codezeile;
    browse({{Kind::Delete, 2, 0}});
    expectMessageBox(platform.boxes.at(0),
                     QStringLiteral("Delete icon 2 (\u201CE2\u201D) from the list?"),
                     MsgIcon::Question, MsgButtons::YesNo);
    EXPECT_EQ(entryNames(), (QStringList{"E1", "E3"}));
    EXPECT_EQ(editor.nummer, 0);
    EXPECT_EQ(editor.browserNummer, 0);
    EXPECT_EQ(editor.icon.codezeile, code);  // the close box loads nothing
    EXPECT_TRUE(editor.dateigeaendert);

    // Deleting the last entry leaves an empty list, still loaded.
    platform.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    browse({{Kind::Delete, 2, 0}, {Kind::Delete, 1, 0}});
    EXPECT_EQ(editor.zeilen.count(), 0);
    EXPECT_TRUE(platform.editResults.back()->thumbnails.empty());
    EXPECT_TRUE(editor.dateigeladen);
}

TEST_F(ListEdit, AClickAfterEditsChoosesFromTheChangedList) {
    load(3);
    editor.nummer = 1;
    editor.browserNummer = 1;
    browse({{Kind::Move, 1, 3}}, 1);  // E2 E3 E1; then entry 1 (now E2) is clicked
    EXPECT_EQ(editor.nummer, 1);
    EXPECT_EQ(editor.browserNummer, 1);
    EXPECT_EQ(editor.name, QStringLiteral("E2"));
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0202020202020202"));
    EXPECT_EQ(editor.altcode, editor.icon.codezeile);

    // The close box hands back the entry clicked earlier, wherever it went: E2 is now 3rd.
    browse({{Kind::Move, 1, 3}, {Kind::Move, 2, 1}});  // E3 E1 E2 -> E1 E3 E2
    EXPECT_EQ(entryNames(), (QStringList{"E1", "E3", "E2"}));
    EXPECT_EQ(editor.browserNummer, 3);
    EXPECT_EQ(editor.nummer, 3);
    EXPECT_EQ(editor.name, QStringLiteral("E2"));
}

TEST_F(ListEdit, AppendInTheBrowserOfAFullListIsRefused) {
    load(299);
    draw(QStringLiteral("N"));
    editor.icon.icongeaendert = false;
    browse({{Kind::Append, 0, 0}, {Kind::Insert, 1, 0}, {Kind::Move, 299, 1}});
    EXPECT_FALSE(platform.editResults[0].has_value());
    EXPECT_FALSE(platform.editResults[1].has_value());
    ASSERT_TRUE(platform.editResults[2].has_value());
    EXPECT_EQ(platform.editResults[2]->thumbnails.front().name, QStringLiteral("E299"));
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(editor.zeilen.count(), 299);
    EXPECT_EQ(editor.zeilen.slot(300), IconList::EndMarker);
}

TEST_F(ListEdit, EveryBrowserCommandOffersTheEdits) {
    // Open, read from the clipboard and the browser command all hand the browser an editor.
    const QString path = dir.filePath(QStringLiteral("l.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#aA=0000000000000000\r\n");
    }
    platform.fileChoices.push_back(path);
    platform.browserEdits.push_back({Kind::Append, 0, 0});
    platform.browserClicks.push_back(std::nullopt);
    openList(editor);
    EXPECT_EQ(editor.zeilen.count(), 2);
    EXPECT_TRUE(editor.dateigeaendert);

    editor.dateigeaendert = false;
    editor.icon.icongeaendert = false;
    platform.clipboard = QStringLiteral("DATEBK3\r\n#aB=00\r\n");
    platform.browserEdits.push_back({Kind::Append, 0, 0});
    platform.browserClicks.push_back(std::nullopt);
    readListFromClipboard(editor);
    EXPECT_EQ(editor.zeilen.count(), 2);
    EXPECT_EQ(platform.browsersWithEditor, 2);
    EXPECT_EQ(platform.editResults.size(), 2u);
}

}  // namespace
