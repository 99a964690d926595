// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of the real main window on the offscreen platform: its context menu and keys,
// drawing by dragging, Ctrl+Z, dropped files and the names that assistive tools read.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/LanguageCommands.h"
#include "core/Icon.h"
#include "core/IconTransforms.h"
#include "core/Texts.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PixelGrid.h"
#include "widgets/StatusAnnouncer.h"
#include "widgets/ToolbarButton.h"

namespace {

const auto* const qtApp = addQtTestApp();

class MainWindowGrid : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        activate();
    }

    QWidget* client() { return window->centralWidget(); }

    // The centre of the pixel in row r (0 top) and column c (0 left), in the client area.
    static QPoint centre(int r, int c) { return {8 + 32 * c + 16, 100 + 32 * r + 16}; }

    // A drag with the left button: pressed on the pixel under the first point, then moved
    // through the others and released at the last. As with a real pointer, which the pressed
    // grid holds, every event goes to the grid.
    void drag(const std::vector<QPoint>& points) {
        PixelGrid* pressed = grid();
        ASSERT_EQ(client()->childAt(points.front()), pressed);
        const auto local = [&](QPoint p) { return pressed->mapFrom(client(), p); };
        QTest::mousePress(pressed, Qt::LeftButton, {}, local(points.front()));
        for (size_t k = 1; k < points.size(); ++k) {
            QTest::mouseMove(pressed, local(points[k]));
        }
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, local(points.back()));
    }

    QString accessibleName(QObject* object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
    }
};

}  // namespace

// ---- The context menu and its shortcuts ----------------------------------------------------

