// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window "As on the handheld" in the real main window: opened from the grid's menu and by
// F7, the day view's painted icon at both densities, the table's 52 cells with their letters
// and names, the entries past 52 and the duplicates, the live update after a click and after
// a move in the browser, both languages, and its settings.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include "commands/EditingCommands.h"
#include "commands/ListEditCommands.h"
#include "core/AdditionSettings.h"
#include "core/Thumbnails.h"
#include "support/Files.h"
#include "support/ListContents.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/BrowserWindow.h"
#include "widgets/DayView.h"
#include "widgets/HandheldWindow.h"
#include "widgets/ThumbnailGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

// The additions' settings of this run, in a folder of its own: set before the first use.
QString configHome() {
    static QTemporaryDir dir;
    static const bool set = qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.path()));
    (void)set;
    return dir.path();
}
const QString kConfigHome = configHome();

// Whether the 2 x 2 block of `image` at `origin` + 2 * (column, row) is black all over (true)
// or white all over (false); a failure for a block of both.
bool blockIsBlack(const QImage& image, QPoint origin, int row, int column) {
    int black = 0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const QRgb rgb = image.pixel(origin.x() + 2 * column + dx, origin.y() + 2 * row + dy);
            black += qGray(rgb) < 128 ? 1 : 0;
        }
    }
    EXPECT_TRUE(black == 0 || black == 4) << "row " << row << " column " << column;
    return black == 4;
}

// The icon's pixels as painted into the 16 x 16 pixels at `origin`, as a code line.
QString paintedCode(const QImage& image, QPoint origin) {
    QString code;
    for (int r = 0; r < 8; ++r) {
        int byte = 0;
        for (int c = 0; c < 8; ++c) {
            byte = (byte << 1) | (blockIsBlack(image, origin, r, c) ? 1 : 0);
        }
        code += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return code;
}

class HandheldWindowTest : public MainWindowFixture {
protected:
    void SetUp() override {
        additionSettings()->clear();
        MainWindowFixture::SetUp();
    }
    // A loaded list of these entries, with entry `picked` picked in the browser.
    void load(const QStringList& entries, int picked = 0) {
        editor.zeilen.assign(entries);
        editor.dateigeladen = true;
        editor.nummer = picked;
        window->refresh();
    }
    void load(int count, int picked = 0) {
        QStringList entries;
        for (int k = 1; k <= count; ++k) {
            entries << iconEntry(k);
        }
        load(entries, picked);
    }
    HandheldWindow* open() {
        action(Control::mnuRasterWieAufDemHandheld)->trigger();
        HandheldWindow* handheld = window->handheldWindow();
        EXPECT_NE(handheld, nullptr);
        if (handheld) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(handheld));
        }
        return handheld;
    }
    QImage dayViewImage(HandheldWindow* handheld) { return handheld->dayView()->grab().toImage(); }
    template <typename T>
    T* part(HandheldWindow* handheld, const char* name) {
        T* found = handheld->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(HandheldWindowTest, TheGridsMenuAndF7OpenItInBothLanguages) {
    QAction* entry = action(Control::mnuRasterWieAufDemHandheld);
    EXPECT_EQ(entry->text(), QStringLiteral("Wie auf dem &Handheld"));
    EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_F7));
    EXPECT_TRUE(entry->isShortcutVisibleInContextMenu());
    // After the picture entries, behind a separator of its own.
    const QList<QAction*> entries = find<QMenu>(Control::mnuRaster)->actions();
    ASSERT_GE(entries.size(), 2);
    EXPECT_EQ(entries.last(), entry);
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());

    // F7 in the name field.
    activate();
    nameField()->setFocus();
    QTest::keyClick(nameField(), Qt::Key_F7);
    HandheldWindow* handheld = window->handheldWindow();
    ASSERT_NE(handheld, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(handheld));
    EXPECT_EQ(handheld->windowTitle(), QStringLiteral("Wie auf dem Handheld"));
    EXPECT_EQ(part<QCheckBox>(handheld, "handheldDensity")->text(),
              QStringLiteral("Bildschirm &hoher Dichte (320 x 320)"));
    EXPECT_EQ(handheld->dayView()->accessibleName(), QStringLiteral("Tagesansicht"));
    // The name field keeps what was typed: F7 is no letter.
    EXPECT_EQ(nameField()->text(), editor.name);

    action(Control::mnuEnglish)->trigger();
    EXPECT_EQ(entry->text(), QStringLiteral("As on the &handheld"));
    EXPECT_EQ(handheld->windowTitle(), QStringLiteral("As on the handheld"));
    EXPECT_EQ(handheld->dayView()->accessibleName(), QStringLiteral("Day view"));
    EXPECT_TRUE(handheld->dayView()->accessibleDescription().startsWith(
        QStringLiteral("9:00 Dentist, with the icon being edited")))
        << handheld->dayView()->accessibleDescription().toStdString();

    // Closed by Escape and asked for again: the same window comes back; the main window goes
    // on working.
    handheld->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(handheld));
    QTest::keyClick(handheld, Qt::Key_Escape);
    EXPECT_FALSE(handheld->isVisible());
    activate();
    QTest::keyClick(grid(), Qt::Key_F7);
    EXPECT_EQ(window->handheldWindow(), handheld);
    EXPECT_TRUE(handheld->isVisible());
    pixel(0, 7).click();
    EXPECT_TRUE(pixel(0, 7).isOn());

    // The access key of the grid's open menu.
    handheld->hide();
    pixel(0, 7).contextMenu(QPoint(5, 5));
    auto* menu = find<QMenu>(Control::mnuRaster);
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_H);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(handheld->isVisible());
    EXPECT_TRUE(pixel(0, 7).isOn());  // not mirrored: H was the menu's access key
}

