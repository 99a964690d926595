// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>
#include <cstdint>

// One row of the true-size preview (`picVorschauZeile0` to `picVorschauZeile7`): eight
// boxes of 2 x 2 pixels side by side, light green when off and black when on. Box i stands
// at x = 2 * (7 - i), so index 0 is on the right as in the grid.
class PreviewRow : public QWidget {
    Q_OBJECT
public:
    static constexpr QColor Off{192, 255, 192};
    static constexpr QColor On{0, 0, 0};
    static constexpr int BoxSize = 2;

    explicit PreviewRow(QWidget* parent = nullptr);

    std::uint8_t rowByte() const { return byte_; }
    // Repaints only when the row changes.
    void setRowByte(std::uint8_t byte);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::uint8_t byte_ = 0;
};
