// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list edits of the browser window on the offscreen platform: its context menu, the
// Delete key and dragging, wired to the real list commands behind the scripted platform.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/ListEditCommands.h"
#include "core/Gzip.h"
#include "core/Thumbnails.h"
#include "images/ImageLibrary.h"
#include "support/FakePlatform.h"
#include "support/FindControl.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/BrowserWindow.h"
#include "widgets/ThumbnailGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

QPoint centreOf(int k) {
    return ThumbnailGrid::placeInPixels(k).center();
}

// Half the gap between two thumbnails, in pixels.
int twipsHalfGap() {
    return (ThumbnailGrid::placeInPixels(2).left() - ThumbnailGrid::placeInPixels(1).right()) / 2;
}

// The names of a list of `count` entries as it was made.
QStringList shownNamesOf(int count) {
    QStringList names;
    for (int k = 1; k <= count; ++k) {
        names << QStringLiteral("E%1").arg(k);
    }
    return names;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

class BrowserEdit_ : public ::testing::Test {
protected:
    // A loaded list of `count` entries "E1" ... and the browser window over it, shown, with
    // the editor that the list commands give it.
    void open(int count, int sprache = 1) {
        editor.sprache = sprache;
        QString text = QStringLiteral("DATEBK3\r\n");
        for (int k = 1; k <= count; ++k) {
            text += QStringLiteral("#aE%1=0000000000000000\r\n").arg(k);
        }
        ASSERT_TRUE(editor.zeilen.readText(text));
        editor.dateigeladen = true;
        IconAnzeigen(editor, QStringLiteral("FF000000000000FF"));
        setName(editor, QStringLiteral("N"));
        BrowserContent content;
        content.sprache = sprache;
        content.thumbnails = buildThumbnails(editor.zeilen);
        window = std::make_unique<BrowserWindow>(nullptr, content, browserEditor(editor, content));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        if (window && window->contextMenu()) {
            window->contextMenu()->hide();
        }
        window.reset();
    }

    ThumbnailGrid* grid() { return window->grid(); }
    QStringList shownNames() {
        QStringList names;
        for (const Thumbnail& t : grid()->thumbnails()) {
            names << t.name;
        }
        return names;
    }
    // The context menu as the right button opens it at this point of the grid.
    QMenu* rightClick(QPoint pos) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, grid()->mapToGlobal(pos));
        QApplication::sendEvent(grid(), &event);
        return window->contextMenu();
    }
    // Names of the menu's entries, "-" for a separator, "(x)" around a disabled one.
    static QStringList entries(QMenu* menu) {
        QStringList list;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                list << QStringLiteral("-");
            } else {
                list << (action->isEnabled()
                             ? action->objectName()
                             : QLatin1Char('(') + action->objectName() + QLatin1Char(')'));
            }
        }
        return list;
    }
    static QAction* entry(QMenu* menu, Control name) { return find<QAction>(menu, name); }

    FakePlatform platform;
    Editor editor{platform};
    std::unique_ptr<BrowserWindow> window;
};

TEST_F(BrowserEdit_, TheContextMenuOffersWhatFitsItsPlace) {
    open(3);
    QMenu* menu = rightClick(centreOf(2));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The history's two entries first, greyed while nothing was edited.
    EXPECT_EQ(entries(menu),
              (QStringList{"(browserStepBack)", "(browserStepForward)", "-", "browserInsert",
                           "browserAppend", "-", "browserDelete", "-", "browserMoveEarlier",
                           "browserMoveLater", "-", "browserAppendFromImage", "browserExportList",
                           "-", "browserCopyForHandheld"}));
    EXPECT_EQ(entry(menu, Control::browserInsert)->text(),
              QStringLiteral("Icon des Editors &davor einfügen"));
    EXPECT_EQ(entry(menu, Control::browserDelete)->text(), QStringLiteral("Icon &löschen..."));

    // No place before the first, nor after the last.
    EXPECT_EQ(
        entries(rightClick(centreOf(1))).mid(8),
        (QStringList{"(browserMoveEarlier)", "browserMoveLater", "-", "browserAppendFromImage",
                     "browserExportList", "-", "browserCopyForHandheld"}));
    EXPECT_EQ(
        entries(rightClick(centreOf(3))).mid(8),
        (QStringList{"browserMoveEarlier", "(browserMoveLater)", "-", "browserAppendFromImage",
                     "browserExportList", "-", "browserCopyForHandheld"}));
    // Outside every thumbnail: the history and the append.
    const QStringList outside{
        "(browserStepBack)",      "(browserStepForward)", "-", "browserAppend",         "-",
        "browserAppendFromImage", "browserExportList",    "-", "browserCopyForHandheld"};
    EXPECT_EQ(entries(rightClick(QPoint(33, 10))), outside);
    EXPECT_EQ(entries(rightClick(centreOf(20))), outside);
    menu->hide();

    // English.
    window.reset();
    open(3, 2);
    menu = rightClick(centreOf(2));
    EXPECT_EQ(entry(menu, Control::browserAppend)->text(),
              QStringLiteral("&Append the editor's icon at the end"));
    EXPECT_EQ(entry(menu, Control::browserMoveLater)->text(), QStringLiteral("Move &later"));
}

