// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QuietStyle.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include "widgets/Pictures.h"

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

// The chevrons at whatever size they are asked for, drawn when they are first shown: the
// extension buttons are made with every tool bar and menu bar, and shown only when a window is
// too narrow for them.
class ChevronEngine : public PixmapIconEngine {
public:
    ChevronEngine(bool down, const QColor& colour) : down_(down), colour_(colour) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = actualSize(size, mode, state).width();
        if (side <= 0) {
            return {};
        }
        QPixmap& pixmap = cache_[qMakePair(side, int(mode))];
        if (pixmap.isNull()) {
            pixmap = inMode(chevrons(side, down_, colour_), mode);
        }
        return pixmap;
    }

    QIconEngine* clone() const override { return new ChevronEngine(down_, colour_); }
    QString key() const override { return QStringLiteral("zofograf-chevrons"); }

private:
    bool down_;
    QColor colour_;
    QHash<QPair<int, int>, QPixmap> cache_;
};

}  // namespace

QuietStyle::QuietStyle(const QString& key) : QProxyStyle(key) {}

QIcon QuietStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                               const QWidget* widget) const {
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        const bool down = standardIcon == SP_ToolBarVerticalExtensionButton;
        const QColor colour =
            (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
        return QIcon(new ChevronEngine(down, colour));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void installQuietStyle() {
    QApplication::setStyle(new QuietStyle(QApplication::style()->name()));
}
