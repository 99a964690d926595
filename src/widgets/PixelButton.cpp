#include "widgets/PixelButton.h"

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
