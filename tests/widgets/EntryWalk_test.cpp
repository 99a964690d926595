// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every row of the entry table chosen as the user chooses it, in the real main window over the
// real platform: its button clicked, its menu opened and the entry clicked, each of its keys
// pressed, the grid's and the browser's entries from their context menus. Each must be there,
// shown and enabled in a window where a list is loaded, the icon changed and the history can
// step both ways, and must do something the user notices: a change in what the window shows,
// on the clipboard or in the list, or a window or box coming up (closed again at once, after
// which the walk goes on in the main window). And no control of the windows that the user
// chooses is missing from the table.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "commands/Editor.h"
#include "core/ControlNames.h"
#include "support/Files.h"
#include "support/FindControl.h"
#include "support/ListContents.h"
#include "support/PixelCell.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "widgets/BrowserWindow.h"
#include "widgets/EntryTable.h"
#include "widgets/HandheldWindow.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PixelGrid.h"
#include "widgets/QtPlatform.h"
#include "widgets/StatusAnnouncer.h"
#include "widgets/ThumbnailGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

// The entries that the form keeps hidden: the user never sees them. Invertieren, Nach links
// and Nach oben have no command at all; Nach rechts and Nach unten say that the feature is
// not there.
const Control hiddenEntries[] = {Control::mnuInvertieren, Control::mnuVerschieben,
                                 Control::mnuNachLinks,   Control::mnuNachRechts,
                                 Control::mnuNachOben,    Control::mnuNachUnten};
const Control entriesWithoutCommand[] = {Control::mnuInvertieren, Control::mnuNachLinks,
                                         Control::mnuNachOben};

// The controls of the two windows that are no entry the user chooses.
const Control notEntries[] = {
    Control::frmHaupt,          Control::clientArea,      Control::menuBar,
    Control::lblName,           Control::txtName,         Control::lblVorschau,
    Control::ShpVorschauRahmen, Control::picVorschau,     Control::lblCodezeilebezeichnung,
    Control::lblCodeZeile,      Control::pixelGrid,       Control::statusAnnouncer,
    Control::mnuTrennstrich1,   Control::mnuTrennstrich2, Control::mnuRaster,
    Control::frmBrowser,        Control::lblHierKlicken,  Control::browserScroll,
    Control::picBrowser,        Control::browserMenu,
};

template <typename T>
bool contains(const T& list, Control control) {
    return std::find(std::begin(list), std::end(list), control) != std::end(list);
}

std::string nameOf(Control control) {
    return controlName(control).toStdString();
}

// The real platform, its folders in a temporary folder of its own.
class FolderPlatform : public QtPlatform {
public:
    QString programDirectory() override { return folder.path(); }
    bool programDirectoryWritable() override { return true; }
    bool programInstalled() override { return false; }
    QString configDirectory() override { return folder.filePath(QStringLiteral("config")); }
    QString stateDirectory() override { return folder.filePath(QStringLiteral("state")); }
    QString homeDirectory() override { return folder.path(); }

    QTemporaryDir folder;
};

// Closes every modal window as soon as it is up, as its close box or Escape would, and notes
// what came up. A browser may first be handed to `inBrowser`, which acts in it.
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    QStringList seen;
    std::function<void(BrowserWindow&)> inBrowser;

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == working_) {
            return;
        }
        seen << QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char(' ') +
                    modal->objectName();
        auto* browser = dynamic_cast<BrowserWindow*>(modal);
        if (browser != nullptr && inBrowser) {
            // Run from the browser's own event loop, where this timer still closes whatever the
            // browser brings up.
            working_ = browser;
            QPointer<BrowserWindow> window(browser);
            QTimer::singleShot(0, [this, window] {
                if (window) {
                    inBrowser(*window);
                }
                if (window) {
                    window->reject();
                }
                // The closed browser is kept for the next open, which is acted in again.
                working_ = nullptr;
            });
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.last() += QLatin1Char(' ') + box->text();
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        }
    }

    QTimer timer_;
    QPointer<BrowserWindow> working_;  // the browser that inBrowser acts in
};

