// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PaintedLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

#include "widgets/Geometry.h"

namespace {

// A label to assistive tools: static text, named by its text.
class PaintedLabelAccessible : public QAccessibleWidget {
public:
    explicit PaintedLabelAccessible(PaintedLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        QString shown = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && shown.isEmpty()) {
            shown = static_cast<const PaintedLabel*>(object())->text();
        }
        return shown;
    }
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("PaintedLabel") && object && object->isWidgetType()) {
        return new PaintedLabelAccessible(static_cast<PaintedLabel*>(object));
    }
    return nullptr;
}

constexpr int Flags = Qt::AlignCenter | Qt::TextForceLeftToRight;

// A character that a layout in some font drew by a glyph of its own: the glyph and the advance
// the layout gave it.
struct Glyph {
    quint32 index;
    qreal advance;
};

// What the layouts have taught about each font (by its key), for every label drawn in it.
QHash<QChar, Glyph>& knownGlyphs(const QString& fontKey) {
    static QHash<QString, QHash<QChar, Glyph>> byFont;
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

void drawRuns(QPainter& painter, const QList<QGlyphRun>& runs) {
    for (const QGlyphRun& run : runs) {
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
}

}  // namespace

PaintedLabel::PaintedLabel(const QString& text, QWidget* parent) : QFrame(parent), text_(text) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)factoryInstalled;
    prepare();
}

void PaintedLabel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    if (!swapGlyphs(text)) {
        text_ = text;
        prepare();
    }
    update(contentsRect());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PaintedLabel::prepare() {
    const LaidOut laidOut = layOut(text_, font());
    runs_ = laidOut.runs;
    width_ = laidOut.width;
    fontKey_ = font().key();
    lineHeight_ = QFontMetricsF(font()).height();
}

bool PaintedLabel::swapGlyphs(const QString& text) {
    if (runs_.size() != 1 || text.size() != text_.size() || text.isEmpty()) {
        return false;
    }
    QList<quint32> glyphs = runs_[0].glyphIndexes();
    const QHash<QChar, Glyph>& known = knownGlyphs(fontKey_);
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

QSize PaintedLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth();
    return QSize(metrics.horizontalAdvance(text_) + frame, metrics.height() + frame);
}

void PaintedLabel::prepareGlyphs(const QString& characters) const {
    const qreal scale = devicePixelRatioF();
    // The format of the window's own image, so that the glyphs land in the cache it uses.
    QImage scratch(size() * scale, QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Glyphs are kept by their place within a pixel too: each character is drawn in every place
    // of the label's text, a line of it alone, laid out and placed as the label does it. That
    // also teaches the characters' glyphs to every label in this font.
    const int length = static_cast<int>(std::max<qsizetype>(text_.size(), 1));
    for (const QChar character : characters) {
        const LaidOut laidOut = layOut(QString(length, character), font());
        painter.save();
        painter.translate(textOrigin(laidOut.width));
        drawRuns(painter, laidOut.runs);
        painter.restore();
    }
}

QPointF PaintedLabel::textOrigin(qreal width) const {
    const QRect area = contentsRect();
    return QPointF(area.x() + (area.width() - width) / 2,
                   area.y() + (area.height() - lineHeight_) / 2);
}

void PaintedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        prepare();
    }
    QFrame::changeEvent(event);
}

void PaintedLabel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // A new text repaints the contents alone (setText); at the screen's own scale none of the
    // frame's pixels lie in them, so the frame stands as it was drawn.
    if (!(paintsAtScreenScale(painter) && contentsRect().contains(event->rect()))) {
        drawFrame(&painter);
    }
    if (text_.isEmpty()) {
        return;
    }
    const QRect area = contentsRect();
    // At the screen's own scale the text laid out once is placed where the label's text
    // drawing puts it, to the pixel; at any other scale it is drawn as the label draws it.
    if (paintsAtScreenScale(painter) && isEnabled()) {
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        painter.translate(textOrigin(width_));
        drawRuns(painter, runs_);
    } else {
        style()->drawItemText(&painter, area, Flags, palette(), isEnabled(), text_,
                              foregroundRole());
    }
}
