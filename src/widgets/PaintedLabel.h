// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QString>

#include "widgets/LabelText.h"

// A one-line label of fixed place that keeps its text laid out (LabelText): the code line. It
// looks exactly like a QLabel with the same frame, font and palette and its text centred, but
// a new text costs no layout of the window and, at the screen's own scale, no shaping. Assistive
// tools read it as a label: static text, named by its text unless it has a name of its own.
class PaintedLabel : public QFrame {
    Q_OBJECT
public:
    explicit PaintedLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_.text(); }
    // Repaints only when the text changes.
    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Readies the glyphs of `characters` in every place of the label's text
    // (LabelText::prepareGlyphs).
    void prepareGlyphs(const QString& characters) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    LabelText text_;
};