// Whether the main window's window "As on the handheld" is up.
bool handheldShown(MainWindow& window) {
    return window.handheldWindow() != nullptr && window.handheldWindow()->isVisible();
}

// What the user can tell of the editor: what the main window shows, what a screen reader is
// told, the clipboard, the list and whether the window "As on the handheld" is up.
QString noticeable(MainWindow& window, const Editor& editor) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    const QImage image = clipboard->image();
    QStringList shown = {
        find<PaintedLabel>(&window, Control::lblCodeZeile)->text(),
        find<QWidget>(&window, Control::txtName)->property("text").toString(),
        window.windowTitle(),
        find<StatusAnnouncer>(&window, Control::statusAnnouncer)->pending(),
        window.isVisible() ? QStringLiteral("open") : QStringLiteral("closed"),
        find<QWidget>(&window, Control::cmdUndo)->toolTip(),
        QString::number(find<QAction>(&window, Control::mnuDeutsch)->isChecked()),
        QString::number(find<QAction>(&window, Control::mnuEnglish)->isChecked()),
        clipboard->text(),
        QString::number(data != nullptr && data->hasImage()),
        QString::number(image.isNull() ? 0 : qHashBits(image.constBits(), image.sizeInBytes())),
        handheldShown(window) ? QStringLiteral("handheld") : QString(),
    };
    shown << entriesOf(editor.zeilen);
    return shown.join(QLatin1Char('|'));
}

class EntryWalk : public ::testing::Test {
protected:
    // A fresh main window with a list opened from a file, the icon changed by clicks, and a
    // step back and a step forward in the history; a code line on the clipboard.
    void SetUp() override { open(); }
    void TearDown() override {
        closer.inBrowser = nullptr;
        if (window) {
            window->hide();
        }
        window.reset();
        editor.reset();
    }

    void open() {
        TearDown();
        editor = std::make_unique<Editor>(platform);
        window = std::make_unique<MainWindow>(*editor);
        window->attachPlatform(platform);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QString list = platform.folder.filePath(QStringLiteral("list.txt"));
        ASSERT_TRUE(writeBytes(list,
                               "#aE1=0000000000000000\r\n#aE2=FF00000000000000\r\n"
                               "#aE3=00000000000000FF\r\n"));
        // The browser that comes up: the second thumbnail is taken over into the editor.
        closer.inBrowser = [](BrowserWindow& browser) {
            QTest::mouseClick(browser.grid(), Qt::LeftButton, {},
                              ThumbnailGrid::placeInPixels(2).center());
        };
        window->openFile(list);
        closer.inBrowser = nullptr;
        window->activateWindow();
        // The closed browser is hidden, not ended, and may hold the focus a moment longer; the
        // main window counts as active already then, as the window it stands on.
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
        ASSERT_EQ(entriesOf(editor->zeilen).size(), 3) << closer.seen.join(u',').toStdString();
        pixel(0, 7).click();
        pixel(0, 6).click();
        pixel(1, 7).click();
        pixel(1, 7).keySequence(QKeySequence(Qt::CTRL | Qt::Key_Z));
        ASSERT_EQ(editor->icon.codezeile, QStringLiteral("3F00000000000000"));
        ASSERT_EQ(editor->nummer, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("8000000000000001"));
        closer.seen.clear();
    }

    PixelCell pixel(int row, int index) {
        return PixelCell(find<PixelGrid>(window.get(), Control::pixelGrid), row, index);
    }
    QString state() { return noticeable(*window, *editor); }
    QString codeLine() { return find<PaintedLabel>(window.get(), Control::lblCodeZeile)->text(); }