// What the window shows is painted in parts: the changed pixels, the row codes without their
// frames, the preview rows. After clicks, a transform and moves of the focus it is what the
// window looks like painted whole.
TEST_F(MainWindowGrid, WhatTheWindowShowsAfterChangesIsItsWholePainting) {
    const auto shown = [this] {
        QApplication::processEvents();
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto whole = [this] {
        return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    ASSERT_EQ(shown().size(), whole().size());
    EXPECT_EQ(shown(), whole());
    pixel(2, 4).click();
    pixel(2, 3).click();
    pixel(7, 0).click();
    EXPECT_EQ(shown(), whole());
    QTest::keyClick(grid(), Qt::Key_I);
    EXPECT_EQ(shown(), whole());
    QTest::keyClick(grid(), Qt::Key_Left);
    QTest::keyClick(grid(), Qt::Key_Up);
    pixel(0, 7).click();
    QTest::keyClick(grid(), Qt::Key_R);
    EXPECT_EQ(rowCode(0).text(), editor.icon.rowText(0));
    EXPECT_EQ(shown(), whole());
}

TEST_F(MainWindowGrid, TheContextMenuAndAShortcutChangeTheIconLikeDrawing) {
    editor.altcode = QStringLiteral("8000000000000000");
    undo(editor);
    window->refresh();
    ASSERT_FALSE(editor.icon.icongeaendert);

    // The right button on a pixel opens the grid's menu with its shortcuts.
    const PixelCell corner = pixel(0, 7);
    corner.contextMenu(QPoint(5, 5));
    auto* menu = find<QMenu>(Control::mnuRaster);
    ASSERT_TRUE(menu->isVisible());
    QStringList entries;
    for (QAction* a : menu->actions()) {
        entries << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + QLatin1Char('\t') + a->shortcut().toString());
    }
    EXPECT_EQ(entries, QStringList({"Schritt zurück\tCtrl+Z",
                                    "Schritt vor\tCtrl+Y",
                                    "-",
                                    "&Invertieren\tI",
                                    "-",
                                    "Nach &links verschieben\tShift+Left",
                                    "Nach &rechts verschieben\tShift+Right",
                                    "Nach &oben verschieben\tShift+Up",
                                    "Nach &unten verschieben\tShift+Down",
                                    "-",
                                    "Links und rechts &spiegeln\tH",
                                    "Oben und unten s&piegeln\tV",
                                    "-",
                                    "Im Uhrzeigersinn &drehen\tR",
                                    "&Gegen den Uhrzeigersinn drehen\tShift+R",
                                    "-",
                                    "Als Bild &kopieren\t",
                                    "Bild &einfügen\t",
                                    "-",
                                    "Bild l&aden...\t",
                                    "Als Bild spei&chern...\t",
                                    "-",
                                    "Icon &beschreiben\tD",
                                    "-",
                                    "Wie auf dem &Handheld\tF7"}));
    for (QAction* a : menu->actions()) {
        EXPECT_TRUE(a->isSeparator() || a->isShortcutVisibleInContextMenu());
    }
    // The access key of the open menu: a quarter turn clockwise.
    QTest::keyClick(menu, Qt::Key_D);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(codeLine(), QStringLiteral("0100000000000000"));
    EXPECT_EQ(rowCode(0).text(), QStringLiteral("01"));
    EXPECT_TRUE(pixel(0, 0).isOn());
    EXPECT_FALSE(pixel(0, 7).isOn());
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_TRUE(corner.hasFocus());

    // A shortcut while the pixel has the focus: Shift+Down moves the picture one row down.
    corner.key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(codeLine(), QStringLiteral("0001000000000000"));
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("0001000000000000"));
    EXPECT_TRUE(corner.hasFocus());  // the focus did not move
    corner.key(Qt::Key_I);
    EXPECT_EQ(codeLine(), QStringLiteral("FFFEFFFFFFFFFFFF"));

    // Undo brings back the icon picked last and clears the flag.
    QTest::mouseClick(find<ToolbarButton>(Control::cmdUndo), Qt::LeftButton);
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000000"));
    EXPECT_TRUE(pixel(0, 7).isOn());
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(MainWindowGrid, TheMenuKeysOpenTheMenuAndTheShortcutsStayOutOfTheNameField) {
    auto* menu = find<QMenu>(Control::mnuRaster);
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
        pixel(3, 3).focus();
        pixel(3, 3).key(key.key(), key.keyboardModifiers());
        EXPECT_TRUE(menu->isVisible());
        menu->hide();
    }
    // The name field keeps its letters and Shift+arrows.
    QLineEdit* field = nameField();
    field->setFocus();
    field->setText(QStringLiteral("ab"));
    QTest::keyClicks(field, QStringLiteral("ihvr"));
    QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("abihvr"));
    EXPECT_EQ(field->selectedText(), QStringLiteral("r"));
    EXPECT_EQ(codeLine(), Icon::EmptyCode);
    EXPECT_FALSE(editor.icon.icongeaendert);
    // The menu bar stays as it was: the grid's entries are in none of its menus.
    for (QAction* top : window->menuBar()->actions()) {
        for (QAction* a : top->menu()->actions()) {
            EXPECT_FALSE(a->objectName().startsWith(QStringLiteral("mnuRaster")));
        }
    }
    EXPECT_FALSE(find<QAction>(Control::mnuInvertieren)->isVisible());
    EXPECT_FALSE(find<QMenu>(Control::mnuVerschieben)->menuAction()->isVisible());
}

