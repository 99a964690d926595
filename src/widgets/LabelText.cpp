// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/LabelText.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>
#include <map>

#include "widgets/Geometry.h"

namespace {

constexpr int Flags = Qt::AlignCenter | Qt::TextForceLeftToRight;

using Glyph = LabelText::Glyph;

// What the layouts have taught about each font (by its key), for every text drawn in it. The
// tables stay where they are as fonts are added, so that a text keeps the one of its font.
QHash<QChar, Glyph>& knownGlyphs(const QString& fontKey) {
    static std::map<QString, QHash<QChar, Glyph>> byFont;
    return byFont[fontKey];
}

struct LaidOut {
    QList<QGlyphRun> runs;
    qreal width = 0;
};

// Lays a line out the way the toolkit's static text does (leading included, no width limit, top
// left at 0, 0), and learns the glyphs of a run that maps character to glyph one to one.
LaidOut layOut(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal width = 0;
    if (line.isValid()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(1e9);
        line.setPosition(QPointF(0, 0));
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    LaidOut laidOut{layout.glyphRuns(), layout.boundingRect().width()};
    if (laidOut.runs.size() == 1 && laidOut.runs[0].glyphIndexes().size() == text.size()) {
        const QList<quint32> glyphs = laidOut.runs[0].glyphIndexes();
        const QList<QPointF> at = laidOut.runs[0].positions();
        QHash<QChar, Glyph>& known = knownGlyphs(font.key());
        for (qsizetype k = 0; k < text.size(); ++k) {
            const qreal next = k + 1 < at.size() ? at[k + 1].x() : width;
            known.insert(text[k], Glyph{glyphs[k], next - at[k].x()});
        }
    }
    return laidOut;
}

// The pen of a label's enabled text.
QPen textPen(const QPalette& palette, QPalette::ColorRole role) {
    return QPen(palette.brush(role), 1);
}

void drawRuns(QPainter& painter, const QList<QGlyphRun>& runs) {
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

}  // namespace

LabelText::LabelText(const QString& text, const QFont& font) : text_(text), font_(font) {
    prepare();
}

bool LabelText::setText(const QString& text) {
    if (text == text_) {
        return false;
    }
    if (!swapGlyphs(text)) {
        text_ = text;
        prepare();
    }
    return true;
}

void LabelText::setFont(const QFont& font) {
    font_ = font;
    prepare();
}

void LabelText::prepare() {
    const LaidOut laidOut = layOut(text_, font_);
    runs_ = laidOut.runs;
    width_ = laidOut.width;
    known_ = &knownGlyphs(font_.key());
    lineHeight_ = QFontMetricsF(font_).height();
}

bool LabelText::swapGlyphs(const QString& text) {
    if (runs_.size() != 1 || text.size() != text_.size() || text.isEmpty()) {
        return false;
    }
    QList<quint32> glyphs = runs_[0].glyphIndexes();
    const QHash<QChar, Glyph>& known = *known_;
    if (glyphs.size() != text.size()) {
        return false;
    }
    for (qsizetype k = 0; k < text.size(); ++k) {
        const auto now = known.constFind(text[k]);
        const auto before = known.constFind(text_[k]);
        // The same advance keeps every later glyph in its place and the line's width.
        if (now == known.cend() || before == known.cend() || now->advance != before->advance ||
            before->index != glyphs[k]) {
            return false;
        }
        glyphs[k] = now->index;
    }
    runs_[0].setGlyphIndexes(glyphs);
    text_ = text;
    return true;
}

QSize LabelText::size() const {
    const QFontMetrics metrics(font_);
    return QSize(metrics.horizontalAdvance(text_), metrics.height());
}

QPointF LabelText::origin(const QRect& area, qreal width) const {
    return QPointF(area.x() + (area.width() - width) / 2,
                   area.y() + (area.height() - lineHeight_) / 2);
}

void LabelText::paint(QPainter& painter, const QRect& area, const QPalette& palette,
                      QPalette::ColorRole role, bool enabled, const QStyle* style) const {
    if (text_.isEmpty()) {
        return;
    }
    // At the screen's own scale the text laid out once is placed where the label's text
    // drawing puts it, to the pixel; at any other scale it is drawn as the label draws it.
    if (paintsAtScreenScale(painter) && enabled) {
        const QTransform before = painter.worldTransform();
        painter.setPen(textPen(palette, role));
        painter.translate(origin(area, width_));
        drawRuns(painter, runs_);
        painter.setWorldTransform(before);
    } else {
        painter.save();
        painter.setFont(font_);
        style->drawItemText(&painter, area, Flags, palette, enabled, text_, role);
        painter.restore();
    }
}

bool LabelText::addGlyphs(GlyphBatch& batch, const QRect& area) const {
    if (runs_.isEmpty()) {
        return true;
    }
    if (runs_.size() != 1 || (batch.font.isValid() && runs_[0].rawFont() != batch.font)) {
        return false;
    }
    batch.font = runs_[0].rawFont();
    // The same sums as a painter moved to the origin makes, so each glyph lands on the same
    // device position (all of them are exact binary fractions).
    const QPointF at = origin(area, width_);
    batch.glyphs.append(runs_[0].glyphIndexes());
    for (const QPointF& position : runs_[0].positions()) {
        batch.positions.append(at + position);
    }
    return true;
}

void LabelText::paint(QPainter& painter, const GlyphBatch& batch, const QPalette& palette,
                      QPalette::ColorRole role) {
    if (batch.glyphs.isEmpty()) {
        return;
    }
    QGlyphRun run;
    run.setRawFont(batch.font);
    run.setGlyphIndexes(batch.glyphs);
    run.setPositions(batch.positions);
    painter.setPen(textPen(palette, role));
    painter.drawGlyphRun(QPointF(0, 0), run);
}

void LabelText::prepareGlyphs(const QString& characters, const QSize& size, const QRect& area,
                              qreal scale, const QColor& pen) const {
    // The format of the window's own image, so that the glyphs land in the cache it uses.
    QImage scratch(size * scale, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(font_);
    painter.setPen(pen);
    // Glyphs are kept by their place within a pixel too: each character is drawn in every place
    // of the text, a line of it alone, laid out and placed as the text is. That also teaches the
    // characters' glyphs to every text in this font.
    const int length = static_cast<int>(std::max<qsizetype>(text_.size(), 1));
    for (const QChar character : characters) {
        const LaidOut laidOut = layOut(QString(length, character), font_);
        painter.save();
        painter.translate(origin(area, laidOut.width));
        drawRuns(painter, laidOut.runs);
        painter.restore();
    }
}