    // Chooses `entry` the way `how` does and requires that something noticeable happens.
    void expectEffect(const Entry& entry, const QString& how, const std::function<void()>& act) {
        const QString before = state();
        closer.seen.clear();
        act();
        QApplication::processEvents();
        EXPECT_TRUE(state() != before || !closer.seen.isEmpty())
            << nameOf(entry.control) << " " << how.toStdString() << " did nothing";
        // The window goes on: it is still there, unless it was the one that closed it, and
        // after a window or box it takes the next click on a pixel.
        if (!std::holds_alternative<CloseWindow>(entry.command)) {
            EXPECT_TRUE(window->isVisible()) << nameOf(entry.control);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << nameOf(entry.control);
            if (!closer.seen.isEmpty() || handheldShown(*window)) {
                const QString code = codeLine();
                pixel(7, 0).click();
                EXPECT_NE(codeLine(), code) << nameOf(entry.control) << ": no click after "
                                            << closer.seen.join(u',').toStdString();
            }
        }
    }

    void chooseFromMenu(QMenu* menu, QAction* action) {
        ASSERT_TRUE(menu->isVisible());
        const QRect place = menu->actionGeometry(action);
        ASSERT_FALSE(place.isEmpty()) << action->objectName().toStdString();
        QTest::mouseClick(menu, Qt::LeftButton, {}, place.center());
    }

    void walkToolbar(const Entry& entry) {
        auto* button = find<QAbstractButton>(window.get(), entry.control);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << nameOf(entry.control);
        ASSERT_TRUE(button->isEnabled()) << nameOf(entry.control);
        EXPECT_FALSE(button->toolTip().isEmpty()) << nameOf(entry.control);
        expectEffect(entry, QStringLiteral("clicked"),
                     [&] { QTest::mouseClick(button, Qt::LeftButton); });
    }

