// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Preview.h"

#include <QPaintEvent>
#include <QPainter>

#include "widgets/Geometry.h"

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
    // At the screen's own scale neighbouring boxes of one colour are filled as one rectangle;
    // scaled, each box is filled alone, so that its edges round as they always have.
    const bool joined = paintsAtScreenScale(painter);
    for (int row = 0; row < 8; ++row) {
        const QRect place = rowRect(row);
        if (!event->rect().intersects(place)) {
            continue;
        }
        const auto on = [byte = bytes_[row]](int i) { return ((byte >> i) & 1) != 0; };
        // Boxes from the left (index 7): `first` and the ones right of it in its colour.
        for (int first = 7; first >= 0;) {
            int last = first;
            while (joined && last > 0 && on(last - 1) == on(first)) {
                --last;
            }
            painter.fillRect(place.x() + BoxSize * (7 - first), place.y(),
                             BoxSize * (first - last + 1), place.height(), on(first) ? On : Off);
            first = last - 1;
        }
    }
}
