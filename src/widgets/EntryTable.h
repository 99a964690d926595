// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>
#include <variant>
#include <vector>

#include "commands/Command.h"
#include "commands/Platform.h"
#include "core/Control.h"

struct Bilingual;

// Every entry that the user chooses in the main window and the browser, one row each: the
// toolbar's buttons, the menu bar's menus, entries and lines, the main window's shortcuts in no
// menu, the grid's context menu, the browser's context menu and its keys. MainForm builds the
// controls from the rows, MainWindow, GridInput and BrowserWindow connect them from the rows,
// and the retranslating routines take the context menus' captions through them.
// Later additions add rows here (entryTable() in EntryTable.cpp).
// A new entry is its typed name (core/ControlNames.h), its row and, in a context menu, its
// caption (core/Texts.h); tests/widgets/EntryWalk_test.cpp then chooses it like every other.

// Where an entry sits.
enum class Where {
    Toolbar,      // a button of the main window's toolbar, at `left`
    MenuBar,      // a menu of the menu bar
    Submenu,      // a menu inside `menu`
    Menu,         // an entry of `menu`
    WindowKeys,   // a shortcut of the main window, in no menu
    GridMenu,     // an entry of the grid's context menu
    BrowserMenu,  // an entry of the browser's context menu
    BrowserKeys,  // a shortcut of the browser window
};

struct Place {
    Where where;
    Control menu{};                 // Menu, Submenu: the menu it sits in
    int left = 0;                   // Toolbar: the left edge in twips
    const char* picture = nullptr;  // Toolbar: the resource of its picture
};
Place toolbarAt(int left, const char* picture);
Place menuOfBar();
Place submenuOf(Control menu);
Place entryOf(Control menu);
Place windowShortcut();
Place gridMenuEntry();
Place browserMenuEntry();
Place browserShortcut();

// The line drawn above an entry. A context menu draws it only between shown entries, so that
// a line asked for by an entry that is not shown falls to the next one that is.
struct Line {
    bool drawn = false;
    bool named = false;  // the menu bar's lines are controls with names of their own
    Control name{};
};
inline constexpr Line noLine{};
inline constexpr Line withLine{true};
constexpr Line lineNamed(Control name) {
    return {true, true, name};
}

// When an entry is shown and can be chosen.
enum class When {
    Always,
    Hidden,               // never shown
    Checkable,            // always, with a check mark that the window sets
    WithList,             // enabled while a list is loaded (the editor's listControlsEnabled)
    WithListFile,         // enabled once a list file was opened (showIconsEntryEnabled)
    CanStepBack,          // enabled while the history can step back
    CanStepForward,       // ... and forward
    OnThumbnail,          // the browser's menu shows it only at a thumbnail
    OnThumbnailNotFirst,  // ... enabled unless the thumbnail is the first
    OnThumbnailNotLast,   // ... or the last
    WithThumbnails,       // enabled while the browser shows any thumbnail
};

// What choosing an entry does: nothing (a menu, a line, an entry kept without a command), a
// command run on the editor, closing the main window, bringing up the main window's window
// "As on the handheld" (from the browser too, which then has the main window under it), an
// edit of the list in the open browser, made from the number (counted from 1) of the
// thumbnail where its menu opened, 0 outside any, or a text told to screen readers that
// changes nothing.
struct CloseWindow {};
struct ShowHandheldWindow {};
using BrowserAction = BrowserEdit (*)(int slot);
using SpokenText = QString (*)(const Editor& editor);
using EntryCommand = std::variant<std::monostate, Command, CloseWindow, ShowHandheldWindow,
                                  BrowserAction, SpokenText>;

struct Entry {
    Control control;
    Place place;
    Line lineBefore;
    QList<QKeySequence> keys;  // the first is the one a menu shows
    // A context menu entry's caption, in both languages. The menu bar's and the toolbar's
    // texts are the language switch's and the form's, found by the control (core/Texts.h).
    const Bilingual* caption;
    EntryCommand command;
    When when = When::Always;
};

// The lines of a context menu: a line that a row asks for is drawn above the next row that is
// shown, and only below another one.
class ContextMenuLines {
public:
    // Whether a line goes above `entry`; asked for every row in order, shown or not.
    bool lineBefore(const Entry& entry, bool shown);

private:
    bool asked_ = false;
    bool anyShown_ = false;
};

// Every row, in the order the form builds them.
const std::vector<Entry>& entryTable();

// The rows of one place, in their order.
std::vector<const Entry*> entriesAt(Where where);
