// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QuietStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {

// Two chevrons pointing right (or down), in the text colour, at one size.
QPixmap chevrons(int side, bool down, const QColor& colour) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, side / 10.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.scale(side / 16.0, side / 16.0);
    if (down) {
        painter.translate(16, 0);
        painter.rotate(90);
    }
    for (const double x : {4.0, 9.0}) {
        QPainterPath path;
        path.moveTo(x, 4.5);
        path.lineTo(x + 3.5, 8);
        path.lineTo(x, 11.5);
        painter.drawPath(path);
    }
    return pixmap;
}

}  // namespace

QuietStyle::QuietStyle(const QString& key) : QProxyStyle(key) {}

QIcon QuietStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        const bool down = standardIcon == SP_ToolBarVerticalExtensionButton;
        const QColor colour =
            (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
        QIcon icon;
        for (const int side : {16, 32}) {
            icon.addPixmap(chevrons(side, down, colour));
        }
        return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void installQuietStyle() {
    QApplication::setStyle(new QuietStyle(QApplication::style()->name()));
}
