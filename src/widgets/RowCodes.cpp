// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RowCodes.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include "widgets/Geometry.h"

namespace {

std::array<LabelText, 8> emptyTexts(const QFont& font) {
    const LabelText empty(QString(), font);
    return {empty, empty, empty, empty, empty, empty, empty, empty};
}

void drawFrame(QPainter& painter, QStyleOptionFrame& frame, const QRect& place,
               const QWidget& owner) {
    frame.rect = place;
    owner.style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, &owner);
}

void paintText(QPainter& painter, const LabelText& text, const QRect& inside,
               const QWidget& owner) {
    text.paint(painter, inside, owner.palette(), owner.foregroundRole(), owner.isEnabled(),
               owner.style());
}

}  // namespace

RowCodes::RowCodes(const QFont& font) : texts_(emptyTexts(font)) {}

QRect RowCodes::placeInParent(int row) {
    return twipsRect(4050, 1560 + 480 * row, 465, 360);
}

bool RowCodes::setText(int row, const QString& text) {
    return texts_[row].setText(text);
}

void RowCodes::setFont(const QFont& font) {
    for (LabelText& text : texts_) {
        text.setFont(font);
    }
}

void RowCodes::paint(QPainter& painter, const QRegion& painted, QPoint offset,
                     const QWidget& owner) const {
    // The frame as a label's own frame draws it: the owner's state and palette, never its
    // focus or the pointer over it.
    QStyleOptionFrame frame;
    frame.initFrom(&owner);
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    frame.state |= QStyle::State_Sunken;
    frame.frameShape = QFrame::Panel;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    // At the screen's own scale the enabled codes' glyphs are drawn together, in one call.
    const bool batched = paintsAtScreenScale(painter) && owner.isEnabled();
    LabelText::GlyphBatch batch;
    for (int row = 0; row < 8; ++row) {
        const QRect place = placeInParent(row).translated(offset);
        if (!painted.intersects(place)) {
            continue;
        }
        const QRect inside = contents(place);
        if (batched) {
            // None of the frame's pixels lie inside it: a new code alone leaves the frame as it
            // was drawn.
            if (!inside.contains((painted & place).boundingRect())) {
                drawFrame(painter, frame, place, owner);
            }
            if (!texts_[row].addGlyphs(batch, inside)) {
                paintText(painter, texts_[row], inside, owner);
            }
        } else {
            // Scaled, the frame's lines reach beyond the place; a label of its own is cut there.
            painter.save();
            painter.setClipRect(place, Qt::IntersectClip);
            drawFrame(painter, frame, place, owner);
            paintText(painter, texts_[row], inside, owner);
            painter.restore();
        }
    }
    LabelText::paint(painter, batch, owner.palette(), owner.foregroundRole());
}

void RowCodes::prepareGlyphs(const QString& characters, qreal scale, const QColor& pen) const {
    const QRect place = placeInParent(0);
    texts_[0].prepareGlyphs(characters, place.size(), contents(place.translated(-place.topLeft())),
                            scale, pen);
}