TEST_F(MainWindowGrid, OnlyAMenuEntrysOwnKeyRunsItFromTheGrid) {
    pixel(3, 3).focus();
    // A key that the keyboard maps to no key code, pressed and released as the window delivers
    // it: the entries without a key of their own (the pictures) stay untouched.
    QTest::sendKeyEvent(QTest::Press, grid(), Qt::Key(0), QStringLiteral("\u00e9"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, grid(), Qt::Key(0), QStringLiteral("\u00e9"),
                        Qt::NoModifier);
    EXPECT_EQ(codeLine(), Icon::EmptyCode);
    EXPECT_TRUE(platform.clipboardPng.isEmpty());
    EXPECT_TRUE(platform.boxes.empty());
    // A held-down I inverts with every repeat, as the shortcut did.
    for (const bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, QStringLiteral("i"), repeat);
        QApplication::sendEvent(grid(), &press);
    }
    EXPECT_EQ(codeLine(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    // A disabled entry's key does nothing.
    action(Control::mnuRasterInvertieren)->setEnabled(false);
    pixel(3, 3).key(Qt::Key_I);
    EXPECT_EQ(codeLine(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    action(Control::mnuRasterInvertieren)->setEnabled(true);
    pixel(3, 3).key(Qt::Key_I);
    EXPECT_EQ(codeLine(), Icon::EmptyCode);
}

// Every operation of the transforms' table as the grid's menu offers it: its entry with the
// table's key and caption, run by the key on a pixel and by the entry itself, each time
// changing the picture as the table's function does.
TEST_F(MainWindowGrid, EveryTransformRunsFromItsEntryAndItsKey) {
    const QString arrow = QStringLiteral("080C7E7F7E0C0800");  // no symmetry: every result differs
    const auto codeOf = [](const IconRows& rows) {
        QString code;
        for (std::uint8_t byte : rows) {
            code += hexPair(byte);
        }
        return code;
    };
    for (const IconTransform& t : iconTransforms) {
        SCOPED_TRACE(t.name);
        QAction* entry = action(t.control);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(find<QMenu>(Control::mnuRaster)->actions().contains(entry));
        EXPECT_TRUE(entry->isEnabled());
        EXPECT_EQ(entry->shortcut(), QKeySequence(t.key));
        EXPECT_EQ(entry->text(), t.caption.de);

        IconAnzeigen(editor, arrow);
        window->refresh();
        const IconRows start = editor.icon.rows();
        pixel(3, 3).key(t.key.key(), t.key.keyboardModifiers());
        const QString once = codeOf(t.apply(start));
        ASSERT_NE(once, arrow);
        EXPECT_EQ(codeLine(), once);
        entry->trigger();
        EXPECT_EQ(codeLine(), codeOf(t.apply(t.apply(start))));
        EXPECT_TRUE(editor.icon.icongeaendert);
    }
    find<QAction>(Control::mnuEnglish)->trigger();
    for (const IconTransform& t : iconTransforms) {
        EXPECT_EQ(action(t.control)->text(), t.caption.en) << t.name;
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(MainWindowGrid, TheMenuCaptionsFollowTheLanguage) {
    auto* menu = find<QMenu>(Control::mnuRaster);
    find<QAction>(Control::mnuEnglish)->trigger();
    QStringList captions;
    for (QAction* a : menu->actions()) {
        if (!a->isSeparator()) {
            captions << a->text();
        }
    }
    EXPECT_EQ(captions,
              QStringList({"Step back", "Step forward", "&Invert", "Shift &left", "Shift &right",
                           "Shift &up", "Shift &down", "&Mirror left to right",
                           "Mirror &top to bottom", "Rotate &clockwise", "Rotate &anticlockwise",
                           "Co&py as image", "Pa&ste image", "Load ima&ge...", "Sa&ve as image...",
                           "Describe the ic&on", "As on the &handheld"}));
    find<QAction>(Control::mnuDeutsch)->trigger();
    EXPECT_EQ(find<QAction>(Control::mnuRasterNachOben)->text(),
              QStringLiteral("Nach &oben verschieben"));
}

// ---- Drawing by dragging -------------------------------------------------------------------

TEST_F(MainWindowGrid, AClickStillTogglesOnReleaseAndOnlyTheLeftButtonDraws) {
    const PixelCell p = pixel(2, 5);
    p.press(Qt::LeftButton, QPoint(10, 10));
    p.move(QPoint(20, 25));  // inside the pixel: still a click
    EXPECT_FALSE(p.isOn());
    p.release(Qt::LeftButton, QPoint(20, 25));
    EXPECT_TRUE(p.isOn());
    EXPECT_EQ(codeLine(), QStringLiteral("0000200000000000"));
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const PixelCell q = pixel(4, 4);
        const QPoint elsewhere = centre(4, 0) - q.place().topLeft();
        q.press(button, QPoint(10, 10));
        q.move(elsewhere);
        q.release(button, elsewhere);
        q.click(button);
    }
    EXPECT_EQ(codeLine(), QStringLiteral("0000200000000000"));
}

TEST_F(MainWindowGrid, TheFirstPixelDecidesAndAPassedPixelKeepsTheState) {
    // From an empty pixel: on, out to column 5 and back to column 2; nothing turns off.
    drag({centre(1, 0), centre(1, 1), centre(1, 5), centre(1, 2)});
    EXPECT_EQ(rowCode(1).text(), QStringLiteral("FC"));
    EXPECT_EQ(codeLine(), QStringLiteral("00FC000000000000"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    // From a black pixel: off, and the release toggles nothing more.
    drag({centre(1, 3), centre(1, 4), centre(1, 7), centre(1, 7) + QPoint(10, 0)});
    EXPECT_EQ(codeLine(), QStringLiteral("00E0000000000000"));
    EXPECT_FALSE(pixel(1, 4).isOn());
    EXPECT_TRUE(pixel(1, 5).isOn());
    // Out and back onto the pressed pixel: the release there is no click.
    drag({centre(5, 0), centre(5, 1), centre(5, 0)});
    EXPECT_EQ(rowCode(5).text(), QStringLiteral("C0"));
}

TEST_F(MainWindowGrid, AFastDragLeavesNoGaps) {
    // One move across the whole row, one down the whole column, one diagonal.
    drag({centre(0, 0), centre(0, 7)});
    EXPECT_EQ(codeLine(), QStringLiteral("FF00000000000000"));
    drag({centre(1, 0), centre(7, 0)});
    EXPECT_EQ(codeLine(), QStringLiteral("FF80808080808080"));
    drag({centre(2, 2) + QPoint(0, -8), centre(7, 7) + QPoint(0, -8)});
    for (int r = 2; r < 8; ++r) {
        EXPECT_TRUE(editor.icon.pixel(r, 7 - r)) << r;
    }
}

TEST_F(MainWindowGrid, TheStrokeGoesOnOutsideTheGridAndBack) {
    // Out to the right past the row labels, down outside the grid, back in at row 4.
    drag({centre(0, 7), QPoint(304, 116), QPoint(304, 244), centre(4, 7), centre(4, 6)});
    EXPECT_EQ(codeLine(), QStringLiteral("0100000003000000"));
    EXPECT_TRUE(platform.boxes.empty());
    // Out above the grid over the name field and in again: the pixels on the way back are
    // drawn, the name stays.
    drag({centre(6, 0), QPoint(24, 20), centre(7, 0)});
    EXPECT_TRUE(editor.icon.pixel(6, 7));
    EXPECT_TRUE(editor.icon.pixel(7, 7));
    EXPECT_EQ(editor.name, QStringLiteral("Unbenannt"));
}

// ---- The keyboard --------------------------------------------------------------------------

TEST_F(MainWindowGrid, ArrowsMoveInsideTheGridAndStopAtTheEdges) {
    const PixelCell start = pixel(0, 7);
    start.focus();
    const auto focused = [this] { return focusedPixel(); };
    const auto press = [&](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Up);
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), pixel(0, 7));  // the top-left corner holds
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), pixel(2, 6));
    press(Qt::Key_End);
    EXPECT_EQ(focused(), pixel(2, 0));
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), pixel(2, 0));
    press(Qt::Key_Home);
    EXPECT_EQ(focused(), pixel(2, 7));
    for (int k = 0; k < 9; ++k) {
        press(Qt::Key_Down);
    }
    EXPECT_EQ(focused(), pixel(7, 7));
    press(Qt::Key_End);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), pixel(7, 0));  // the bottom-right corner holds
    // Space toggles the focused pixel, the moves toggle nothing.
    EXPECT_EQ(codeLine(), Icon::EmptyCode);
    press(Qt::Key_Space);
    EXPECT_EQ(codeLine(), QStringLiteral("0000000000000001"));
    EXPECT_TRUE(pixel(7, 0).isOn());
}

