// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PaintedLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>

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

}  // namespace

PaintedLabel::PaintedLabel(const QString& text, QWidget* parent) : QFrame(parent), text_(text) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)factoryInstalled;
    laidOut_.setTextFormat(Qt::PlainText);
    prepare();
}

void PaintedLabel::setText(const QString& text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    prepare();
    update(contentsRect());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void PaintedLabel::prepare() {
    laidOut_.setText(text_);
    laidOut_.prepare(QTransform(), font());
}

QSize PaintedLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth();
    return QSize(metrics.horizontalAdvance(text_) + frame, metrics.height() + frame);
}

void PaintedLabel::prepareGlyphs(const QString& characters) const {
    const QFontMetrics metrics(font());
    const qreal scale = devicePixelRatioF();
    // The format of the window's own image, so that the glyphs land in the cache it uses.
    QImage scratch(QSize(metrics.horizontalAdvance(characters) + 2, metrics.height() + 2) * scale,
                   QImage::Format_RGB32);
    scratch.setDevicePixelRatio(scale);
    scratch.fill(Qt::white);
    QPainter painter(&scratch);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    // Laid out and drawn as the label does it, which also readies that way for the first time.
    QStaticText laidOut(characters);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font());
    painter.drawStaticText(QPointF(1, 1), laidOut);
}

void PaintedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        prepare();
    }
    QFrame::changeEvent(event);
}

void PaintedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    if (text_.isEmpty()) {
        return;
    }
    const QRect area = contentsRect();
    // At the screen's own scale the text laid out once is placed where the label's text
    // drawing puts it, to the pixel; at any other scale it is drawn as the label draws it.
    if (painter.deviceTransform().type() <= QTransform::TxTranslate && isEnabled()) {
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        const QSizeF size = laidOut_.size();
        const qreal height = QFontMetricsF(font()).height();
        painter.drawStaticText(QPointF(area.x() + (area.width() - size.width()) / 2,
                                       area.y() + (area.height() - height) / 2),
                               laidOut_);
    } else {
        style()->drawItemText(&painter, area, Flags, palette(), isEnabled(), text_,
                              foregroundRole());
    }
}
