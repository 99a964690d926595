// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <vector>

#include "core/Control.h"

class Editor;
struct Entry;
class PaintedLabel;
class PixelGrid;
class Preview;
class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QWidget;

// The main window's form, as a form designer's part would be: setupUi creates, places (in
// twips) and names every control, and builds every toolbar button, menu, entry, shortcut and
// the grid's context menu from the rows of the entry table (widgets/EntryTable.h);
// retranslateUi gives each one its texts. It connects nothing; MainWindow and GridInput run
// the commands that the rows name.
//
// Every text reaches the window by retranslateUi, from one source: the editor's captions and
// tool tips, which the language switch fills from the text table by typed name, and for every
// control that these do not name (before any switch, or controls the switch leaves alone)
// the form's own text from the table. The accessible names, the grid's name pattern and the
// grid menu's captions follow the editor's language straight from the table. Only what
// differs from what a control shows is set, so an unchanged text repaints nothing.
class MainForm {
public:
    // Builds the controls into `window`, which becomes "frmHaupt"; no texts yet.
    void setupUi(QMainWindow* window);
    // Gives every control the text that the editor's state and language say.
    void retranslateUi(const Editor& editor);

    // The form's controls by name; null for a name that is not of that kind.
    QAction* action(Control name) const { return actions_.value(name); }
    QMenu* menu(Control name) const { return menus_.value(name); }
    QWidget* widget(Control name) const { return widgets_.value(name); }
    // The entries of the menu bar's menus (not the grid's menu, not the window's shortcuts).
    const std::vector<QAction*>& menuBarEntries() const { return menuBarEntries_; }
    // Enables the entries that follow the list: those of a loaded list, and those of a list
    // file opened.
    void enableListEntries(bool listLoaded, bool listFileOpened);

    PixelGrid* pixelGrid = nullptr;
    Preview* preview = nullptr;
    PaintedLabel* codeLabel = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* lblName = nullptr;
    QLabel* lblVorschau = nullptr;
    QLabel* lblCodezeilebezeichnung = nullptr;
    QMenu* gridMenu = nullptr;  // "mnuRaster", the grid's context menu

private:
    void setupToolbar(QWidget* client);
    void setupNameAndPreview(QWidget* client);
    void setupGrid(QWidget* client);
    void setupMenus(QMainWindow* window);
    void setupGridMenu(QMainWindow* window);
    void setupShortcuts(QMainWindow* window);
    QMenu* addMenu(QMainWindow* window, const Entry& entry);
    QAction* addEntry(const Entry& entry);
    void addWidget(Control name, QWidget* widget);
    // The texts that only a language change alters: accessible names and the grid's menu.
    void retranslateNames(int sprache);
    // The captions and tool tips of every control, from the editor's tables or the form's own.
    void retranslateTables(const Editor& editor);

    QHash<Control, QAction*> actions_;
    QHash<Control, QMenu*> menus_;
    QHash<Control, QWidget*> widgets_;
    std::vector<QAction*> menuBarEntries_;
    std::vector<QWidget*> listWidgets_;
    std::vector<QAction*> listActions_;
    std::vector<QAction*> listFileActions_;
    int namesLanguage_ = -1;  // the language of the accessible names shown
    // The editor's tables as last applied; they stay shared with the editor's until a language
    // switch changes them, so a refresh after a click need not walk them.
    QHash<Control, QString> shownCaptions_;
    QHash<Control, QString> shownToolTips_;
    bool tablesShown_ = false;
};