TEST_F(HandheldWindowTest, TheDayViewPaintsTheEditedIconLiveAtBothDensities) {
    load(3);
    IconAnzeigen(editor, QStringLiteral("8001824224180C3F"));
    window->refresh();
    HandheldWindow* handheld = open();
    ASSERT_NE(handheld, nullptr);
    auto* density = part<QCheckBox>(handheld, "handheldDensity");
    QString code = QStringLiteral("8001824224180C3F");
    for (const bool high : {false, true}) {
        density->setChecked(high);
        EXPECT_EQ(handheld->dayView()->highDensity(), high);
        EXPECT_EQ(paintedCode(dayViewImage(handheld), DayView::iconRect(0).topLeft()), code)
            << "high density " << high;
        // The other appointments show entries 1 and 2 (every row the entry's number).
        EXPECT_EQ(paintedCode(dayViewImage(handheld), DayView::iconRect(1).topLeft()),
                  QStringLiteral("0101010101010101"));
        EXPECT_EQ(paintedCode(dayViewImage(handheld), DayView::iconRect(2).topLeft()),
                  QStringLiteral("0202020202020202"));
        // A click in the main window shows at once, as the next frame paints it.
        pixel(7, 7).click();
        QCoreApplication::processEvents();
        code = high ? QStringLiteral("8001824224180C3F") : QStringLiteral("8001824224180CBF");
        EXPECT_EQ(editor.icon.codezeile, code);
        EXPECT_EQ(paintedCode(dayViewImage(handheld), DayView::iconRect(0).topLeft()), code);
    }
    // The screen is black on white: nothing else painted than these two.
    const QImage image = dayViewImage(handheld);
    EXPECT_EQ(image.size(), QSize(DayView::Side, DayView::Side));
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            const QRgb rgb = image.pixel(x, y);
            ASSERT_TRUE(rgb == qRgb(0, 0, 0) || rgb == qRgb(255, 255, 255)) << x << "," << y;
        }
    }
}

TEST_F(HandheldWindowTest, TheTableShowsTheFirst52WithLettersAndNamesThenThoseNotUsable) {
    QStringList entries;
    for (int k = 1; k <= 60; ++k) {
        entries << iconEntry(k);
    }
    entries[1] = QStringLiteral("#a=0202020202020202");  // no name
    entries[4] = QStringLiteral("#aAuch3=0303030303030303");
    entries[39] = QStringLiteral("#aAuch3klein=0303030303030303").toLower();
    load(entries, 3);
    HandheldWindow* handheld = open();
    ASSERT_NE(handheld, nullptr);
    for (int k = 1; k <= 52; ++k) {
        TagCell* cell = handheld->cell(k);
        const QImage image = cell->grab().toImage();
        const QString expected = k == 5 || k == 40 ? QStringLiteral("0303030303030303")
                                                   : QString(iconEntry(k)).section('=', 1);
        EXPECT_EQ(paintedCode(image, TagCell::iconRect().topLeft()), expected) << k;
        // The letter is painted above the icon.
        bool letterPainted = false;
        for (int y = 2; y < TagCell::iconRect().top() - 1 && !letterPainted; ++y) {
            for (int x = 4; x < TagCell::Width - 4; ++x) {
                letterPainted = letterPainted || qGray(image.pixel(x, y)) < 128;
            }
        }
        EXPECT_TRUE(letterPainted) << k;
        // 13 to a row, in four rows.
        EXPECT_EQ(cell->y() > handheld->cell(1)->y(), k > 13) << k;
        EXPECT_EQ(cell->x(), handheld->cell((k - 1) % 13 + 1)->x()) << k;
    }
    EXPECT_EQ(handheld->cell(1)->accessibleName(), QStringLiteral("A: Eintrag 1, Icon1"));
    EXPECT_EQ(handheld->cell(3)->accessibleName(),
              QStringLiteral("C: Eintrag 3, Icon3, wird bearbeitet, dasselbe Icon wie Eintrag 5, "
                             "40"));
    EXPECT_EQ(handheld->cell(2)->accessibleName(), QStringLiteral("B: Eintrag 2"));
    EXPECT_EQ(handheld->cell(27)->accessibleName(), QStringLiteral("[: Eintrag 27, Icon27"));
    EXPECT_EQ(handheld->cell(52)->accessibleName(), QStringLiteral("t: Eintrag 52, Icon52"));
    EXPECT_EQ(part<QLabel>(handheld, "handheldNotUsable")->text(),
              QStringLiteral("In Notizen nicht verwendbar: Einträge 53-60"));
    EXPECT_EQ(part<QLabel>(handheld, "handheldDuplicates")->text(),
              QStringLiteral("Dasselbe Icon: Einträge 3, 5, 40"));
    // Only the entry being edited is framed: its cell differs from an unframed twin's frame.
    const QImage edited = handheld->cell(3)->grab().toImage();
    const QImage other = handheld->cell(5)->grab().toImage();
    EXPECT_LT(qGray(edited.pixel(1, TagCell::Height / 2)), 128);
    EXPECT_GT(qGray(other.pixel(1, TagCell::Height / 2)), 128);

    // A shorter list leaves the later cells empty, named so.
    load(2);
    EXPECT_EQ(handheld->cell(3)->accessibleName(), QStringLiteral("C: kein Eintrag"));
    EXPECT_EQ(paintedCode(handheld->cell(3)->grab().toImage(), TagCell::iconRect().topLeft()),
              QStringLiteral("0000000000000000"));
    EXPECT_EQ(part<QLabel>(handheld, "handheldNotUsable")->text(),
              QStringLiteral("Jeder Eintrag hat einen Kennbuchstaben."));
    EXPECT_EQ(part<QLabel>(handheld, "handheldDuplicates")->text(),
              QStringLiteral("Kein Icon steht doppelt in der Liste."));
}

