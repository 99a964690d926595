// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QStaticText>
#include <QString>

// A one-line label of fixed place that keeps its text laid out: the row codes beside the grid
// and the code line. It looks exactly like a QLabel with the same frame, font and palette and
// its text centred, but a new text costs no layout of the window and no shaping when it is
// painted at the screen's own scale (at other scales it draws as the label does). Assistive
// tools read it as a label: static text, named by its text unless it has a name of its own.
class PaintedLabel : public QFrame {
    Q_OBJECT
public:
    explicit PaintedLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    // Repaints only when the text changes.
    void setText(const QString& text);

    QSize sizeHint() const override;

    // Draws `characters` once, off screen, in the label's font at its scale, so that the first
    // texts made of them neither load nor render a glyph of the font (some 0.1 ms each the first
    // time). For a moment when nothing waits, such as after the window's first frame.
    void prepareGlyphs(const QString& characters) const;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void prepare();

    QString text_;
    QStaticText laidOut_;
};
