// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>

class QWidget;

// Window layouts are drawn in twips; 15 twips make one logical pixel (at 96 dots per inch).
// Qt scales logical pixels for high-density screens by itself.
constexpr int TwipsPerPixel = 15;

constexpr int twips(int value) {
    return value / TwipsPerPixel;
}

// A place given in twips, as the window layouts give it.
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Places a window in the middle of its screen: left = (screen width - window width) / 2,
// top likewise; on a screen smaller than the window the edges go negative.
void centreOnScreen(QWidget* window);

// Whether the painter draws one logical pixel onto one device pixel (moved, not scaled): where
// the painted controls take their pixel-exact shortcuts.
inline bool paintsAtScreenScale(const QPainter& painter) {
    return painter.deviceTransform().type() <= QTransform::TxTranslate;
}
