// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

// The program's pictures (the toolbar's and the window's, resources/icons/*.svg) drawn with
// QPainter from their shapes, without the toolkit's SVG module: sharp at every scale.
//
// The drawing reads the few parts of SVG that these files use: the svg element's size and
// viewBox; path (M, L, H, V, C, Q, A, Z, absolute and relative), rect (with rx, ry), circle
// and ellipse; groups; fill, stroke, stroke-width, stroke-linejoin, stroke-linecap,
// stroke-miterlimit, fill-rule; linear gradients in the shape's box (stop-color,
// stop-opacity). Anything else is left out.
class Picture {
public:
    // Reads the SVG text; an empty picture when it cannot be read.
    static Picture fromSvg(const QByteArray& svg);

    bool isNull() const { return shapes_.isEmpty(); }
    // The size that the svg element gives (24 x 23 for the toolbar's pictures).
    QSize defaultSize() const { return size_; }
    // Draws the picture stretched into `target`, as an SVG renderer does.
    void paint(QPainter& painter, const QRectF& target) const;

private:
    struct Shape {
        enum Kind { Path, Ellipse, RoundedRect } kind = Path;
        QPainterPath path;  // Path
        QRectF box;         // Ellipse, RoundedRect
        qreal rx = 0, ry = 0;
        QBrush brush;
        QPen pen;
    };
    QSize size_;
    QRectF viewBox_;
    QList<Shape> shapes_;
    friend class PictureReader;
};

// The names of the nine toolbar pictures, from the left: ":/icons/<name>.svg".
inline constexpr const char* ToolbarPictureNames[] = {"apply",
                                                      "undo",
                                                      "cut",
                                                      "copy",
                                                      "paste",
                                                      "delete",
                                                      "browser",
                                                      "list-to-clipboard",
                                                      "list-from-clipboard"};

// An icon that draws the picture of a resource (":/icons/undo.svg") at whatever size it is
// asked for; the other modes (disabled) as the style makes them from it.
QIcon pictureIcon(const QString& resource);
