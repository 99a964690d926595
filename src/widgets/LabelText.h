// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPalette>
#include <QPointF>
#include <QRawFont>
#include <QString>

class QPainter;
class QRect;
class QStyle;

// One line of text centred in a rectangle, kept laid out, drawn to the pixel as a centred
// QLabel draws it: the painted labels' and the row codes' text. A new text costs no shaping when
// it is painted at the screen's own scale (at other scales it draws as the label does). A new
// text whose characters take the same advances as the old one's (the codes' digits in a
// fixed-width font) only swaps the glyphs of the old layout, so that no shaping runs on a click.
class LabelText {
public:
    // A character that a layout in some font drew by a glyph of its own: the glyph and the
    // advance the layout gave it.
    struct Glyph {
        quint32 index;
        qreal advance;
    };

    // The glyphs of several texts in one font, drawn in one call at the screen's own scale.
    struct GlyphBatch {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };

    LabelText(const QString& text, const QFont& font);

    const QString& text() const { return text_; }
    // False when `text` is the text already.
    bool setText(const QString& text);
    const QFont& font() const { return font_; }
    void setFont(const QFont& font);

    // The size of the text as a label measures it, without a frame.
    QSize size() const;

    // Draws the text centred in `area` (the contents of its frame) in the palette's `role`.
    void paint(QPainter& painter, const QRect& area, const QPalette& palette,
               QPalette::ColorRole role, bool enabled, const QStyle* style) const;

    // Adds the text's glyphs, placed as paint() places them in `area` at the screen's own scale,
    // to `batch`; false when they are in more than one font or in another than the batch's.
    bool addGlyphs(GlyphBatch& batch, const QRect& area) const;
    // Draws the glyphs of `batch` as paint() draws each text's at the screen's own scale.
    static void paint(QPainter& painter, const GlyphBatch& batch, const QPalette& palette,
                      QPalette::ColorRole role);

    // Draws `characters` off screen in every place of this text, centred in `area` of an image
    // of `size` at `scale`, so that the first texts of that length made of them neither lay
    // out, load nor render a glyph (some 0.1 ms each the first time). For a moment when nothing
    // waits, such as after the window's first frame.
    void prepareGlyphs(const QString& characters, const QSize& size, const QRect& area, qreal scale,
                       const QColor& pen) const;

private:
    // Lays the text out afresh, as the toolkit's static text does.
    void prepare();
    // Takes `text` into the layout by swapping glyphs; false when some character is not known
    // yet or takes another advance than the one it replaces.
    bool swapGlyphs(const QString& text);
    // Where a laid-out line of `width` has its top left: centred in `area`.
    QPointF origin(const QRect& area, qreal width) const;

    QString text_;
    QFont font_;
    QList<QGlyphRun> runs_;  // the text's glyphs as laid out, top left at (0, 0)
    qreal width_ = 0;        // the laid-out line's width
    // What is known of the glyphs of the font it was laid out in.
    const QHash<QChar, Glyph>* known_ = nullptr;
    qreal lineHeight_ = 0;  // the height of a line in that font
};