TEST_F(HandheldWindowTest, AMoveInTheBrowserSaysWhichLettersItChanged) {
    editor.sprache = 2;
    load(8, 6);
    HandheldWindow* handheld = open();
    ASSERT_NE(handheld, nullptr);
    // The browser over the main window, its edits shown in the main window as the real
    // platform shows them.
    BrowserContent content;
    content.sprache = 2;
    content.thumbnails = buildThumbnails(editor.zeilen);
    const BrowserEditor edits = browserEditor(editor, content);
    BrowserWindow browser(window.get(), content, [this, edits](const BrowserEdit& edit) {
        std::optional<BrowserContent> next = edits(edit);
        window->refresh();
        return next;
    });
    browser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&browser));
    const QPoint sixth = ThumbnailGrid::placeInPixels(6).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, sixth, browser.grid()->mapToGlobal(sixth));
    QApplication::sendEvent(browser.grid(), &event);
    QMenu* menu = browser.contextMenu();
    EXPECT_EQ(::find<QAction>(menu, Control::browserHandheldView)->text(),
              QStringLiteral("As on the &handheld"));
    EXPECT_EQ(::find<QAction>(menu, Control::browserCopyForHandheld)->text(),
              QStringLiteral("&Copy for the handheld"));
    ::find<QAction>(menu, Control::browserMoveLater)->trigger();
    menu->hide();
    EXPECT_EQ(part<QLabel>(handheld, "handheldLetterChanges")->text(),
              QStringLiteral("entry 7 now has letter G, was F; entry 6 now has letter F, was G"));
    // The table follows: entry 6's icon now stands in cell G, and the frame went with it.
    EXPECT_EQ(paintedCode(handheld->cell(7)->grab().toImage(), TagCell::iconRect().topLeft()),
              QStringLiteral("0606060606060606"));
    EXPECT_EQ(handheld->cell(7)->accessibleName(),
              QStringLiteral("G: entry 7, Icon6, being edited"));
    EXPECT_EQ(handheld->cell(6)->accessibleName(), QStringLiteral("F: entry 6, Icon7"));

    // F7 in the browser brings the window up (it was hidden meanwhile).
    handheld->hide();
    browser.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
    QTest::keyClick(browser.grid(), Qt::Key_F7);
    EXPECT_TRUE(handheld->isVisible());
    browser.close();
}

TEST_F(HandheldWindowTest, ItsPlaceAndDensityAreKeptInTheAdditionsSettings) {
    HandheldWindow* handheld = open();
    ASSERT_NE(handheld, nullptr);
    part<QCheckBox>(handheld, "handheldDensity")->setChecked(true);
    handheld->move(123, 77);
    handheld->close();
    const QString ini = kConfigHome + QStringLiteral("/Zofograf/settings.ini");
    ASSERT_TRUE(QFile::exists(ini));
    const QByteArray text = fileBytes(ini);
    EXPECT_TRUE(text.contains("highDensity=true")) << text.toStdString();
    EXPECT_TRUE(text.contains("geometry=")) << text.toStdString();

    // A new run opens it as it was.
    window.reset();
    window = std::make_unique<MainWindow>(editor);
    window->show();
    HandheldWindow* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(part<QCheckBox>(again, "handheldDensity")->isChecked());
    EXPECT_TRUE(again->dayView()->highDensity());
    EXPECT_EQ(again->pos(), QPoint(123, 77));
}

}  // namespace
