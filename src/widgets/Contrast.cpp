// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Contrast.h"

#include <QWidget>
#include <algorithm>

namespace {

// x to the power 0.4, for x in (0, 1]: the fifth root of x², by Newton's method from above,
// which falls monotonically onto the root, to the last bit a double holds. Not std::pow: the
// two fields that fix their colours at start would be all that pages in libm's tables.
double powerTwoFifths(double x) {
    const double square = x * x;
    double root = 1;
    for (;;) {
        const double fourth = (root * root) * (root * root);
        const double next = (4 * root + square / fourth) / 5;
        if (!(next < root)) {
            return root;
        }
        root = next;
    }
}

// One sRGB channel, 0 to 1, made linear: ((c + 0.055) / 1.055) to the power 2.4.
double linear(double channel) {
    if (channel <= 0.04045) {
        return channel / 12.92;
    }
    const double x = (channel + 0.055) / 1.055;
    return x * x * powerTwoFifths(x);
}

}  // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background, const QColor& wanted) {
    return contrastRatio(background, wanted) >= ReadableContrast ? wanted : QColor(Qt::black);
}

void fixBackground(QWidget* widget, QPalette::ColorRole backgroundRole,
                   QPalette::ColorRole textRole, const QColor& background) {
    QPalette palette = widget->palette();
    palette.setColor(backgroundRole, background);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, textRole, readableOn(background, palette.color(group, textRole)));
    }
    widget->setPalette(palette);
}
