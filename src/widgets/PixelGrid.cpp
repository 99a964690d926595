// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PixelGrid.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>

#include "widgets/Geometry.h"

namespace {

// The grid's top-left corner in its parent: the place of the top-left cell.
const QPoint Origin = twipsRect(3480 - 480 * 7, 1500, 495, 495).topLeft();

}  // namespace

PixelGrid::PixelGrid(QWidget* parent) : QWidget(parent), rowCodes_(font()) {
    setFocusPolicy(Qt::StrongFocus);
    // Painted completely by paintEvent: nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(QRect(Origin, sizeHint()));
}

QSize PixelGrid::sizeHint() const {
    // The cells and, beside them, the codes.
    return {RowCodes::placeInParent(0).right() + 1 - Origin.x(), CellStep * 7 + CellSize};
}

QRect PixelGrid::placeInParent(GridCell cell) {
    return twipsRect(3480 - 480 * cell.index, 1500 + 480 * cell.row, 495, 495);
}

QRect PixelGrid::cellRect(GridCell cell) const {
    return placeInParent(cell).translated(-Origin);
}

std::optional<GridCell> PixelGrid::cellAt(QPoint point) const {
    // Against the painting order: the cell painted last over a shared outline comes first.
    for (int row = 7; row >= 0; --row) {
        for (int index = 0; index < 8; ++index) {
            if (cellRect({row, index}).contains(point)) {
                return GridCell{row, index};
            }
        }
    }
    return std::nullopt;
}

void PixelGrid::setRowByte(int row, std::uint8_t byte) {
    update(takeRowByte(row, byte));
}

QRect PixelGrid::takeRowByte(int row, std::uint8_t byte) {
    const std::uint8_t changed = bytes_[row] ^ byte;
    if (!changed) {
        return {};
    }
    bytes_[row] = byte;
    QRect cells;
    for (int index = 0; index < 8; ++index) {
        if ((changed >> index) & 1) {
            cells |= cellRect({row, index});
            announceState({row, index});
        }
    }
    return cells;
}

QRect PixelGrid::rowCodeRect(int row) const {
    return RowCodes::placeInParent(row).translated(-Origin);
}

void PixelGrid::setRowCode(int row, const QString& code) {
    update(takeRowCode(row, code));
}

QRect PixelGrid::takeRowCode(int row, const QString& code) {
    if (!rowCodes_.setText(row, code)) {
        return {};
    }
    announcePartName(this, row);
    // Only the code's contents: its frame stands as it was drawn.
    return RowCodes::contents(rowCodeRect(row));
}

void PixelGrid::setRows(const std::array<std::uint8_t, 8>& bytes,
                        const std::array<QString, 8>& codes) {
    std::array<QRect, 16> parts;
    std::size_t count = 0;
    QRect around;
    qint64 area = 0;
    for (int row = 0; row < 8; ++row) {
        for (const QRect& part : {takeRowByte(row, bytes[row]), takeRowCode(row, codes[row])}) {
            if (!part.isEmpty()) {
                parts[count++] = part;
                around |= part;
                area += qint64(part.width()) * part.height();
            }
        }
    }
    if (count == 0) {
        return;
    }
    // Where the changed cells and codes fill most of the rectangle around them (a transform),
    // that rectangle is repainted: the X server then takes one area rather than one band for
    // each code beside the cells. A click's pixel and code stay two small areas.
    if (2 * area >= qint64(around.width()) * around.height()) {
        update(around);
        return;
    }
    for (std::size_t k = 0; k < count; ++k) {
        update(parts[k]);
    }
}

QString PixelGrid::partText(int part, QAccessible::Text text) const {
    switch (text) {
        case QAccessible::Name:
            return rowCode(part);
        case QAccessible::Description:
            return rowCodeDescription(part);
        default:
            return {};
    }
}

void PixelGrid::setRowCodeDescriptionPattern(const QString& pattern) {
    codeDescriptionPattern_ = pattern;
}