TEST_F(MainWindowGrid, TabLeavesTheGridAndTheFocusIsVisible) {
    pixel(3, 4).focus();
    pixel(3, 4).key(Qt::Key_Tab);
    QWidget* after = QApplication::focusWidget();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, grid()) << after->objectName().toStdString();
    pixel(3, 4).focus();
    pixel(3, 4).key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), nameField());

    // The focus frame: dotted, in the other colour, on white and black pixels alike.
    const PixelCell p = pixel(5, 5);
    p.focus();
    // The dots along the frame's top edge, four pixels inside the outline.
    const auto dots = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int x = 4; x < image.width() - 4; ++x) {
            n += image.pixelColor(x, 4) == colour;
        }
        return n;
    };
    const QImage off = p.grab();
    EXPECT_GT(dots(off, PixelGrid::On), 4);
    EXPECT_EQ(off.pixelColor(16, 16), PixelGrid::Off);
    p.key(Qt::Key_Space);
    const QImage on = p.grab();
    EXPECT_GT(dots(on, PixelGrid::Off), 4);
    EXPECT_EQ(on.pixelColor(16, 16), PixelGrid::On);
    // Without the focus no frame.
    nameField()->setFocus();
    EXPECT_EQ(dots(p.grab(), PixelGrid::Off), 0);
}

