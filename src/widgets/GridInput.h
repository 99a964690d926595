// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "commands/Command.h"
#include "widgets/PixelGrid.h"

class Editor;
class MainForm;
class QAction;
class QEvent;
class QKeyEvent;
class QMenu;
class QMouseEvent;

// All input of the main window's pixel grid: its clicks, its strokes, its keys and its context
// menu; the grid's event filter, the owner of its context menu and of the stroke being drawn.
//
// The grid itself tells a click (the left button's release on the pixel pressed, or the space
// bar) and moves its focus (arrows, Home, End, Tab); a click turns the pixel over as one step
// and shows it at once. Dragging with the left button draws: the first pixel left behind decides
// whether the stroke sets or clears. The context menu (the form's "mnuRaster", a child of the
// window and not part of its menu bar) holds whole-picture commands, whose shortcuts work while
// the grid has the focus; one of them, "describe the icon", changes nothing and has screen
// readers speak the icon's rows.
class GridInput : public QObject {
    Q_OBJECT
public:
    // `run` runs a command and shows its state; `refresh` shows the icon after a click or a
    // stroke's step (they change nothing else); `speak` tells screen readers a text.
    GridInput(Editor& editor, const MainForm& form, std::function<void(const Command&)> run,
              std::function<void()> refresh, std::function<void(const QString&)> speak);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Connects the grid menu's rows of the entry table that run a command (the main window
    // connects those that bring up a window) and watches the open menu's keys.
    void connectMenu(const MainForm& form);
    // The pixel of row `row` and bit `index` turned over, as one step.
    void click(int row, int index);
    // The grid's own keys, pointer and context menu; true when the event is used up.
    bool gridEvent(QEvent* event);
    bool gridMouseEvent(QMouseEvent* event);
    // The grid's menu entry whose shortcut is exactly `key`, while it can run; none otherwise
    // (the window's shortcuts then see the key as before).
    QAction* entryForKey(const QKeyEvent& key) const;
    // Whether the key, without modifiers, is the access key of an entry of the grid's menu.
    bool isAccessKeyOfMenu(const QKeyEvent& key) const;
    void showMenu(const QPoint& globalPos);
    // Every pixel on the segment between two points of the grid takes the stroke's state.
    void strokeAlong(QPoint from, QPoint to);

    Editor& editor_;
    PixelGrid* grid_;
    std::function<void(const Command&)> run_;
    std::function<void()> refresh_;
    std::function<void(const QString&)> speak_;

    QMenu* menu_ = nullptr;
    // The menu's steps through the history, each with whether it steps back: enabled as the
    // history allows when the menu opens.
    std::vector<std::pair<QAction*, bool>> historyEntries_;

    // The stroke of a drag with the left button: the pixel pressed, whether the pointer has
    // left it (then the stroke draws), its state, and the last pointer position in the grid.
    struct Stroke {
        std::optional<GridCell> pressed;
        bool drawing = false;
        bool state = false;
        QPoint last;
    };
    Stroke stroke_;
};
