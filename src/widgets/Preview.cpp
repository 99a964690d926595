// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Preview.h"

#include <QPaintEvent>
#include <QPainter>

Preview::Preview(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Preview::setRows(const std::array<std::uint8_t, 8>& bytes) {
    QRect changed;
    for (int row = 0; row < 8; ++row) {
        if (bytes_[row] != bytes[row]) {
            bytes_[row] = bytes[row];
            changed |= rowRect(row);
        }
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void Preview::setNamePattern(const QString& pattern) {
    if (pattern == namePattern_) {
        return;
    }
    namePattern_ = pattern;
    for (int row = 0; row < 8; ++row) {
        announcePartName(this, row);
    }
}

QString Preview::partText(int part, QAccessible::Text text) const {
    return text == QAccessible::Name ? namePattern_.arg(part + 1) : QString();
}

void Preview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (int row = 0; row < 8; ++row) {
        const QRect place = rowRect(row);
        if (!event->rect().intersects(place)) {
            continue;
        }
        for (int i = 0; i < 8; ++i) {
            const bool on = (bytes_[row] >> i) & 1;
            painter.fillRect(place.x() + BoxSize * (7 - i), place.y(), BoxSize, place.height(),
                             on ? On : Off);
        }
    }
}
