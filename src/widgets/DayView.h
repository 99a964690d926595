// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "core/IconTransforms.h"

// A day of a datebook as the handheld would show it, drawn by this program: a screen of
// 160 x 160 pixels, black on white, with a title bar and its date, the time rows from 8 to 18
// o'clock and four sample appointments, each with an icon before its text as the datebook
// draws a note's icon. The first has the icon being edited, the others those of other entries.
// The widget is 320 x 320: each pixel of the screen is 2 x 2 pixels here, and on the
// high-density screen (320 x 320) each pixel is one, the icons drawn at twice their size, so
// that an icon's pixel is 2 x 2 here on both. The screen is drawn into an image when the texts,
// the density or the other icons change; a new edited icon redraws only its own cells.
class DayView : public QWidget {
public:
    static constexpr int ScreenSide = 160;  // handheld pixels, at the standard density
    static constexpr int Side = 320;        // the widget's pixels
    static constexpr int Appointments = 4;

    explicit DayView(QWidget* parent = nullptr);

    void setEditedIcon(const IconRows& rows);
    // The icons of the other appointments (up to three; missing ones draw none) with the
    // entries they come from, and the texts of the language.
    void setScene(const std::vector<IconRows>& others, const std::vector<int>& entries,
                  int sprache);
    void setHighDensity(bool on);
    bool highDensity() const { return highDensity_; }

    // The place, in the widget, of appointment k's icon (0 the edited one): 16 x 16 pixels.
    static QRect iconRect(int appointment);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawScreen();
    void drawIcon(int appointment, const IconRows& rows);
    int scale() const { return highDensity_ ? 2 : 1; }  // image pixels per handheld pixel

    bool highDensity_ = false;
    int sprache_ = 1;
    IconRows edited_{};
    std::vector<IconRows> others_;
    std::vector<int> entries_;
    QImage screen_;
};