    // The menu of the menu bar opened by a click on its title.
    QMenu* openBarMenu(Control name) {
        auto* menu = find<QMenu>(window.get(), name);
        QMenuBar* bar = window->menuBar();
        const QRect title = bar->actionGeometry(menu->menuAction());
        EXPECT_FALSE(title.isEmpty()) << nameOf(name);
        QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
        EXPECT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); })) << nameOf(name);
        return menu;
    }

    void walkMenuBar(const Entry& entry) {
        auto* menu = find<QMenu>(window.get(), entry.control);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->menuAction()->isVisible()) << nameOf(entry.control);
        EXPECT_TRUE(menu->isEnabled()) << nameOf(entry.control);
        EXPECT_FALSE(menu->title().isEmpty()) << nameOf(entry.control);
        openBarMenu(entry.control);
        EXPECT_TRUE(menu->isVisible()) << nameOf(entry.control) << " did not open";
        menu->hide();
    }

    void walkMenuEntry(const Entry& entry) {
        auto* action = find<QAction>(window.get(), entry.control);
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isVisible()) << nameOf(entry.control);
        ASSERT_TRUE(action->isEnabled()) << nameOf(entry.control);
        EXPECT_FALSE(action->text().isEmpty()) << nameOf(entry.control);
        expectEffect(entry, QStringLiteral("from its menu"), [&] {
            QMenu* menu = openBarMenu(entry.place.menu);
            chooseFromMenu(menu, action);
        });
        walkKeys(entry);
    }

    // Each key of the entry, pressed with the focus on the grid, each in a fresh window.
    void walkKeys(const Entry& entry) {
        for (const QKeySequence& key : entry.keys) {
            open();
            PixelGrid* grid = find<PixelGrid>(window.get(), Control::pixelGrid);
            pixel(2, 2).focus();
            ASSERT_TRUE(grid->hasFocus());
            expectEffect(entry, key.toString(), [&] { QTest::keySequence(grid, key); });
        }
    }

    void walkWindowKeys(const Entry& entry) {
        auto* action = find<QAction>(window.get(), entry.control);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << nameOf(entry.control);
        ASSERT_FALSE(entry.keys.isEmpty()) << nameOf(entry.control);
        walkKeys(entry);
    }

    void walkGridMenu(const Entry& entry) {
        auto* menu = find<QMenu>(window.get(), Control::mnuRaster);
        auto* action = find<QAction>(window.get(), entry.control);
        ASSERT_NE(action, nullptr);
        pixel(3, 3).contextMenu(QPoint(5, 5));
        ASSERT_TRUE(menu->isVisible());
        EXPECT_TRUE(action->isVisible()) << nameOf(entry.control);
        ASSERT_TRUE(action->isEnabled()) << nameOf(entry.control);
        EXPECT_FALSE(action->text().isEmpty()) << nameOf(entry.control);
        expectEffect(entry, QStringLiteral("from the grid's menu"),
                     [&] { chooseFromMenu(menu, action); });
        walkKeys(entry);
    }

    // In the browser that the toolbar's button opens: after edits that give the history a step
    // to take either way, `act` chooses the entry; the browser's list, the clipboard or a
    // window coming up must show it.
    void inBrowser(const Entry& entry, const QString& how,
                   const std::function<void(BrowserWindow&)>& act) {
        bool walked = false;
        closer.inBrowser = [&](BrowserWindow& browser) {
            ThumbnailGrid* grid = browser.grid();
            const auto names = [grid] {
                QStringList list;
                for (const Thumbnail& t : grid->thumbnails()) {
                    list << t.name + QLatin1Char('=') +
                                QString::fromLatin1(
                                    QByteArray(reinterpret_cast<const char*>(t.rows), 8).toHex());
                }
                return list;
            };
            // The browser's keys are the active window's.
            browser.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&browser));
            // Two edits, one of them stepped back: the history can step both ways.
            for (const Control edit :
                 {Control::browserAppend, Control::browserAppend, Control::browserStepBack}) {
                menuAt(browser, 2, edit)->trigger();
                browser.contextMenu()->hide();
            }
            const auto outside = [this] {
                return QGuiApplication::clipboard()->text() +
                       (handheldShown(*window) ? QStringLiteral("|handheld") : QString());
            };
            const QStringList before = names();
            const QString outsideBefore = outside();
            const int seenBefore = closer.seen.size();
            act(browser);
            QApplication::processEvents();
            EXPECT_TRUE(names() != before || outside() != outsideBefore ||
                        closer.seen.size() > seenBefore)
                << nameOf(entry.control) << " " << how.toStdString() << " did nothing";
            walked = true;
        };
        QTest::mouseClick(find<QAbstractButton>(window.get(), Control::cmdBrowser), Qt::LeftButton);
        closer.inBrowser = nullptr;
        EXPECT_TRUE(walked) << nameOf(entry.control) << ": no browser came up";
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << nameOf(entry.control);
    }

    // The browser's context menu opened at the thumbnail `k` (from 1), and its entry `name`.
    static QAction* menuAt(BrowserWindow& browser, int k, Control name) {
        const QPoint pos = ThumbnailGrid::placeInPixels(k).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, browser.grid()->mapToGlobal(pos));
        QApplication::sendEvent(browser.grid(), &event);
        EXPECT_TRUE(browser.contextMenu()->isVisible());
        return find<QAction>(browser.contextMenu(), name);
    }

    void walkBrowserMenu(const Entry& entry) {
        inBrowser(entry, QStringLiteral("from the browser's menu"), [&](BrowserWindow& browser) {
            QAction* action = menuAt(browser, 2, entry.control);
            ASSERT_NE(action, nullptr);
            EXPECT_TRUE(action->isVisible()) << nameOf(entry.control);
            ASSERT_TRUE(action->isEnabled()) << nameOf(entry.control);
            EXPECT_FALSE(action->text().isEmpty()) << nameOf(entry.control);
            chooseFromMenu(browser.contextMenu(), action);
        });
    }

    void walkBrowserKeys(const Entry& entry) {
        ASSERT_FALSE(entry.keys.isEmpty()) << nameOf(entry.control);
        for (const QKeySequence& key : entry.keys) {
            open();
            inBrowser(entry, key.toString(), [&](BrowserWindow& browser) {
                ASSERT_NE(find<QAction>(&browser, entry.control), nullptr);
                QTest::keySequence(browser.grid(), key);
            });
        }
    }

    FolderPlatform platform;
    ModalCloser closer;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<MainWindow> window;
};