TEST_F(MainWindowGrid, CtrlZStepsBackExceptInTheNameFieldWhereItUndoesTheTyping) {
    editor.altcode = QStringLiteral("00000000000000FF");
    pixel(0, 0).focus();
    pixel(0, 0).key(Qt::Key_Space);
    ASSERT_EQ(codeLine(), QStringLiteral("0100000000000000"));
    pixel(0, 0).key(Qt::Key_Space, Qt::NoModifier);  // pixel (0, 0) again
    pixel(0, 0).key(Qt::Key_Left);
    pixel(0, 1).key(Qt::Key_Space);
    ASSERT_EQ(codeLine(), QStringLiteral("0200000000000000"));
    // One step back at a time, then forward again: Ctrl+Y and Ctrl+Shift+Z.
    pixel(0, 1).key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(codeLine(), QStringLiteral("0000000000000000"));
    EXPECT_FALSE(pixel(0, 1).isOn());
    pixel(0, 1).key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(codeLine(), QStringLiteral("0100000000000000"));
    EXPECT_TRUE(pixel(0, 0).isOn());
    pixel(0, 1).key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(codeLine(), QStringLiteral("0000000000000000"));
    EXPECT_FALSE(editor.icon.icongeaendert);
    pixel(0, 1).key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(codeLine(), QStringLiteral("0100000000000000"));
    pixel(0, 1).key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(codeLine(), QStringLiteral("0000000000000000"));
    EXPECT_EQ(editor.altcode, QStringLiteral("00000000000000FF"));  // the undo source stays

    toggle(editor, 0, 0);
    window->refresh();
    QLineEdit* field = nameField();
    field->setFocus();
    field->setText(QStringLiteral("Haus"));
    QTest::keyClicks(field, QStringLiteral("x"));
    ASSERT_EQ(field->text(), QStringLiteral("Hausx"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("Haus"));
    EXPECT_EQ(editor.name, QStringLiteral("Haus"));
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);  // the field's redo
    EXPECT_EQ(field->text(), QStringLiteral("Hausx"));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("Hausx"));
    EXPECT_EQ(codeLine(), QStringLiteral("0100000000000000"));  // the icon kept its change
    // The menus do not show the key.
    for (QAction* top : window->menuBar()->actions()) {
        for (QAction* a : top->menu()->actions()) {
            EXPECT_NE(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z))
                << a->objectName().toStdString();
        }
    }
}

// ---- Dropped files -----------------------------------------------------------------------

