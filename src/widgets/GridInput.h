#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

#include "core/Texts.h"

class Editor;
class PixelButton;
class QAction;
class QEvent;
class QMenu;
class QMouseEvent;
class QWidget;

// The keys, the pointer and the context menu of the main window's 64 pixels: the event filter
// of every pixel, the owner of the grid's context menu and of the stroke being drawn.
//
// The context menu ("mnuRaster", a child of the window and not part of its menu bar) holds
// whole-picture commands, whose shortcuts work while a pixel has the focus. The arrow keys move
// the focus inside the grid, Tab leaves it. Dragging with the left button draws: the first pixel
// left behind decides whether the stroke sets or clears. A plain click stays the button's own.
class GridInput : public QObject {
    Q_OBJECT
public:
    using Command = void (*)(Editor&);
    using Pixels = std::array<std::array<PixelButton*, 8>, 8>;

    // `run` runs a command and shows its state; `refresh` shows the state after a stroke's step.
    GridInput(Editor& editor, QWidget* window, QWidget* client, const Pixels& pixels,
              std::function<void(Command)> run, std::function<void()> refresh);

    // Gives the context menu's entries their captions in language `sprache`.
    void showLanguage(int sprache);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    // The grid's own keys, pointer and context menu; true when the event is used up.
    bool pixelEvent(PixelButton* pixel, QEvent* event);
    bool pixelMouseEvent(PixelButton* pixel, QMouseEvent* event);
    void showMenu(PixelButton* pixel, const QPoint& globalPos);
    // Moves the focus to the first control after (or before) the grid in the Tab order.
    void leaveGrid(bool forward);
    // Every pixel on the segment between two points of the client area takes the stroke's state.
    void strokeAlong(QPoint from, QPoint to);

    Editor& editor_;
    QWidget* window_;
    QWidget* client_;
    Pixels pixels_;
    std::function<void(Command)> run_;
    std::function<void()> refresh_;

    // The context menu and its entries with their texts.
    QMenu* menu_ = nullptr;
    struct MenuEntry {
        QAction* action;
        const Bilingual* caption;
    };
    std::vector<MenuEntry> menuEntries_;
    QAction* stepBackEntry_ = nullptr;
    QAction* stepForwardEntry_ = nullptr;

    // The stroke of a drag with the left button: the pixel pressed, whether the pointer has
    // left it (then the stroke draws), its state, and the last pointer position in the
    // client area.
    struct Stroke {
        PixelButton* pressed = nullptr;
        bool drawing = false;
        bool state = false;
        QPoint last;
    };
    Stroke stroke_;
};
