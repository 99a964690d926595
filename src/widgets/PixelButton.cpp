#include "widgets/PixelButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PixelButton::PixelButton(int row, int index, QWidget* parent)
    : QAbstractButton(parent), row_(row), index_(index) {
    setProperty("row", row);
    setProperty("index", index);
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    // Painted completely by paintEvent: nothing of the parent shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PixelButton::setOn(bool on) {
    if (isChecked() != on) {
        setChecked(on);  // repaints
    }
}

void PixelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, fillColor());
    painter.setPen(On);
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QPen dots(isOn() ? Off : On);
        dots.setStyle(Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(all.adjusted(4, 4, -5, -5));
    }
}

// The base class would show the button down and repaint it at once on the press, and once
// more on the release before the click; here only the click's change of state repaints.

void PixelButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    mousePressed_ = hitButton(event->position().toPoint());
    event->setAccepted(mousePressed_);
}

void PixelButton::mouseMoveEvent(QMouseEvent* event) {
    event->setAccepted(mousePressed_);
}

void PixelButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !mousePressed_) {
        event->ignore();
        return;
    }
    mousePressed_ = false;
    if (hitButton(event->position().toPoint())) {
        click();
        event->accept();
    } else {
        event->ignore();
    }
}

void PixelButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        if (!event->isAutoRepeat()) {
            keyPressed_ = true;
        }
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PixelButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        if (!event->isAutoRepeat() && keyPressed_) {
            keyPressed_ = false;
            click();
        }
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}

void PixelButton::focusOutEvent(QFocusEvent* event) {
    keyPressed_ = false;
    QAbstractButton::focusOutEvent(event);
}