TEST_F(MainWindowGrid, ADroppedFileOpensOtherDropsAreRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pfeil.zof"));
    ASSERT_TRUE(writeBytes(path, "180C7E7F7E0C1800\r\n"));
    const auto dropOn = [&](QWidget* target, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        EXPECT_TRUE(drop.isAccepted());
        QApplication::processEvents();
    };
    dropOn(window.get(), {QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, texts::dropRefused.de);
    EXPECT_EQ(codeLine(), Icon::EmptyCode);

    dropOn(window.get(), {QUrl::fromLocalFile(path)});
    EXPECT_EQ(codeLine(), QStringLiteral("180C7E7F7E0C1800"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Pfeil"));
    EXPECT_TRUE(pixel(0, 3).isOn());
    // On the name field too the file opens rather than its name being typed.
    platform.boxes.clear();
    dropOn(nameField(), {QUrl(QStringLiteral("http://example.org/b.zof"))});
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Pfeil"));
}

// ---- Names for assistive tools ----------------------------------------------------------

TEST_F(MainWindowGrid, EveryControlHasANameInTheCurrentLanguage) {
    const auto expectNames = [&](const QString& pixelName, const QString& undoName,
                                 const QString& previewName) {
        EXPECT_EQ(previewRowAccessible(4)->text(QAccessible::Name), previewName);
        EXPECT_EQ(pixel(0, 7).accessible()->text(QAccessible::Name), pixelName.arg(1).arg(1));
        EXPECT_EQ(pixel(0, 0).accessible()->text(QAccessible::Name), pixelName.arg(1).arg(8));
        EXPECT_EQ(pixel(7, 7).accessible()->text(QAccessible::Name), pixelName.arg(8).arg(1));
        EXPECT_EQ(pixel(2, 4).accessible()->text(QAccessible::Name), pixelName.arg(3).arg(4));
        EXPECT_EQ(accessibleName(find(Control::cmdUndo)), undoName);
        for (QAbstractButton* button : window->findChildren<ToolbarButton*>()) {
            EXPECT_EQ(accessibleName(button), button->toolTip())
                << button->objectName().toStdString();
            EXPECT_FALSE(button->toolTip().isEmpty());
        }
        EXPECT_EQ(accessibleName(nameField()), QStringLiteral("Name"));
        EXPECT_EQ(accessibleName(find(Control::lblCodeZeile)), codeLine());
        EXPECT_EQ(rowCode(2).accessible()->text(QAccessible::Name), editor.icon.rowText(2));
    };
    platform.languageChoice = 1;
    startUp(editor);  // German, from the language window
    window->refresh();
    expectNames(QStringLiteral("Zeile %1, Spalte %2"),
                QStringLiteral("Vorgenommene Änderungen rückgängig machen."),
                QStringLiteral("Vorschau der Zeile 5"));
    QAccessibleInterface* row2 = rowCode(2).accessible();
    EXPECT_EQ(row2->text(QAccessible::Description), QStringLiteral("Code der Zeile 3"));

    // The state is read as checked; the description is the row header, its code as it is now.
    QAccessibleInterface* face = pixel(2, 4).accessible();
    EXPECT_TRUE(face->state().checkable);
    EXPECT_FALSE(face->state().checked);
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Code der Zeile 3: 00"));
    pixel(2, 4).click();
    EXPECT_TRUE(face->state().checked);
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Code der Zeile 3: 10"));
    EXPECT_EQ(pixel(7, 0).accessible()->text(QAccessible::Description),
              QStringLiteral("Code der Zeile 8: 00"));

    find<QAction>(Control::mnuEnglish)->trigger();
    expectNames(QStringLiteral("Row %1, column %2"), QStringLiteral("Undo changes."),
                QStringLiteral("Preview of row 5"));
    EXPECT_EQ(row2->text(QAccessible::Description), QStringLiteral("Code of row 3"));
    EXPECT_EQ(face->text(QAccessible::Description), QStringLiteral("Code of row 3: 10"));
}

// D on a pixel, and the menu entry, have the icon's rows told a moment later, in the interface
// language; the icon stays as it is.
TEST_F(MainWindowGrid, DescribingTheIconSpeaksItsRowsAndChangesNothing) {
    auto* announcer = window->findChild<StatusAnnouncer*>(controlName(Control::statusAnnouncer));
    ASSERT_NE(announcer, nullptr);
    pixel(0, 7).click();
    pixel(7, 0).click();
    const QString code = codeLine();
    pixel(3, 3).focus();
    pixel(3, 3).key(Qt::Key_D);
    EXPECT_EQ(codeLine(), code);
    const QString german = QStringLiteral(
        "Zeile 1: an, 7 aus\nZeile 2: 8 aus\nZeile 3: 8 aus\nZeile 4: 8 aus\nZeile 5: 8 aus\n"
        "Zeile 6: 8 aus\nZeile 7: 8 aus\nZeile 8: 7 aus, an");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return announcer->text() == german; }, 3 * StatusAnnouncer::SettleMs))
        << announcer->text().toStdString();
    EXPECT_TRUE(pixel(3, 3).hasFocus());
    // In the open menu the letters are access keys, whatever entry has the letter as its key:
    // d rotates ("Im Uhrzeigersinn &drehen"), r shifts right ("Nach &rechts verschieben").
    auto* menu = find<QMenu>(Control::mnuRaster);
    pixel(3, 3).contextMenu(QPoint(5, 5));
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_R);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(codeLine(), QStringLiteral("4000000000000080"));  // round: bit 0 comes in at the left
    find<QAction>(Control::mnuRasterSchrittZurueck)->trigger();
    ASSERT_EQ(codeLine(), code);

    find<QAction>(Control::mnuEnglish)->trigger();
    pixel(0, 6).click();
    pixel(0, 6).contextMenu(QPoint(5, 5));
    ASSERT_TRUE(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_O);  // the entry's access key
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return announcer->text().startsWith(
                QStringLiteral("Row 1: 2 on, 6 off\nRow 2: 8 off\n"));
        },
        3 * StatusAnnouncer::SettleMs))
        << announcer->text().toStdString();
    EXPECT_EQ(codeLine(), QStringLiteral("C000000000000001"));
    // In the name field D is a letter.
    nameField()->setFocus();
    nameField()->setText(QString());
    QTest::keyClick(nameField(), Qt::Key_D);
    EXPECT_EQ(nameField()->text(), QStringLiteral("d"));
}

