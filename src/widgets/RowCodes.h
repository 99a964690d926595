// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <array>

#include "widgets/LabelText.h"

class QPainter;
class QWidget;

// The eight row codes beside the grid, which the grid paints: each the code of its row in a
// sunken panel of one pixel, filled with the window's background, its text centred in the
// owner's font and window text colour. Each looks exactly like a QLabel of that frame, font
// and palette; they repaint with the grid, in one paint.
class RowCodes {
public:
    explicit RowCodes(const QFont& font);

    // Where the code of `row` (0 at the top) stands in the grid's parent, and its contents
    // (inside the frame).
    static QRect placeInParent(int row);
    static QRect contents(const QRect& place) { return place.adjusted(1, 1, -1, -1); }

    const QString& text(int row) const { return texts_[row].text(); }
    // False when `text` is the code shown already.
    bool setText(int row, const QString& text);
    void setFont(const QFont& font);

    // Paints every code whose place (moved by `offset` into the owner) meets `painted`, as
    // `owner` would paint its own label there.
    void paint(QPainter& painter, const QRegion& painted, QPoint offset,
               const QWidget& owner) const;
    // Readies the glyphs of `characters` in every place of a code (LabelText::prepareGlyphs).
    void prepareGlyphs(const QString& characters, qreal scale, const QColor& pen) const;

    // Draws the blank place of a code (the owner's background and the frame, without the text)
    // as it looks in an active and in an inactive window, to be copied into each place at the
    // screen's own scale while the owner is shown: the style's frame costs more than all the
    // rest of a code's paint. For a moment when nothing waits; again after a change of the
    // owner's palette or style.
    void prepareBlanks(const QWidget& owner) const;

private:
    // What the look of a blank place depends on.
    struct BlankKey {
        QSize size;
        qint64 palette = 0;
        QPalette::ColorGroup group = QPalette::Active;
        QPalette::ColorRole background = QPalette::NoRole;
        bool active = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        const QStyle* style = nullptr;
        bool operator==(const BlankKey&) const = default;
    };
    struct Blank {
        BlankKey key;
        QImage image;
    };
    static BlankKey blankKey(const QSize& size, const QPalette& palette, bool active,
                             const QWidget& owner);
    // The blank place for the owner as it is now; null when none is prepared.
    const QImage* blankFor(const QWidget& owner) const;

    std::array<LabelText, 8> texts_;
    mutable std::array<Blank, 2> blanks_;
};
