// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Picture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <climits>

#include "widgets/PictureRecordings.h"

namespace {

// Takes the drawing of a recording as it is played: every shape with the painter's state it
// was drawn with, in the recording's own coordinates. What the renderer does not use for these
// pictures (clips, images, composition modes) is left out; the picture test compares every
// picture drawn from its shapes with the renderer.
class ShapeCollector : public QPaintEngine {
public:
    explicit ShapeCollector(QList<Picture::Shape>& shapes)
        : QPaintEngine(AllFeatures), shapes_(shapes) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            current_.pen = state.pen();
        }
        if (dirty & DirtyBrush) {
            current_.brush = state.brush();
        }
        if (dirty & DirtyTransform) {
            current_.transform = state.transform();
        }
        if (dirty & DirtyHints) {
            current_.hints = state.renderHints();
        }
        if (dirty & DirtyOpacity) {
            current_.opacity = state.opacity();
        }
    }

    void drawPath(const QPainterPath& path) override {
        Picture::Shape shape = current_;
        shape.path = path;
        shapes_.append(shape);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode) {
            // An open line is stroked only.
            const QBrush brush = current_.brush;
            current_.brush = Qt::NoBrush;
            drawPath(path);
            current_.brush = brush;
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    // The pictures hold no images.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    QList<Picture::Shape>& shapes_;
    Picture::Shape current_;
};

// A device that hands its painter to a ShapeCollector, at the resolution a QPicture records
// at, so that playing a recording into it scales nothing.
class ShapeDevice : public QPaintDevice {
public:
    ShapeDevice(QList<Picture::Shape>& shapes, QSize size, const QPicture& recording)
        : engine_(shapes),
          size_(size),
          dpiX_(recording.logicalDpiX()),
          dpiY_(recording.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return dpiX_;
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return dpiY_;
            case PdmWidthMM:
                return qRound(size_.width() * 25.4 / dpiX_);
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / dpiY_);
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return QPaintDevice::metric(metric);
    }

private:
    mutable ShapeCollector engine_;
    QSize size_;
    int dpiX_;
    int dpiY_;
};

}  // namespace

Picture Picture::named(const QString& name) {
    Picture picture;
    for (const PictureRecording& recording : pictureRecordings()) {
        if (name == QLatin1String(recording.name)) {
            QPicture played;
            played.setData(reinterpret_cast<const char*>(recording.bytes), uint(recording.size));
            // Read once: drawing the shapes later needs no decoding of the bytes.
            ShapeDevice device(picture.shapes_, recording.defaultSize, played);
            QPainter painter(&device);
            played.play(&painter);
            painter.end();
            picture.size_ = recording.defaultSize;
            break;
        }
    }
    return picture;
}

void Picture::paint(QPainter& painter, const QRectF& target) const {
    if (isNull()) {
        return;
    }
    // The shapes were drawn into the default size; the renderer's own mapping of the viewBox
    // onto that size is in their transforms, so scaling the size onto the target is the
    // renderer's mapping onto the target.
    painter.save();
    QTransform onto = painter.worldTransform();
    onto.translate(target.x(), target.y());
    onto.scale(target.width() / size_.width(), target.height() / size_.height());
    const qreal opacity = painter.opacity();
    for (const Shape& shape : shapes_) {
        painter.setWorldTransform(shape.transform * onto);
        painter.setRenderHints(~shape.hints, false);
        painter.setRenderHints(shape.hints, true);
        painter.setOpacity(opacity * shape.opacity);
        painter.setPen(shape.pen);
        painter.setBrush(shape.brush);
        painter.drawPath(shape.path);
    }
    painter.restore();
}

QImage Picture::image(const QSize& pixels) const {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(), QSizeF(pixels)));
    return image;
}
