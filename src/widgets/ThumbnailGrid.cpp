// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ThumbnailGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "core/ControlNames.h"
#include "widgets/Geometry.h"

const QColor ThumbnailGrid::Background = QColor(192, 255, 192);

namespace {

// A twip position as the painter lays it out: the first pixel whose centre lies beyond it.
int toPixel(int twip) {
    return static_cast<int>(std::lround(static_cast<double>(twip) / TwipsPerPixel));
}

}  // namespace

ThumbnailGrid::ThumbnailGrid(std::vector<Thumbnail> thumbnails, int current, QWidget* parent)
    : QWidget(parent),
      thumbnails_(std::move(thumbnails)),
      current_(std::clamp(current, 0, std::max(static_cast<int>(thumbnails_.size()) - 1, 0))) {
    setObjectName(controlName(Control::picBrowser));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
}

void ThumbnailGrid::setThumbnails(std::vector<Thumbnail> thumbnails, int current) {
    thumbnails_ = std::move(thumbnails);
    const int count = static_cast<int>(thumbnails_.size());
    current_ = std::clamp(current, 0, std::max(count - 1, 0));
    pressed_ = -1;
    dragging_ = false;
    dropGap_ = -1;
    update();
    emit thumbnailsReplaced();
    if (hasFocus()) {
        announceFocus();
    }
}

void ThumbnailGrid::renewThumbnails(std::vector<Thumbnail> thumbnails, int current) {
    unsetCursor();
    emit thumbnailsRenewed();
    setThumbnails(std::move(thumbnails), current);
}

int ThumbnailGrid::fullHeightInPixels(int count) {
    const int rows = std::max((count + PerRow - 1) / PerRow, 1);
    const int twipsHigh = Margin + Pitch * (rows - 1) + Side + Margin;
    return (twipsHigh + TwipsPerPixel - 1) / TwipsPerPixel;
}

QRect ThumbnailGrid::placeInTwips(int k) {
    const int c = (k - 1) % PerRow;
    const int r = (k - 1) / PerRow;
    return QRect(Margin + Pitch * c, Margin + Pitch * r, Side, Side);
}

QRect ThumbnailGrid::placeInPixels(int k) {
    const QRect t = placeInTwips(k);
    const int left = toPixel(t.left());
    const int top = toPixel(t.top());
    return QRect(left, top, toPixel(t.left() + Side) - left, toPixel(t.top() + Side) - top);
}

int ThumbnailGrid::indexAt(QPoint pos) const {
    if (!rect().contains(pos)) {
        return -1;
    }
    // The pixel's centre in twips decides, as it does for the painting.
    const double x = (pos.x() + 0.5) * TwipsPerPixel - Margin;
    const double y = (pos.y() + 0.5) * TwipsPerPixel - Margin;
    if (x < 0 || y < 0) {
        return -1;
    }
    const int c = static_cast<int>(x / Pitch);
    const int r = static_cast<int>(y / Pitch);
    if (c >= PerRow || x - c * Pitch >= Side || y - r * Pitch >= Side) {
        return -1;
    }
    const int index = r * PerRow + c;
    return index < static_cast<int>(thumbnails_.size()) ? index : -1;
}

int ThumbnailGrid::gapNear(QPoint pos) const {
    const int count = static_cast<int>(thumbnails_.size());
    if (count == 0) {
        return -1;
    }
    // Over the left half of a thumbnail is the gap before it, over the right half the gap
    // after it; the gap below a row still belongs to it.
    const int rowGap = Pitch - Side;
    const double x = (pos.x() + 0.5) * TwipsPerPixel - Margin;
    const double y = (pos.y() + 0.5) * TwipsPerPixel - Margin;
    const int column =
        std::clamp(static_cast<int>(std::floor((x - Side / 2.0) / Pitch)) + 1, 0, PerRow);
    const int row = std::max(static_cast<int>(std::floor((y + rowGap / 2.0) / Pitch)), 0);
    return std::min(row * PerRow + column, count);
}

