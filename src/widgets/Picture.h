// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QTransform>

// The program's pictures (the toolbar's and the window's, resources/icons/*.svg), recorded by
// the toolkit's SVG renderer at build time into QPicture recordings, read once into their
// shapes and drawn with QPainter: sharp at every scale, with no SVG reader in the program. A
// picture is named as ":/icons/undo.svg" for resources/icons/undo.svg.
class Picture {
public:
    // The recording of that name; an empty picture when there is none.
    static Picture named(const QString& name);

    bool isNull() const { return size_.isEmpty(); }
    // The size that the SVG file gives (24 x 23 for the toolbar's pictures).
    QSize defaultSize() const { return size_; }
    // Draws the picture stretched into `target`, as the SVG renderer stretches its viewBox.
    void paint(QPainter& painter, const QRectF& target) const;
    // The picture stretched into a transparent image of `pixels`, as an icon shows it.
    QImage image(const QSize& pixels) const;

    // One shape of the recording with the painter's state it is drawn with.
    struct Shape {
        QTransform transform;
        QPen pen;
        QBrush brush;
        QPainter::RenderHints hints;
        qreal opacity = 1;
        QPainterPath path;
    };

private:
    QList<Shape> shapes_;
    QSize size_;
};
