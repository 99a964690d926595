// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PaintedLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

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

}  // namespace

PaintedLabel::PaintedLabel(const QString& text, QWidget* parent)
    : QFrame(parent), text_(text, font()) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)factoryInstalled;
}

void PaintedLabel::setText(const QString& text) {
    if (!text_.setText(text)) {
        return;
    }
    update(contentsRect());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

QSize PaintedLabel::sizeHint() const {
    const int frame = 2 * frameWidth();
    return text_.size() + QSize(frame, frame);
}

void PaintedLabel::prepareGlyphs(const QString& characters) const {
    text_.prepareGlyphs(characters, size(), contentsRect(), devicePixelRatioF(),
                        palette().color(foregroundRole()));
}

void PaintedLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        text_.setFont(font());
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
    text_.paint(painter, contentsRect(), palette(), foregroundRole(), isEnabled(), style());
}
