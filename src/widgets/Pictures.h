// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include "widgets/Picture.h"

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

// An icon of the picture of that name (":/icons/undo.svg") at whatever size it is asked for:
// the image that the build drew where there is one of that size, else drawn then; the other
// modes (disabled) as the style makes them from it.
QIcon pictureIcon(const QString& resource);

// An icon engine that draws its pixmap() at the device's pixels and places it, as the
// toolkit's SVG icons do.
class PixmapIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
};

// `normal` as the style shows an icon's pixmap in `mode` (greyed when disabled), as icons of
// pixmaps are shown; `normal` itself without a widget application.
QPixmap inMode(const QPixmap& normal, QIcon::Mode mode);

// How many images the icons have drawn from a picture's shapes so far, for want of an image
// that the build drew: none for a window at scale 1.
int picturesDrawnFromShapes();
