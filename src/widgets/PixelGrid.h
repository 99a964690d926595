// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "widgets/PaintedParts.h"
#include "widgets/RowCodes.h"

// One cell of the grid: row 0 at the top, index 0 at the right (the bit of the row's byte).
struct GridCell {
    int row = 0;
    int index = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The 64 pixels of the icon in one widget ("pixelGrid"), each cell painted as a button of
// its own would be: silver (off) or black (on), a black outline that draws the grid, and
// while the grid has the keyboard focus on that cell a dotted rectangle in the other colour.
// Cells are 33 x 33 logical pixels, 32 apart, so that neighbours share their outline; where
// they overlap, the cell to the right and the row below are painted last and take the
// pointer. Beside each row stands its code (RowCodes), in the grid's font; the grid paints the
// codes too, so that a change of the cells and of their codes repaints in one paint. A change
// repaints only the cells and the codes' texts that changed, or the rectangle around them
// where they fill most of it (a transform). Assistive tools read it through
// PixelGridAccessible, which the window that shows a grid installs.
//
// Clicking only reports the click; the editor decides the new state. A press draws nothing;
// the left button's release inside the cell pressed, or the space bar's release on the cell
// with the focus, clicks. The arrows, Home and End move the focus between cells; Tab leaves
// the grid, which Tab enters at the top-left cell and Shift+Tab at the bottom-right one.
class PixelGrid : public QWidget, public PaintedParts {
    Q_OBJECT
public:
    static constexpr QColor Off{192, 192, 192};
    static constexpr QColor On{0, 0, 0};
    static constexpr int CellSize = 33;
    static constexpr int CellStep = 32;

    explicit PixelGrid(QWidget* parent = nullptr);

    // Where the cell stands in the grid's parent (the client area), in logical pixels.
    static QRect placeInParent(GridCell cell);
    // Where the cell stands in the grid.
    QRect cellRect(GridCell cell) const;
    // The cell that shows at `point` of the grid; none outside every cell.
    std::optional<GridCell> cellAt(QPoint point) const;

    bool isOn(GridCell cell) const { return (bytes_[cell.row] >> cell.index) & 1; }
    // Repaints (later, with every other change) the cells that change, as one rectangle.
    void setRowByte(int row, std::uint8_t byte);

    // The code shown beside row `row`, and where it stands in the grid.
    QString rowCode(int row) const { return rowCodes_.text(row); }
    QRect rowCodeRect(int row) const;
    // Repaints (with the cells) only when the code changes.
    void setRowCode(int row, const QString& code);
    // Every row's byte and code at once, as setRowByte and setRowCode do them, in one update.
    void setRows(const std::array<std::uint8_t, 8>& bytes, const std::array<QString, 8>& codes);
    // The description assistive tools read for the code of `row`.
    QString rowCodeDescription(int row) const { return codeDescriptionPattern_.arg(row + 1); }
    // `pattern` with the row counted from 1.
    void setRowCodeDescriptionPattern(const QString& pattern);
    // Readies the glyphs of `characters` for the codes (LabelText::prepareGlyphs).
    void prepareRowCodeGlyphs(const QString& characters) const;
    // Readies the parts that the paint copies at the screen's own scale rather than draws: the
    // codes' frames (RowCodes::prepareBlanks) and the focus's dots. For a moment when nothing
    // waits; once readied, the frames are drawn again by themselves after a change of palette,
    // style, direction or enabled state.
    void prepareCopiedParts() const;

    // The cell that has the focus while the grid has it.
    GridCell current() const { return current_; }
    void setCurrent(GridCell cell);
    bool cellHasFocus(GridCell cell) const { return hasFocus() && cell == current_; }

    // The name assistive tools read for the cell.
    QString cellName(GridCell cell) const;
    // Assistive tools read the cells in reading order, row by row, each from the left: the
    // place of the cell in that order (0 to 63), and the cell at a place.
    static int readingIndex(GridCell cell) { return cell.row * 8 + 7 - cell.index; }
    static GridCell cellAtReadingIndex(int place) { return {place / 8, 7 - place % 8}; }
    // The names of the cells: `pattern` with the row and the column counted from 1.
    void setNamePattern(const QString& pattern);

    // Clicks the cell as the pointer or the space bar would.
    void click(GridCell cell) { emit clicked(cell.row, cell.index); }

    QSize sizeHint() const override;

    // The row codes, to assistive tools: labels named by the code, with its description.
    int partCount() const override { return 8; }
    QAccessible::Role partRole() const override { return QAccessible::StaticText; }
    QString partText(int part, QAccessible::Text text) const override;
    QRect partRect(int part) const override { return rowCodeRect(part); }

signals:
    void clicked(int row, int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Tell assistive tools (when there are any) that the focus moved to the cell, or that the
    // cell turned over.
    void announceFocus(GridCell cell);
    void announceState(GridCell cell);
    // The focus's dotted rectangle inside `cell`, in the other colour than the cell's.
    static void drawFocusDots(QPainter& painter, const QRect& cell, bool on);
    // Take a new byte or code; what is to be repainted for it (the row's changed cells, the
    // code's contents).
    QRect takeRowByte(int row, std::uint8_t byte);
    QRect takeRowCode(int row, const QString& code);

    std::array<std::uint8_t, 8> bytes_{};
    GridCell current_{0, 7};
    QString namePattern_;
    std::optional<GridCell> mousePressed_;  // a left press inside, waiting for its release
    bool keyPressed_ = false;               // the space bar, waiting for its release
    RowCodes rowCodes_;
    mutable bool partsPrepared_ = false;       // prepareCopiedParts ran
    mutable std::array<QImage, 2> focusDots_;  // in a cell off, in a cell on
    QString codeDescriptionPattern_;
};
