// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHash>
#include <optional>
#include <vector>

#include "commands/Platform.h"
#include "core/Control.h"
#include "widgets/EntryTable.h"

class MainWindow;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QTimer;
class QWidget;
class ThumbnailGrid;

// The browser window `frmBrowser`: a fixed dialog of 4620 x 3150 twips with the thumbnail
// grid over the hint label. A click on a thumbnail closes it with that thumbnail's slot;
// the close box (or Escape) closes it with none.
//
// Up to 60 thumbnails (six rows above the hint) the window is exactly that. A longer list
// keeps the window's height, place and hint: the grid, still at full size on its 450-twip
// pitch, moves into a scroll area above the hint, and the window grows by the width of the
// scroll bar so that no column is covered. The wheel, the scroll bar and the keyboard reach
// every row; the keyboard's place is always scrolled into view.
//
// Given an editor, the window offers the list edits: a context menu at a thumbnail (insert
// the editor's icon before it, append, delete, move one place earlier or later) or outside
// one (append only), the Delete key on the focused thumbnail, and dragging a thumbnail to
// another place. It shows what each edit hands back at once, switching between the two
// forms as the list grows or shrinks. Its menu and keys are the entry table's browser rows.
class BrowserWindow : public QDialog {
public:
    static constexpr int WidthTwips = 4620;
    static constexpr int HeightTwips = 3150;
    static constexpr int BelowMainWindowTwips = 1000;
    static constexpr int HintTopTwips = 2820;
    // The most thumbnails that the window shows without scrolling: six full rows.
    static constexpr int FixedFormLimit = 60;

    // Builds the window for the content, not yet shown; placed at the main window's left
    // edge, 1000 twips below its top, when there is one.
    BrowserWindow(QWidget* mainWindow, const BrowserContent& content, BrowserEditor editor = {});
    // Makes the closed window what a window newly built for this content and editor would be,
    // placed again below its main window; false (and nothing changed) while it is shown or
    // when one of the two offers list edits and the other not.
    bool reopen(const BrowserContent& content, BrowserEditor editor);

    ThumbnailGrid* grid() const { return grid_; }
    QLabel* hintLabel() const { return hint_; }
    // The scroll area of the scrolled form; none while the list has always fitted.
    QScrollArea* scrollArea() const { return scroll_; }
    // Whether the list is long enough for the scrolled form.
    bool isScrolled() const;
    // The context menu as it was last opened (its actions are rebuilt at each opening).
    QMenu* contextMenu() const { return menu_; }
    // The slot clicked, or nothing while none was.
    std::optional<int> chosenSlot() const { return chosen_; }

    // Ends the modal loop with `result` and hides the window. Its native window stays for
    // the next open: the toolkit's own end would close it, and the window system's window
    // would have to be made and described to it anew.
    void done(int result) override;

protected:
    // Scrolls the keyboard's place into view once the window has its size.
    void showEvent(QShowEvent* event) override;
    // The close box: as Escape, and the native window stays (done).
    void closeEvent(QCloseEvent* event) override;

private:
    // Title, hint, thumbnails and keyboard place of the content; the window's place.
    void showContent(const BrowserContent& content);
    void placeBelowMainWindow();
    void applyForm();
    void makeScrollArea();
    // Every text of the window's own in its language: the thumbnails' names for assistive
    // tools and the captions of the context menu's entries (title and hint come with the
    // content).
    void retranslateUi();
    void showMenu(int index, QPoint globalPos);
    void perform(const BrowserEdit& edit);
    void scrollIntoView(QRect place);
    void dragAt(QPoint gridPos);
    // The main window under the browser, whose window "As on the handheld" its entries bring
    // up (it takes no input while the browser is open); none for a browser of its own.
    MainWindow* mainWindow() const;
    // Whether a row's command can run here: bringing up a window needs the main window.
    bool canRun(const EntryCommand& command) const;
    // Runs the row's command when `action` is triggered, at the thumbnail `slot` (0 outside).
    void connectEntry(QAction* action, const EntryCommand& command, int slot);

    BrowserEditor editor_;
    int sprache_ = 1;
    // Whether the history has a list edit to step back or forward to.
    bool canStepBack_ = false;
    bool canStepForward_ = false;
    bool iconPending_ = false;  // the main window's icon comes after the first frame
    ThumbnailGrid* grid_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* hint_ = nullptr;
    QMenu* menu_ = nullptr;
    QHash<Control, QAction*> menuEntries_;  // the context menu's entries while it is built
    QTimer* autoScroll_ = nullptr;
    int autoScrollStep_ = 0;
    std::optional<int> chosen_;
};

// Shows the browser window modally over the main window: the slot of the thumbnail
// clicked, or nothing when it was closed by its close box. The window of a main window is
// kept, hidden, for its next open, which then makes no window anew.
std::optional<int> runBrowserWindow(QWidget* mainWindow, const BrowserContent& content,
                                    const BrowserEditor& editor = {});
