// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

#include "widgets/PaintedParts.h"

// The true-size preview: its eight rows (`picVorschauZeile0` to `picVorschauZeile7`) painted by
// one widget, each eight boxes of 2 x 2 pixels side by side, light green when off and black
// when on. Box i of a row stands at x = 2 * (7 - i), so index 0 is on the right as in the
// grid. Assistive tools read the rows as parts of their own (PaintedParts), named by the row.
class Preview : public QWidget, public PaintedParts {
    Q_OBJECT
public:
    static constexpr QColor Off{192, 255, 192};
    static constexpr QColor On{0, 0, 0};
    static constexpr int BoxSize = 2;

    explicit Preview(QWidget* parent = nullptr);

    std::uint8_t rowByte(int row) const { return bytes_[row]; }
    // Every row's byte; repaints, in one update, only the rows that change.
    void setRows(const std::array<std::uint8_t, 8>& bytes);
    // Where row `row` (0 at the top) stands in the preview.
    static QRect rowRect(int row) { return QRect(0, BoxSize * row, 8 * BoxSize, BoxSize); }

    // The rows' names: `pattern` with the row counted from 1.
    void setNamePattern(const QString& pattern);

    int partCount() const override { return 8; }
    QAccessible::Role partRole() const override { return QAccessible::Client; }
    QString partText(int part, QAccessible::Text text) const override;
    QRect partRect(int part) const override { return rowRect(part); }

    QSize sizeHint() const override { return {8 * BoxSize, 8 * BoxSize}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<std::uint8_t, 8> bytes_{};
    QString namePattern_;
};
