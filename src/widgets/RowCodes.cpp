// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/RowCodes.h"

#include <QFrame>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>
#include <optional>

#include "widgets/Geometry.h"

namespace {

std::array<LabelText, 8> emptyTexts(const QFont& font) {
    const LabelText empty(QString(), font);
    return {empty, empty, empty, empty, empty, empty, empty, empty};
}

// The frame as a label's own frame draws it: the owner's state and palette, never its focus or
// the pointer over it.
QStyleOptionFrame frameOption(const QWidget& owner) {
    QStyleOptionFrame frame;
    frame.initFrom(&owner);
    frame.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    frame.state |= QStyle::State_Sunken;
    frame.frameShape = QFrame::Panel;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    return frame;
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
    // At the screen's own scale the enabled codes' glyphs are drawn together, in one call, each
    // onto a copy of the blank place.
    const bool batched = paintsAtScreenScale(painter) && owner.isEnabled();
    const QImage* blank = batched ? blankFor(owner) : nullptr;
    std::optional<QStyleOptionFrame> frame;  // made when a frame is drawn
    const auto frameOf = [&frame, &owner]() -> QStyleOptionFrame& {
        return frame ? *frame : frame.emplace(frameOption(owner));
    };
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
            const bool frameStands = inside.contains((painted & place).boundingRect());
            if (!frameStands && blank) {
                painter.drawImage(place.topLeft(), *blank);
            } else if (!frameStands) {
                drawFrame(painter, frameOf(), place, owner);
            }
            if (!texts_[row].addGlyphs(batch, inside)) {
                paintText(painter, texts_[row], inside, owner);
            }
        } else {
            // Scaled, the frame's lines reach beyond the place; a label of its own is cut there.
            painter.save();
            painter.setClipRect(place, Qt::IntersectClip);
            drawFrame(painter, frameOf(), place, owner);
            paintText(painter, texts_[row], inside, owner);
            painter.restore();
        }
    }
    LabelText::paint(painter, batch, owner.palette(), owner.foregroundRole());
}

RowCodes::BlankKey RowCodes::blankKey(const QSize& size, const QPalette& palette, bool active,
                                      const QWidget& owner) {
    return {size,
            palette.cacheKey(),
            palette.currentColorGroup(),
            owner.backgroundRole(),
            active,
            owner.layoutDirection(),
            owner.style()};
}

const QImage* RowCodes::blankFor(const QWidget& owner) const {
    // The owner's palette comes in the colour group of its window's state.
    const BlankKey key =
        blankKey(placeInParent(0).size(), owner.palette(), owner.isActiveWindow(), owner);
    for (const Blank& blank : blanks_) {
        if (!blank.image.isNull() && blank.key == key) {
            return &blank.image;
        }
    }
    return nullptr;
}

void RowCodes::prepareBlanks(const QWidget& owner) const {
    const QSize size = placeInParent(0).size();
    for (Blank& blank : blanks_) {
        blank = Blank();
    }
    if (!owner.isEnabled()) {
        return;  // a disabled owner's codes are drawn as labels draw them
    }
    for (const bool active : {true, false}) {
        // As the frame is drawn while the owner's window is shown, active or not.
        QStyleOptionFrame frame = frameOption(owner);
        frame.state.setFlag(QStyle::State_Active, active);
        frame.palette.setCurrentColorGroup(active ? QPalette::Active : QPalette::Inactive);
        const QBrush& background = frame.palette.brush(owner.backgroundRole());
        if (background.style() != Qt::SolidPattern || background.color().alpha() != 255) {
            return;  // a pattern's tiles depend on where the place lies, a glaze on what is below
        }
        // Drawn as in the window's image, whose pixels are all opaque.
        QImage image(size, QImage::Format_RGB32);
        image.fill(background.color());
        QPainter painter(&image);
        drawFrame(painter, frame, image.rect(), owner);
        painter.end();
        blanks_[active ? 0 : 1] = Blank{blankKey(size, frame.palette, active, owner), image};
    }
}

void RowCodes::prepareGlyphs(const QString& characters, qreal scale, const QColor& pen) const {
    const QRect place = placeInParent(0);
    texts_[0].prepareGlyphs(characters, place.size(), contents(place.translated(-place.topLeft())),
                            scale, pen);
}