void PixelGrid::prepareRowCodeGlyphs(const QString& characters) const {
    rowCodes_.prepareGlyphs(characters, devicePixelRatioF(), palette().color(foregroundRole()));
}

void PixelGrid::prepareCopiedParts() const {
    rowCodes_.prepareBlanks(*this);
    for (const bool on : {false, true}) {
        // Only the dots are opaque: copied over the cell, they show as if drawn there.
        QImage dots(QSize(CellSize, CellSize), QImage::Format_ARGB32_Premultiplied);
        dots.fill(Qt::transparent);
        QPainter painter(&dots);
        drawFocusDots(painter, dots.rect(), on);
        painter.end();
        focusDots_[on] = dots;
    }
    partsPrepared_ = true;
}

void PixelGrid::drawFocusDots(QPainter& painter, const QRect& cell, bool on) {
    QPen dots(on ? Off : On);
    dots.setStyle(Qt::DotLine);
    painter.setPen(dots);
    painter.drawRect(cell.adjusted(4, 4, -5, -5));
}

void PixelGrid::setCurrent(GridCell cell) {
    if (cell == current_) {
        return;
    }
    keyPressed_ = false;  // the space bar's release belongs to the cell it was pressed on
    const GridCell before = current_;
    current_ = cell;
    if (hasFocus()) {
        update(cellRect(before));
        update(cellRect(current_));
        announceFocus(current_);
    }
}

QString PixelGrid::cellName(GridCell cell) const {
    // Counted from 1: row 1 at the top, column 1 at the left (index 7).
    return namePattern_.arg(cell.row + 1).arg(8 - cell.index);
}

void PixelGrid::setNamePattern(const QString& pattern) {
    namePattern_ = pattern;
}

// ---- Painting -------------------------------------------------------------------------------

void PixelGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The cells overlap on their outlines, which are all black: every cell's fill first, then
    // every outline in one call, the codes beside them, and the focus inside its cell. Nothing
    // drawn crosses into another's place, so it needs neither a clip nor a painter state for
    // each one.
    const bool atScreenScale = paintsAtScreenScale(painter);
    const QRegion& region = event->region();
    const QRect painted = event->rect();
    QVarLengthArray<QRect, 64> outlines;
    for (int row = 0; row < 8; ++row) {
        // At the screen's own scale the outlines are drawn over every fill afterwards, so that
        // neighbouring cells of one colour in a row are filled as one rectangle.
        QRect run;
        bool runOn = false;
        const auto fillRun = [&] {
            if (!run.isEmpty()) {
                painter.fillRect(run, runOn ? On : Off);
                run = QRect();
            }
        };
        for (int index = 7; index >= 0; --index) {
            const QRect place = cellRect({row, index});
            if (!region.intersects(place)) {
                fillRun();
                continue;
            }
            const bool on = isOn({row, index});
            if (!atScreenScale) {
                painter.fillRect(place, on ? On : Off);
                outlines.append(place.adjusted(0, 0, -1, -1));
            } else if (!run.isEmpty() && on == runOn) {
                run |= place;
            } else {
                fillRun();
                run = place;
                runOn = on;
            }
        }
        fillRun();
    }
    if (atScreenScale) {
        // At the screen's own scale the outlines of all cells are the grid's nine lines across
        // and nine down, a pixel wide: filled as rectangles, each only where it is painted.
        const QRect first = cellRect({0, 7});
        const QRect all = cellRect({0, 7}) | cellRect({7, 0});
        for (int k = 0; k <= 8; ++k) {
            const int at = k * CellStep;
            for (const QRect& line : {QRect(all.left(), first.top() + at, all.width(), 1),
                                      QRect(first.left() + at, all.top(), 1, all.height())}) {
                const QRect shown = line & painted;
                if (!shown.isEmpty()) {
                    painter.fillRect(shown, On);
                }
            }
        }
    } else {
        painter.setPen(On);
        painter.drawRects(outlines.constData(), int(outlines.size()));
    }
    // Beside the cells, the window's background and the codes on it.
    const QRect codes(cellRect({0, 0}).right() + 1, 0, width(), height());
    if (painted.intersects(codes)) {
        // Rectangle by rectangle of the region: each lies inside the clip and fills at once,
        // where one fill over all of them would be clipped line by line.
        const QBrush background = palette().brush(backgroundRole());
        for (const QRect& part : region) {
            painter.fillRect(part & codes, background);
        }
        rowCodes_.paint(painter, region, -Origin, *this);
    }
    const QRect focused = cellRect(current_);
    if (hasFocus() && painted.intersects(focused)) {
        const QImage& dots = focusDots_[isOn(current_)];
        if (atScreenScale && !dots.isNull()) {
            painter.drawImage(focused.topLeft(), dots);
        } else {
            drawFocusDots(painter, focused, isOn(current_));
        }
    }
}