namespace {

// The grid's context menu shows the two steps first, greyed while there is nothing to step
// to; choosing them steps as the keys do, and what is painted follows.
TEST_F(MainWindowGrid, TheGridMenuStepsBackAndForward) {
    auto* menu = find<QMenu>(Control::mnuRaster);
    auto* back = find<QAction>(Control::mnuRasterSchrittZurueck);
    auto* forward = find<QAction>(Control::mnuRasterSchrittVor);
    const auto openMenu = [&] {
        pixel(7, 0).contextMenu(QPoint(5, 5));
        EXPECT_TRUE(menu->isVisible());
    };
    openMenu();
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    menu->hide();

    pixel(0, 7).click();
    ASSERT_TRUE(pixel(0, 7).isOn());
    openMenu();
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    back->trigger();
    menu->hide();
    EXPECT_FALSE(pixel(0, 7).isOn());
    EXPECT_EQ(pixel(0, 7).grab().pixelColor(16, 16), PixelGrid::Off);
    EXPECT_EQ(codeLine(), QStringLiteral("0000000000000000"));
    openMenu();
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());
    forward->trigger();
    menu->hide();
    EXPECT_TRUE(pixel(0, 7).isOn());
    EXPECT_EQ(pixel(0, 7).grab().pixelColor(16, 16), PixelGrid::On);
    EXPECT_EQ(rowCode(0).text(), QStringLiteral("80"));
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000000"));
}

}  // namespace
