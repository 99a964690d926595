// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>

#include "widgets/PixelGrid.h"

class Editor;
class MainForm;
class QAction;
class QEvent;
class QMenu;
class QMouseEvent;

// The context menu and the strokes of the main window's pixel grid: the grid's event filter,
// the owner of its context menu and of the stroke being drawn.
//
// The context menu (the form's "mnuRaster", a child of the window and not part of its menu bar)
// holds whole-picture commands, whose shortcuts work while the grid has the focus. Dragging with
// the left button draws: the first pixel left behind decides whether the stroke sets or clears. A
// plain click, the arrows and Tab stay the grid's own.
class GridInput : public QObject {
    Q_OBJECT
public:
    using Command = void (*)(Editor&);

    // `run` runs a command and shows its state; `refresh` shows the state after a stroke's step.
    GridInput(Editor& editor, const MainForm& form, std::function<void(Command)> run,
              std::function<void()> refresh);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMenu(const MainForm& form);
    // The grid's own keys, pointer and context menu; true when the event is used up.
    bool gridEvent(QEvent* event);
    bool gridMouseEvent(QMouseEvent* event);
    void showMenu(const QPoint& globalPos);
    // Every pixel on the segment between two points of the grid takes the stroke's state.
    void strokeAlong(QPoint from, QPoint to);

    Editor& editor_;
    PixelGrid* grid_;
    std::function<void(Command)> run_;
    std::function<void()> refresh_;

    QMenu* menu_ = nullptr;
    QAction* stepBackEntry_ = nullptr;
    QAction* stepForwardEntry_ = nullptr;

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
