// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ToolbarButton.h"

#include <QPainter>

#include "widgets/Pictures.h"

ToolbarButton::ToolbarButton(const QString& picture, QWidget* parent) : QAbstractButton(parent) {
    setIcon(pictureIcon(picture));
    setIconSize(QSize(24, 23));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, Ground);

    // The raised edge of a classic button: light above and left, dark below and right;
    // swapped while pressed.
    const bool sunken = isDown();
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor darkest(0, 0, 0);
    // The edges lie on the button's own outermost rows and columns, the dark one on its last
    // row and column (QRect's right and bottom are those, not one beyond).
    const QRect r = all;
    painter.setPen(sunken ? darkest : light);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? light : darkest);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(dark);
    if (sunken) {
        painter.drawLine(r.left() + 1, r.top() + 1, r.right() - 1, r.top() + 1);
        painter.drawLine(r.left() + 1, r.top() + 1, r.left() + 1, r.bottom() - 1);
    } else {
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }

    const QSize size = iconSize();
    QRect target(QPoint(0, 0), size);
    target.moveCenter(all.center());
    if (sunken) {
        target.translate(1, 1);
    }
    icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);

    if (hasFocus()) {
        QPen dots(darkest);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(all.adjusted(3, 3, -4, -4));
    }
}
