// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PreviewRow.h"

#include <QPainter>

PreviewRow::PreviewRow(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewRow::setRowByte(std::uint8_t byte) {
    if (byte_ != byte) {
        byte_ = byte;
        update();
    }
}

void PreviewRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < 8; ++i) {
        const bool on = (byte_ >> i) & 1;
        painter.fillRect(BoxSize * (7 - i), 0, BoxSize, height(), on ? On : Off);
    }
}
