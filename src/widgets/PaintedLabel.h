// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QGlyphRun>
#include <QList>
#include <QString>

// A one-line label of fixed place that keeps its text laid out: the row codes beside the grid
// and the code line. It looks exactly like a QLabel with the same frame, font and palette and
// its text centred, but a new text costs no layout of the window and no shaping when it is
// painted at the screen's own scale (at other scales it draws as the label does). A new text
// whose characters take the same advances as the old one's (the codes' digits in a fixed-width
// font) only swaps the glyphs of the old layout, so that no shaping runs on a click. Assistive
// tools read it as a label: static text, named by its text unless it has a name of its own.
class PaintedLabel : public QFrame {
    Q_OBJECT
public:
    explicit PaintedLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    // Repaints only when the text changes.
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Draws `characters` off screen in every place of the label's text, in its font at its
    // scale, so that the first texts of that length made of them neither lay out, load nor
    // render a glyph (some 0.1 ms each the first time). For a moment when nothing waits, such
    // as after the window's first frame.
    void prepareGlyphs(const QString& characters) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays the text out afresh, as the toolkit's static text does.
    void prepare();
    // Takes `text` into the layout by swapping glyphs; false when some character is not known
    // yet or takes another advance than the one it replaces.
    bool swapGlyphs(const QString& text);
    // Where a laid-out line of `width` has its top left: centred in the contents.
    QPointF textOrigin(qreal width) const;

    QString text_;
    QList<QGlyphRun> runs_;  // the text's glyphs as laid out, top left at (0, 0)
    qreal width_ = 0;        // the laid-out line's width
    QString fontKey_;        // the font it was laid out in
    qreal lineHeight_ = 0;   // the height of a line in that font
};