// ---- The pointer and the keys ----------------------------------------------------------------

// A cell looks the same pressed as released: the press draws nothing, the release clicks.

void PixelGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mousePressed_ = cellAt(event->position().toPoint());
    if (mousePressed_) {
        setCurrent(*mousePressed_);
    }
    event->setAccepted(mousePressed_.has_value());
}

void PixelGrid::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(mousePressed_.has_value());
}

void PixelGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mousePressed_) {
        event->ignore();
        return;
    }
    const GridCell pressed = *mousePressed_;
    mousePressed_.reset();
    // Inside the whole cell pressed, also on the outline it shares with a neighbour.
    if (cellRect(pressed).contains(event->position().toPoint())) {
        click(pressed);
        event->accept();
    } else {
        event->ignore();
    }
}

void PixelGrid::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        if (!event->isAutoRepeat()) {
            keyPressed_ = true;
        }
        event->accept();
        return;
    }
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    GridCell next = current_;
    switch (event->key()) {
        case Qt::Key_Left:
            next.index = std::min(next.index + 1, 7);
            break;
        case Qt::Key_Right:
            next.index = std::max(next.index - 1, 0);
            break;
        case Qt::Key_Up:
            next.row = std::max(next.row - 1, 0);
            break;
        case Qt::Key_Down:
            next.row = std::min(next.row + 1, 7);
            break;
        case Qt::Key_Home:
            next.index = 7;
            break;
        case Qt::Key_End:
            next.index = 0;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    setCurrent(next);
    event->accept();
}

void PixelGrid::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        if (!event->isAutoRepeat() && keyPressed_) {
            keyPressed_ = false;
            click(current_);
        }
        event->accept();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void PixelGrid::focusInEvent(QFocusEvent* event) {
    // Tab enters at the first cell, Shift+Tab at the last, as they read; otherwise the cell
    // that had the focus before has it again.
    if (event->reason() == Qt::TabFocusReason) {
        current_ = {0, 7};
    } else if (event->reason() == Qt::BacktabFocusReason) {
        current_ = {7, 0};
    }
    keyPressed_ = false;
    // Only the focused cell changes; the base class would repaint the whole grid.
    update(cellRect(current_));
    // Qt tells assistive tools of the grid's own focus once this returns, and the last focus
    // is the one they read: the cell's comes after it, once the event loop is back.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus()) {
                announceFocus(current_);
            }
        },
        Qt::QueuedConnection);
}

void PixelGrid::focusOutEvent(QFocusEvent*) {
    keyPressed_ = false;
    update(cellRect(current_));
}

void PixelGrid::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
            rowCodes_.setFont(font());
            break;
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::EnabledChange:
            // The focus's dots keep their own colours.
            if (partsPrepared_) {
                rowCodes_.prepareBlanks(*this);
            }
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void PixelGrid::announceFocus(GridCell cell) {
    if (!QAccessible::isActive()) {
        return;  // no one listens: the interfaces are not even made
    }
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* face = grid ? grid->child(readingIndex(cell)) : nullptr) {
        QAccessibleEvent event(face, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void PixelGrid::announceState(GridCell cell) {
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* face = grid ? grid->child(readingIndex(cell)) : nullptr) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(face, changed);
        QAccessible::updateAccessibility(&event);
    }
}
