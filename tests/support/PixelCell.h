// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QTest>
#include <ostream>

#include "widgets/PixelGrid.h"
#include "widgets/PixelGridAccessible.h"

// One pixel of a pixel grid as a test reaches it: where it stands, its state, the pointer and
// the keys on it, what is painted there and what assistive tools read. Points are given in
// the pixel (0, 0 its top-left corner), as they would be on a button of its own.
class PixelCell {
public:
    PixelCell() = default;
    PixelCell(PixelGrid* grid, int row, int index) : grid_(grid), cell_{row, index} {}

    bool isValid() const { return grid_ != nullptr; }
    PixelGrid* grid() const { return grid_; }
    GridCell cell() const { return cell_; }
    int row() const { return cell_.row; }
    int index() const { return cell_.index; }

    // In the grid, and in the grid's parent (the client area).
    QRect rect() const { return grid_->cellRect(cell_); }
    QRect place() const { return PixelGrid::placeInParent(cell_); }
    // A point of the pixel in the grid.
    QPoint at(QPoint local) const { return rect().topLeft() + local; }
    QPoint centre() const { return QRect(QPoint(), rect().size()).center(); }

    bool isOn() const { return grid_->isOn(cell_); }
    bool hasFocus() const { return grid_->cellHasFocus(cell_); }
    void focus() const {
        grid_->setCurrent(cell_);
        grid_->setFocus(Qt::OtherFocusReason);
    }

    void click(Qt::MouseButton button = Qt::LeftButton) const { click(button, centre()); }
    void click(Qt::MouseButton button, QPoint local) const {
        QTest::mouseClick(grid_, button, {}, at(local));
    }
    void press(Qt::MouseButton button, QPoint local) const {
        QTest::mousePress(grid_, button, {}, at(local));
    }
    void press(Qt::MouseButton button = Qt::LeftButton) const { press(button, centre()); }
    void release(Qt::MouseButton button, QPoint local) const {
        QTest::mouseRelease(grid_, button, {}, at(local));
    }
    void release(Qt::MouseButton button = Qt::LeftButton) const { release(button, centre()); }
    void move(QPoint local) const { QTest::mouseMove(grid_, at(local)); }
    void move() const { move(centre()); }
    // A key pressed and released with the focus on the grid.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(grid_, key, modifiers);
    }
    void keySequence(const QKeySequence& keys) const { QTest::keySequence(grid_, keys); }
    // The right button's request for the context menu at a point of the pixel.
    void contextMenu(QPoint local) const {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at(local), grid_->mapToGlobal(at(local)));
        QApplication::sendEvent(grid_, &event);
    }

    // What the grid paints there, at the size of the pixel.
    QImage grab() const { return grid_->grab(rect()).toImage(); }
    QAccessibleInterface* accessible() const { return cellInterface(grid_, cell_); }

    friend bool operator==(const PixelCell& a, const PixelCell& b) {
        return a.grid_ == b.grid_ && (!a.grid_ || a.cell_ == b.cell_);
    }
    friend void PrintTo(const PixelCell& p, std::ostream* out) {
        if (p.isValid()) {
            *out << "pixel(" << p.row() << ", " << p.index() << ")";
        } else {
            *out << "no pixel";
        }
    }

private:
    PixelGrid* grid_ = nullptr;
    GridCell cell_;
};
