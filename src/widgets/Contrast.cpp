// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Contrast.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

// One sRGB channel, 0 to 1, made linear.
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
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