TEST_F(BrowserEdit_, EachEntryEditsTheListAndTheWindowShowsItAtOnce) {
    open(3);
    editor.nummer = 3;
    editor.browserNummer = 3;
    entry(rightClick(centreOf(2)), Control::browserInsert)->trigger();
    EXPECT_EQ(shownNames(), (QStringList{"E1", "N", "E2", "E3"}));
    EXPECT_EQ(grid()->thumbnails()[1].rows[0], 0xFF);
    EXPECT_EQ(editor.nummer, 2);
    EXPECT_TRUE(editor.dateigeaendert);
    EXPECT_TRUE(window->isVisible());

    entry(rightClick(centreOf(1)), Control::browserMoveLater)->trigger();
    EXPECT_EQ(shownNames(), (QStringList{"N", "E1", "E2", "E3"}));
    EXPECT_EQ(editor.nummer, 1);
    entry(rightClick(centreOf(4)), Control::browserMoveEarlier)->trigger();
    EXPECT_EQ(shownNames(), (QStringList{"N", "E1", "E3", "E2"}));
    entry(rightClick(QPoint(1, 1)), Control::browserAppend)->trigger();
    EXPECT_EQ(shownNames(), (QStringList{"N", "E1", "E3", "E2", "N"}));
    EXPECT_EQ(editor.nummer, 5);

    platform.answers = {MsgAnswer::No, MsgAnswer::Yes};
    entry(rightClick(centreOf(2)), Control::browserDelete)->trigger();  // No
    EXPECT_EQ(shownNames().size(), 5);
    entry(rightClick(centreOf(2)), Control::browserDelete)->trigger();  // Yes
    EXPECT_EQ(shownNames(), (QStringList{"N", "E3", "E2", "N"}));
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(entriesOf(editor.zeilen).size(), 4);
    EXPECT_TRUE(window->isVisible());

    // A left click still chooses and closes.
    QTest::mouseClick(grid(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->chosenSlot(), 2);
}

TEST_F(BrowserEdit_, TheKeyboardOpensTheMenuAndDeletesAtTheFocusedThumbnail) {
    open(3);
    // The focus frame is on the first thumbnail from the start: the keys act on it at once.
    QTest::keyClick(grid(), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(entries(window->contextMenu()).size(), 15);
    EXPECT_TRUE(ThumbnailGrid::placeInPixels(1).contains(
        grid()->mapFromGlobal(window->contextMenu()->pos())));
    window->contextMenu()->hide();

    QTest::keyClick(grid(), Qt::Key_Right);  // the frame on thumbnail 2
    QTest::keyClick(grid(), Qt::Key_Menu);
    QMenu* menu = window->contextMenu();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(entries(menu).size(), 15);
    EXPECT_TRUE(ThumbnailGrid::placeInPixels(2).contains(grid()->mapFromGlobal(menu->pos())));
    entry(menu, Control::browserMoveLater)->trigger();
    EXPECT_EQ(shownNames(), (QStringList{"E1", "E3", "E2"}));
    EXPECT_EQ(grid()->currentIndex(), 2);  // the frame went with the entry
    menu->hide();

    // The menu key as the desktop sends it: a context menu event of the keyboard.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(grid(), &key);
    EXPECT_EQ(entries(window->contextMenu()).size(), 15);
    window->contextMenu()->hide();

    platform.answers = {MsgAnswer::Yes};
    QTest::keyClick(grid(), Qt::Key_Delete);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text,
              QStringLiteral("Soll das Icon 3 (\u201EE2\u201C) aus der Liste gelöscht werden?"));
    EXPECT_EQ(shownNames(), (QStringList{"E1", "E3"}));
    EXPECT_EQ(grid()->currentIndex(), 1);
    EXPECT_TRUE(grid()->hasFocus());
}

TEST_F(BrowserEdit_, DraggingAThumbnailMovesItAndAShortMoveIsStillAClick) {
    open(12);
    const int distance = QApplication::startDragDistance();
    // Press on 2, drop on 5: E2 goes to place 5.
    sendMouse(grid(), QEvent::MouseButtonPress, centreOf(2), Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseMove, centreOf(2) + QPoint(distance, 0), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_EQ(grid()->draggedIndex(), 1);
    // The right half of 5 is the gap after it.
    const QPoint after5 = centreOf(5) + QPoint(6, 0);
    sendMouse(grid(), QEvent::MouseMove, after5, Qt::NoButton, Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseButtonRelease, after5, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shownNames().mid(0, 6), (QStringList{"E1", "E3", "E4", "E5", "E2", "E6"}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editor.dateigeaendert);

    // Dropped below the last row: the nearest place within the list, the last.
    sendMouse(grid(), QEvent::MouseButtonPress, centreOf(1), Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseMove, QPoint(60, 200), Qt::NoButton, Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseButtonRelease, QPoint(60, 200), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shownNames().last(), QStringLiteral("E1"));

    // Dropped where it was: nothing changes.
    const QStringList before = shownNames();
    sendMouse(grid(), QEvent::MouseButtonPress, centreOf(3), Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseMove, centreOf(3) + QPoint(distance + 3, 0), Qt::NoButton,
              Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseButtonRelease, centreOf(3) + QPoint(distance + 3, 0),
              Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shownNames(), before);
    EXPECT_TRUE(window->isVisible());

    // Less than the drag distance: a click, which chooses and closes.
    sendMouse(grid(), QEvent::MouseButtonPress, centreOf(4), Qt::LeftButton, Qt::LeftButton);
    sendMouse(grid(), QEvent::MouseMove, centreOf(4) + QPoint(distance - 1, 0), Qt::NoButton,
              Qt::LeftButton);
    EXPECT_EQ(grid()->draggedIndex(), -1);
    sendMouse(grid(), QEvent::MouseButtonRelease, centreOf(4) + QPoint(distance - 1, 0),
              Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->chosenSlot(), 4);
}

// Where a drop lands: the gap nearest the pointer, shown by an insertion mark while the drag
// goes on. The end of a row is the gap before the first thumbnail of the next; beyond the
// last thumbnail is the end; a drop on the thumbnail's own place changes nothing.
TEST_F(BrowserEdit_, ADropLandsInTheGapItsMarkShows) {
    const int halfGap = twipsHalfGap();
    struct Case {
        int count;
        int from;   // the dragged thumbnail, from 1
        QPoint at;  // where it is dropped
        QStringList order;
    };
    const auto leftOf = [halfGap](int k) {
        return QPoint(ThumbnailGrid::placeInPixels(k).left() - halfGap, centreOf(k).y());
    };
    const auto rightOf = [halfGap](int k) {
        return QPoint(ThumbnailGrid::placeInPixels(k).right() + halfGap, centreOf(k).y());
    };
    const Case cases[] = {
        {5, 1, leftOf(4), {"E2", "E3", "E1", "E4", "E5"}},
        {5, 5, leftOf(2), {"E1", "E5", "E2", "E3", "E4"}},
        {5, 2, rightOf(5), {"E1", "E3", "E4", "E5", "E2"}},
        {5, 2, QPoint(5, 300), {"E1", "E3", "E4", "E5", "E2"}},  // below the last row: the end
        {12,
         1,
         rightOf(10),
         {"E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10", "E1", "E11", "E12"}},
        {12,
         1,
         leftOf(11),
         {"E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9", "E10", "E1", "E11", "E12"}},
        {5, 3, leftOf(3), {"E1", "E2", "E3", "E4", "E5"}},   // its own place
        {5, 3, rightOf(3), {"E1", "E2", "E3", "E4", "E5"}},  // the gap after it is the same
    };
    for (const Case& c : cases) {
        open(c.count);
        editor.dateigeaendert = false;
        const int distance = QApplication::startDragDistance();
        sendMouse(grid(), QEvent::MouseButtonPress, centreOf(c.from), Qt::LeftButton,
                  Qt::LeftButton);
        sendMouse(grid(), QEvent::MouseMove, centreOf(c.from) + QPoint(0, distance + 1),
                  Qt::NoButton, Qt::LeftButton);
        sendMouse(grid(), QEvent::MouseMove, c.at, Qt::NoButton, Qt::LeftButton);
        // The mark: the highlight colour in the gap, and nowhere in the other gaps' marks.
        const QImage image = grid()->grab().toImage();
        const QColor highlight = grid()->palette().color(QPalette::Highlight);
        const int gap = grid()->gapNear(c.at);
        const QRect mark = grid()->gapMark(gap);
        EXPECT_EQ(image.pixelColor(mark.center()), highlight) << c.from << " at gap " << gap;
        const int elsewhere = gap == 0 ? 1 : 0;
        EXPECT_NE(image.pixelColor(grid()->gapMark(elsewhere).center()), highlight);
        sendMouse(grid(), QEvent::MouseButtonRelease, c.at, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(shownNames(), c.order) << c.count << ": " << c.from << " to gap " << gap;
        EXPECT_EQ(editor.dateigeaendert, c.order != shownNamesOf(c.count));
        // The mark is gone with the drag.
        EXPECT_NE(grid()->grab().toImage().pixelColor(mark.center()), highlight);
        window.reset();
    }
}

TEST_F(BrowserEdit_, ADragNearTheEdgeOfAScrolledBrowserScrollsIt) {
    open(150);
    QScrollBar* bar = window->scrollArea()->verticalScrollBar();
    QWidget* viewport = window->scrollArea()->viewport();
    sendMouse(grid(), QEvent::MouseButtonPress, centreOf(1), Qt::LeftButton, Qt::LeftButton);
    // Down to the lower edge of what shows.
    const QPoint nearBottom = grid()->mapFrom(viewport, QPoint(40, viewport->height() - 3));
    sendMouse(grid(), QEvent::MouseMove, nearBottom, Qt::NoButton, Qt::LeftButton);
    EXPECT_GT(bar->value(), 0);
    const int first = bar->value();
    // It goes on while the pointer stays there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() > first; }, 5000));
    // Back in the middle it stops.
    const QPoint middle = grid()->mapFrom(viewport, QPoint(40, viewport->height() / 2));
    sendMouse(grid(), QEvent::MouseMove, middle, Qt::NoButton, Qt::LeftButton);
    const int stopped = bar->value();
    QTest::qWait(150);
    EXPECT_EQ(bar->value(), stopped);
    sendMouse(grid(), QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(shownNames().first(), QStringLiteral("E2"));  // E1 went where it was dropped
    EXPECT_EQ(editor.zeilen.count(), 150);
}

TEST_F(BrowserEdit_, TheWindowSwitchesFormsAsTheListGrowsAndShrinks) {
    open(60);
    const QSize fixedSize = window->size();
    EXPECT_FALSE(window->isScrolled());
    entry(rightClick(QPoint(1, 1)), Control::browserAppend)->trigger();
    EXPECT_EQ(shownNames().size(), 61);
    EXPECT_TRUE(window->isScrolled());
    EXPECT_TRUE(window->scrollArea()->isVisible());
    EXPECT_EQ(window->height(), fixedSize.height());
    EXPECT_GT(window->width(), fixedSize.width());
    // The new entry is scrolled into view.
    const QRect place = ThumbnailGrid::placeInPixels(61);
    EXPECT_TRUE(window->scrollArea()->viewport()->rect().contains(
        QRect(grid()->mapTo(window->scrollArea()->viewport(), place.topLeft()), place.size())));

    platform.answers = {MsgAnswer::Yes};
    entry(rightClick(centreOf(61)), Control::browserDelete)->trigger();
    EXPECT_EQ(shownNames().size(), 60);
    EXPECT_FALSE(window->isScrolled());
    EXPECT_FALSE(window->scrollArea()->isVisible());
    EXPECT_EQ(window->size(), fixedSize);
    EXPECT_EQ(grid()->parentWidget(), window.get());
    EXPECT_EQ(grid()->geometry(), window->rect());
    EXPECT_EQ(window->childAt(window->hintLabel()->geometry().center()), grid());
    EXPECT_TRUE(grid()->hasFocus());
}

TEST_F(BrowserEdit_, WithoutAnEditorTheWindowOnlyShowsAndChooses) {
    BrowserContent content;
    content.thumbnails.push_back(browserbild(1, QStringLiteral("A"), QString()));
    BrowserWindow plain(nullptr, content);
    plain.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(1), centreOf(1));
    QApplication::sendEvent(plain.grid(), &event);
    EXPECT_EQ(plain.contextMenu(), nullptr);
    QTest::keyClick(plain.grid(), Qt::Key_Right);
    QTest::keyClick(plain.grid(), Qt::Key_Delete);
    EXPECT_EQ(plain.grid()->thumbnails().size(), 1u);
}

}  // namespace

namespace {

// In the browser, Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) step through the list edits, and the
// context menu shows both steps with their state, in the window's language.
TEST_F(BrowserEdit_, TheHistoryStepsThroughListEditsInTheBrowser) {
    for (const int sprache : {1, 2}) {
        open(4, sprache);
        editor.history.restart(editor);
        QMenu* menu = rightClick(centreOf(1));
        EXPECT_EQ(entries(menu).mid(0, 2),
                  (QStringList{"(browserStepBack)", "(browserStepForward)"}));
        EXPECT_EQ(entry(menu, Control::browserStepBack)->text(),
                  sprache == 1 ? QStringLiteral("Schritt zurück") : QStringLiteral("Step back"));
        EXPECT_EQ(entry(menu, Control::browserStepForward)->text(),
                  sprache == 1 ? QStringLiteral("Schritt vor") : QStringLiteral("Step forward"));
        EXPECT_EQ(entry(menu, Control::browserStepBack)->shortcut(),
                  QKeySequence(Qt::CTRL | Qt::Key_Z));
        entry(menu, Control::browserMoveLater)->trigger();
        menu->hide();
        ASSERT_EQ(shownNames(), (QStringList{"E2", "E1", "E3", "E4"}));
        EXPECT_EQ(entries(rightClick(centreOf(1))).mid(0, 2),
                  (QStringList{"browserStepBack", "(browserStepForward)"}));
        window->contextMenu()->hide();

        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(shownNames(), (QStringList{"E1", "E2", "E3", "E4"}));
        EXPECT_FALSE(editor.dateigeaendert);
        QMenu* again = rightClick(centreOf(1));
        EXPECT_EQ(entries(again).mid(0, 2),
                  (QStringList{"(browserStepBack)", "browserStepForward"}));
        entry(again, Control::browserStepForward)->trigger();
        again->hide();
        EXPECT_EQ(shownNames(), (QStringList{"E2", "E1", "E3", "E4"}));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(shownNames(), (QStringList{"E2", "E1", "E3", "E4"}));
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(shownNames(), (QStringList{"E2", "E1", "E3", "E4"}));
        EXPECT_TRUE(editor.dateigeaendert);
        EXPECT_TRUE(window->isVisible());
        window.reset();
    }
}

}  // namespace

TEST_F(BrowserEdit_, APictureAppendsItsCellsInOneStepOrNoneWhenTheyDoNotFitAndTheListExports) {
    const ImageLibrary library;
    editor.pictures = &library;
    QTemporaryDir folder;
    const QString sheet = folder.filePath(QStringLiteral("Figuren.png"));
    QImage image(24, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));   // cell 1: the top-left pixel
    image.setPixel(23, 7, qRgb(0, 0, 0));  // cell 3: the bottom-right pixel
    ASSERT_TRUE(image.save(sheet));

    open(297);
    platform.imageChoices = {ImageDialogChoice{sheet, 0}};
    entry(rightClick(QPoint(1, 1)), Control::browserAppendFromImage)->trigger();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text,
              QStringLiteral("Das Bild enthält 3 Icons, in die Liste passen nur noch 2."));
    EXPECT_EQ(shownNames().size(), 297);
    EXPECT_EQ(editor.zeilen.count(), 297);
    window.reset();

    open(2);
    platform.imageChoices = {ImageDialogChoice{sheet, 0}};
    entry(rightClick(QPoint(1, 1)), Control::browserAppendFromImage)->trigger();
    EXPECT_EQ(platform.imageDialogs.back().title, texts::appendImageTitle.de);
    EXPECT_EQ(shownNames(), (QStringList{"E1", "E2", "Figuren1", "Figuren2", "Figuren3"}));
    EXPECT_EQ(editor.zeilen.slot(3), QStringLiteral("#aFiguren1=8000000000000000"));
    EXPECT_EQ(editor.zeilen.slot(5), QStringLiteral("#aFiguren3=0000000000000001"));
    EXPECT_TRUE(editor.dateigeaendert);
    // One step back takes the whole picture out again.
    entry(rightClick(QPoint(1, 1)), Control::browserStepBack)->trigger();
    EXPECT_EQ(shownNames(), (QStringList{"E1", "E2"}));
    entry(rightClick(QPoint(1, 1)), Control::browserStepForward)->trigger();
    EXPECT_EQ(shownNames().size(), 5);

    platform.imageChoices = {ImageDialogChoice{folder.filePath(QStringLiteral("figuren")), 2}};
    entry(rightClick(QPoint(1, 1)), Control::browserExportList)->trigger();
    EXPECT_EQ(platform.imageDialogs.back().title, texts::exportListTitle.de);
    EXPECT_EQ(platform.imageDialogs.back().filters,
              (QStringList{texts::pngFilter.de, texts::xbmFilter.de, texts::headerFilter.de,
                           texts::bdfFilter.de, texts::psfFilter.de}));
    QFile header(folder.filePath(QStringLiteral("figuren.h")));
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    const QByteArray text = header.readAll();
    EXPECT_TRUE(text.contains("const uint8_t figuren[5][8] = {"));
    EXPECT_TRUE(text.contains("{0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, /* Figuren1 */"));
    EXPECT_EQ(shownNames().size(), 5);  // the export changes nothing
    EXPECT_EQ(platform.boxes.size(), 1u);

    // A console font gzipped, by the whole suffix typed under any filter; it names what it
    // loses as a console font does.
    const QString font = folder.filePath(QStringLiteral("Figuren.PSF.gz"));
    platform.imageChoices = {ImageDialogChoice{font, 0}};
    platform.answers = {MsgAnswer::Ok};
    entry(rightClick(QPoint(1, 1)), Control::browserExportList)->trigger();
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(platform.boxes[1].text.startsWith(QStringLiteral("Figuren.PSF.gz")))
        << platform.boxes[1].text.toStdString();
    QFile written(font);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\x1F\x8B\x08"));
    const std::optional<QByteArray> plain = gunzipped(bytes, 4096);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->startsWith("\x72\xB5\x4A\x86"));
    EXPECT_EQ(plain->mid(32 + 2 * 8, 8), QByteArray("\x80\0\0\0\0\0\0\0", 8));  // Figuren1
    EXPECT_FALSE(QFile::exists(font + QStringLiteral(".psf")));
}

TEST_F(BrowserEdit_, ThePictureEntriesHaveAccessKeysOfTheirOwnInBothLanguages) {
    const struct {
        int sprache;
        // Append from image, Export list, then Copy for the handheld (the view of the handheld
        // is offered only by a browser over the main window).
        QString keys;
    } cases[] = {{2, "fxc"}, {1, "bxk"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        open(3, c.sprache);
        QMenu* menu = rightClick(centreOf(1));
        ASSERT_NE(menu, nullptr);
        QString keys;
        for (QAction* a : menu->actions()) {
            const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
            if (a->isSeparator() || amp < 0) {
                continue;
            }
            const QChar key = a->text()[amp + 1].toLower();
            EXPECT_FALSE(keys.contains(key)) << "the key " << key.toLatin1() << " twice";
            keys += key;
        }
        EXPECT_TRUE(keys.endsWith(c.keys)) << keys.toStdString();
        // n and h stay free for the view of the handheld ("Ha&ndheld", "&handheld").
        for (const QChar reserved : {u'n', u'h'}) {
            EXPECT_TRUE(c.sprache == 1 && reserved == u'h' ? true : !keys.contains(reserved))
                << keys.toStdString();
        }
        menu->close();
        window.reset();
    }
}
