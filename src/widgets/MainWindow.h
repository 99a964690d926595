// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <array>

#include "commands/Command.h"
#include "widgets/MainForm.h"

class Editor;
class GridInput;
class HandheldWindow;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QSessionManager;
class QtPlatform;
class QUrl;
class StatusAnnouncer;

// The main window `frmHaupt`: shows the editor's state and runs its commands.
//
// Its MainForm creates, places, names and words the controls (core/ControlNames.h has their
// names). Controls that form an array carry the array index in the name and as properties:
// the 64 pixels are painted by one widget "pixelGrid" (row r, index i at x = 32 * (7 - i),
// y = 32 * r in it), which paints the row codes beside them too; the code line "lblCodeZeile"
// is a painted label; the preview's rows are painted by one widget "picVorschau" (row r's box
// i at x = 2 * (7 - i), y = 2 * r). Menus are QMenu objects with the
// menu's name (their menuAction() carries it too), entries and separators are QAction objects
// with theirs.
//
// After every command the window tells assistive tools what it did (StatusAnnouncer). After
// every command, and whenever the platform is about to show a modal window, the window
// refreshes what it shows from the editor's state; it repaints only what differs.
//
// The grid's clicks, strokes, keys and context menu are a GridInput's, which runs its commands
// through the window. Ctrl+Z steps back through the history and Ctrl+Y (Ctrl+Shift+Z) forward
// wherever the focus is, except in the name field, where they undo and redo the typing. A file
// dropped on the window opens as a file named on the command line does.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(Editor& editor, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The load handler: centres the window on the screen, runs the editor's start-up,
    // shows the window.
    void start();

    // Shows the editor's state.
    void refresh();

    // Moves the keyboard focus to the name field.
    void focusName();

    // Hands the platform this window and the two hooks it runs before a modal window comes
    // up: the refresh and the name field's focus.
    void attachPlatform(QtPlatform& platform);

    // The desktop session ends: the closing questions, then the window closes without
    // asking again. Returns false, with the window open, when a save that the user asked
    // for did not happen; the session end should then be cancelled.
    bool endSession();

    // Opens a file named from outside (command line): an icon file or a list.
    void openFile(const QString& path);

    // Shows the window "As on the handheld" (made at its first showing) and brings it up.
    void showHandheldWindow();
    HandheldWindow* handheldWindow() const { return handheld_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Connects the form's buttons, entries and shortcuts to the commands they run.
    void connectCommands();
    // Runs a command and then shows the state it left.
    void run(const Command& command);
    void nameEdited(const QString& text);
    void commitData(QSessionManager& manager);
    // Shows the icon alone: pixels, previews, row codes and code line; what a click or a
    // stroke changes.
    void refreshIcon();
    void dropUrls(const QList<QUrl>& urls);

    Editor& editor_;
    MainForm form_;  // the controls, their places, names and texts

    bool settingName_ = false;              // the window itself is putting the editor's name in
    bool questionsAnswered_ = false;        // the session end asked them; closing asks no more
    GridInput* grid_ = nullptr;             // the pixels' keys, pointer and context menu
    StatusAnnouncer* announcer_ = nullptr;  // speaks what each command did
    HandheldWindow* handheld_ = nullptr;    // the list as on the handheld, once asked for
};
