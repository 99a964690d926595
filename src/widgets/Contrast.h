// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

// Text on a background that the window fixes, whatever the desktop's theme: the colour the
// theme gives while it is readable there, black otherwise. Readable means a contrast of at
// least 4.5 : 1 between the relative luminances of the two colours (as the web's accessibility
// guidelines measure it).

constexpr double ReadableContrast = 4.5;

// The relative luminance of a colour, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour);

// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// `wanted` when its contrast with `background` is readable, else black.
QColor readableOn(const QColor& background, const QColor& wanted);

// Gives `widget` the fixed `background` in the role `backgroundRole`, and keeps the text in the
// role `textRole` readable on it, for the active and the inactive window (a disabled text stays
// as the theme dims it).
void fixBackground(QWidget* widget, QPalette::ColorRole backgroundRole,
                   QPalette::ColorRole textRole, const QColor& background);
