// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <memory>

#include "widgets/PictureRecordings.h"

Picture Picture::named(const QString& name) {
    Picture picture;
    for (const PictureRecording& recording : pictureRecordings()) {
        if (name == QLatin1String(recording.name)) {
            picture.recording_.setData(reinterpret_cast<const char*>(recording.bytes),
                                       uint(recording.size));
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
    // The recording was drawn into its default size; the renderer's own mapping of the viewBox
    // onto that size is in it, so scaling the size onto the target is the renderer's mapping
    // onto the target.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size_.width(), target.height() / size_.height());
    // Playback scales by the device's resolution against the toolkit's default one (a
    // picture's own): undone here, since the recording is in logical coordinates already.
    if (const QPaintDevice* device = painter.device()) {
        painter.scale(qreal(recording_.logicalDpiX()) / device->logicalDpiX(),
                      qreal(recording_.logicalDpiY()) / device->logicalDpiY());
    }
    painter.drawPicture(0, 0, recording_);
    painter.restore();
}

namespace {

class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return picture_->defaultSize().scaled(size, Qt::KeepAspectRatio);
    }

    // As the toolkit's SVG icons do: drawn at the device's pixels, then placed.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        QSize pixels = rect.size();
        if (painter->device()) {
            pixels *= painter->device()->devicePixelRatio();
        }
        painter->drawPixmap(rect, pixmap(pixels, mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty()) {
            return {};
        }
        const quint64 key =
            (quint64(actual.width()) << 32) | (quint64(actual.height()) << 8) | quint64(mode);
        const auto cached = cache_.constFind(key);
        if (cached != cache_.cend()) {
            return *cached;
        }
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            picture_->paint(painter, QRectF(QPointF(), QSizeF(actual)));
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull()) {
                pixmap = generated;
            }
        }
        cache_.insert(key, pixmap);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PictureEngine(picture_); }
    QString key() const override { return QStringLiteral("zofograf-picture"); }

private:
    std::shared_ptr<const Picture> picture_;
    QHash<quint64, QPixmap> cache_;
};

}  // namespace

QIcon pictureIcon(const QString& resource) {
    // Each recording is loaded once; every icon of it shares it.
    static QHash<QString, std::shared_ptr<const Picture>> pictures;
    std::shared_ptr<const Picture>& picture = pictures[resource];
    if (!picture) {
        picture = std::make_shared<const Picture>(Picture::named(resource));
    }
    if (picture->isNull()) {
        return {};
    }
    return QIcon(new PictureEngine(picture));
}