QRect ThumbnailGrid::gapMark(int gap) const {
    const int count = static_cast<int>(thumbnails_.size());
    const int halfGap = twips(Pitch - Side) / 2;
    if (gap < count) {
        const QRect before = placeInPixels(gap + 1);
        return QRect(before.left() - halfGap - 1, before.top() - 2, 2, before.height() + 4);
    }
    const QRect after = placeInPixels(count);
    return QRect(after.right() + halfGap, after.top() - 2, 2, after.height() + 4);
}

int ThumbnailGrid::reachableCount() const {
    const int limitTwips = height() * TwipsPerPixel;
    int count = 0;
    while (count < static_cast<int>(thumbnails_.size()) &&
           placeInTwips(count + 1).top() < limitTwips) {
        ++count;
    }
    return count;
}

void ThumbnailGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Drawn in twips: every box lands on the pixels whose centres lie inside it.
    painter.scale(1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel);
    const QRect dirty = event->rect();
    const QRect dirtyTwips(dirty.left() * TwipsPerPixel, dirty.top() * TwipsPerPixel,
                           dirty.width() * TwipsPerPixel, dirty.height() * TwipsPerPixel);
    const int count = static_cast<int>(thumbnails_.size());
    for (int i = 0; i < count; ++i) {
        const QRect place = placeInTwips(i + 1);
        if (place.top() >= dirtyTwips.bottom()) {
            break;  // this row and every later one lie below what is to be painted
        }
        if (!place.intersects(dirtyTwips)) {
            continue;
        }
        painter.fillRect(place, Background);
        const Thumbnail& thumbnail = thumbnails_[static_cast<std::size_t>(i)];
        for (int row = 0; row < 8; ++row) {
            const unsigned byte = thumbnail.rows[row];
            for (int column = 0; column < 8; ++column) {
                if (byte & (0x80u >> column)) {
                    painter.fillRect(
                        QRect(place.left() + Cell * column, place.top() + Cell * row, Box, Box),
                        Qt::black);
                }
            }
        }
    }
    if (hasFocus() && current_ < count) {
        // The keyboard's place, drawn in the gap around the thumbnail.
        painter.resetTransform();
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(placeInPixels(current_ + 1).adjusted(-2, -2, 1, 1));
    }
    if (dragging_ && dropGap_ >= 0 && dropGap_ <= count) {
        // Where the dragged thumbnail would go: an insertion mark in the gap.
        painter.resetTransform();
        painter.fillRect(gapMark(dropGap_), palette().color(QPalette::Highlight));
    }
}

bool ThumbnailGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = indexAt(help->pos());
        if (index >= 0 && !thumbnails_[static_cast<std::size_t>(index)].name.isEmpty()) {
            QToolTip::showText(help->globalPos(), thumbnails_[static_cast<std::size_t>(index)].name,
                               this, placeInPixels(index + 1));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void ThumbnailGrid::mousePressEvent(QMouseEvent* event) {
    pressPos_ = event->position().toPoint();
    dragging_ = false;
    dropGap_ = -1;
    pressed_ = event->button() == Qt::LeftButton ? indexAt(pressPos_) : -1;
}

void ThumbnailGrid::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_ < 0 || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (!dragging_ && (pos - pressPos_).manhattanLength() < QApplication::startDragDistance()) {
        return;  // still a click
    }
    const int gap = gapNear(pos);
    // Repainted only when the drop place moves, and only the marks that change.
    if (!dragging_ || gap != dropGap_) {
        if (dragging_) {
            update(gapMark(dropGap_));
        } else {
            update();
        }
        dragging_ = true;
        setCursor(Qt::ClosedHandCursor);
        dropGap_ = gap;
        update(gapMark(gap));
    }
    emit dragMovedTo(pos);
}

void ThumbnailGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        const int from = pressed_;
        const int gap =
            event->button() == Qt::LeftButton ? gapNear(event->position().toPoint()) : -1;
        const int to = gap < 0 ? -1 : targetOfDrop(from, gap);
        pressed_ = -1;
        dragging_ = false;
        dropGap_ = -1;
        unsetCursor();
        update();
        emit dragEnded();
        if (to >= 0 && to != from) {
            emit moveRequested(from, to);
        }
        return;
    }
    // A click: pressed and released on the same thumbnail.
    const int index = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()) : -1;
    const bool click = index >= 0 && index == pressed_;
    pressed_ = -1;
    if (click) {
        emit chosen(thumbnails_[static_cast<std::size_t>(index)].slot);
    }
}

void ThumbnailGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse) {
        emit menuRequested(indexAt(event->pos()), event->globalPos());
    } else {
        requestKeyboardMenu();
    }
}

void ThumbnailGrid::requestKeyboardMenu() {
    const int count = reachableCount();
    if (current_ < count) {
        const QRect place = placeInPixels(current_ + 1);
        emit menuRequested(current_, mapToGlobal(place.center()));
    } else {
        emit menuRequested(-1, mapToGlobal(QPoint(twips(Margin), twips(Margin))));
    }
}

void ThumbnailGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Menu ||
        (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        requestKeyboardMenu();
        return;
    }
    const int count = reachableCount();
    if (count == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    int next = current_;
    switch (event->key()) {
        case Qt::Key_Left:
            next = current_ - 1;
            break;
        case Qt::Key_Right:
            next = current_ + 1;
            break;
        case Qt::Key_Up:
            next = current_ - PerRow;
            break;
        case Qt::Key_Down:
            next = current_ + PerRow;
            break;
        case Qt::Key_Home:
            next = 0;
            break;
        case Qt::Key_End:
            next = count - 1;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            emit chosen(thumbnails_[static_cast<std::size_t>(std::min(current_, count - 1))].slot);
            return;
        case Qt::Key_Delete:
            if (current_ < count) {
                emit deleteRequested(current_);
            }
            return;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    if (next >= 0 && next < count) {
        current_ = next;
    }
    update();
    emit currentMoved(placeInPixels(current_ + 1).adjusted(-2, -2, 1, 1));
    // Every move, also one that stays at an edge: the user hears where the frame stands.
    announceFocus();
}

QRect ThumbnailGrid::focusFrameArea() const {
    if (current_ >= static_cast<int>(thumbnails_.size())) {
        return QRect();
    }
    // The dotted frame around the thumbnail and the pixel its pen covers beyond it.
    return placeInPixels(current_ + 1).adjusted(-3, -3, 3, 3);
}

void ThumbnailGrid::focusInEvent(QFocusEvent* event) {
    // Only the keyboard's frame comes with the focus: the rest of the grid, and whatever
    // shows through its gaps (the hint below it), is painted as it was. QWidget's own
    // handler would repaint the whole window once more as the browser first takes the focus.
    event->accept();
    update(focusFrameArea());
    // Qt tells assistive tools of the grid's own focus once this returns, and the last focus
    // is the one they read: the thumbnail's comes after it, once the event loop is back.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                announceFocus();
            }
        },
        Qt::QueuedConnection);
}

void ThumbnailGrid::focusOutEvent(QFocusEvent* event) {
    event->accept();
    update(focusFrameArea());
}

void ThumbnailGrid::choose(int index) {
    if (index >= 0 && index < static_cast<int>(thumbnails_.size())) {
        emit chosen(thumbnails_[static_cast<std::size_t>(index)].slot);
    }
}

void ThumbnailGrid::announceFocus() {
    if (current_ < 0 || current_ >= static_cast<int>(thumbnails_.size())) {
        return;
    }
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(current_);
    QAccessible::updateAccessibility(&event);
}