TEST_F(EntryWalk, EveryEntryIsThereEnabledAndDoesSomething) {
    for (const Entry& entry : entryTable()) {
        SCOPED_TRACE(nameOf(entry.control));
        open();
        if (contains(hiddenEntries, entry.control)) {
            continue;  // below
        }
        switch (entry.place.where) {
            case Where::Toolbar:
                walkToolbar(entry);
                break;
            case Where::MenuBar:
                walkMenuBar(entry);
                break;
            case Where::Submenu:
                ADD_FAILURE() << "a submenu that is shown: walk it as its entries";
                break;
            case Where::Menu:
                walkMenuEntry(entry);
                break;
            case Where::WindowKeys:
                walkWindowKeys(entry);
                break;
            case Where::GridMenu:
                walkGridMenu(entry);
                break;
            case Where::BrowserMenu:
                walkBrowserMenu(entry);
                break;
            case Where::BrowserKeys:
                walkBrowserKeys(entry);
                break;
        }
    }
}

// The hidden entries are there for whatever finds them by name, and the user never sees them:
// neither Invertieren nor the Verschieben menu shows in its menu. Triggered all the same,
// those without a command do nothing and the others answer with their box. Every other row
// of an entry has a command.
TEST_F(EntryWalk, TheHiddenEntriesAreThereUnseenAndOnlyTheNamedOnesHaveNoCommand) {
    EXPECT_FALSE(find<QAction>(window.get(), Control::mnuInvertieren)->isVisible());
    EXPECT_FALSE(find<QMenu>(window.get(), Control::mnuVerschieben)->menuAction()->isVisible());
    for (const Control name : hiddenEntries) {
        if (name == Control::mnuVerschieben) {
            continue;  // the menu itself
        }
        SCOPED_TRACE(nameOf(name));
        QAction* action = find<QAction>(window.get(), name);
        ASSERT_NE(action, nullptr);
        const QString before = state();
        closer.seen.clear();
        action->trigger();
        QApplication::processEvents();
        const bool didSomething = state() != before || !closer.seen.isEmpty();
        EXPECT_EQ(didSomething, !contains(entriesWithoutCommand, name));
    }
    for (const Entry& entry : entryTable()) {
        const bool isMenu =
            entry.place.where == Where::MenuBar || entry.place.where == Where::Submenu;
        EXPECT_EQ(std::holds_alternative<std::monostate>(entry.command),
                  isMenu || contains(entriesWithoutCommand, entry.control))
            << nameOf(entry.control);
    }
}

// A control that the windows declare as something to choose but that has no row is never
// built: every control of the main window and the browser is a row, or no entry at all.
TEST_F(EntryWalk, EveryControlToChooseIsARowOfTheTable) {
    QSet<Control> rows;
    for (const Entry& entry : entryTable()) {
        EXPECT_FALSE(rows.contains(entry.control)) << nameOf(entry.control) << " twice";
        rows.insert(entry.control);
    }
#define ZOF_EXPECT_ROW(name)                                                     \
    EXPECT_NE(rows.contains(Control::name), contains(notEntries, Control::name)) \
        << #name << (contains(notEntries, Control::name) ? " is a row" : " is no row");
    ZOF_MAIN_WINDOW_CONTROLS(ZOF_EXPECT_ROW)
    ZOF_BROWSER_CONTROLS(ZOF_EXPECT_ROW)
#undef ZOF_EXPECT_ROW
}

}  // namespace
