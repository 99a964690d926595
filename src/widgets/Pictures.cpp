// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Pictures.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <memory>
#include <optional>

#include "widgets/PictureImages.h"
#include "widgets/PictureRecordings.h"

namespace {

int drawnFromShapes = 0;

// What every icon of one picture shares: its size, the images the build drew of it, and its
// shapes, read only when a size that the build did not draw is asked for.
class PictureSource {
public:
    explicit PictureSource(const PictureRecording& recording) : recording_(recording) {}

    QSize defaultSize() const { return recording_.defaultSize; }

    // The picture in an image of `pixels`; `built` tells whether the build drew it.
    QImage image(const QSize& pixels, bool& built) {
        for (const PictureImage& drawn : pictureImages()) {
            if (drawn.size == pixels && qstrcmp(drawn.name, recording_.name) == 0) {
                built = true;
                return QImage(reinterpret_cast<const uchar*>(drawn.pixels), pixels.width(),
                              pixels.height(), pixels.width() * 4,
                              QImage::Format_ARGB32_Premultiplied);
            }
        }
        built = false;
        if (!shapes_) {
            shapes_ = Picture::named(QLatin1String(recording_.name));
        }
        ++drawnFromShapes;
        return shapes_->image(pixels);
    }

private:
    const PictureRecording& recording_;
    std::optional<Picture> shapes_;
};

class PictureEngine : public PixmapIconEngine {
public:
    explicit PictureEngine(std::shared_ptr<PictureSource> source) : source_(std::move(source)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        return source_->defaultSize().scaled(size, Qt::KeepAspectRatio);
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
        bool built = false;
        QPixmap pixmap = QPixmap::fromImage(source_->image(actual, built));
        if (mode != QIcon::Normal) {
            pixmap = inMode(pixmap, mode);
        } else if (built) {
            // The build's image is at hand whenever it is asked for again: nothing to keep.
            return pixmap;
        }
        cache_.insert(key, pixmap);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PictureEngine(source_); }
    QString key() const override { return QStringLiteral("zofograf-picture"); }

private:
    std::shared_ptr<PictureSource> source_;
    QHash<quint64, QPixmap> cache_;
};

}  // namespace

void PixmapIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                             QIcon::State state) {
    QSize pixels = rect.size();
    if (painter->device()) {
        pixels *= painter->device()->devicePixelRatio();
    }
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
}

QPixmap inMode(const QPixmap& normal, QIcon::Mode mode) {
    if (mode == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return normal;
    }
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, normal, &option);
    return generated.isNull() ? normal : generated;
}

QIcon pictureIcon(const QString& resource) {
    // One source a picture; every icon of it shares it.
    static QHash<QString, std::shared_ptr<PictureSource>> sources;
    std::shared_ptr<PictureSource>& source = sources[resource];
    if (!source) {
        for (const PictureRecording& recording : pictureRecordings()) {
            if (resource == QLatin1String(recording.name)) {
                source = std::make_shared<PictureSource>(recording);
                break;
            }
        }
    }
    if (!source) {
        return {};
    }
    return QIcon(new PictureEngine(source));
}

int picturesDrawnFromShapes() {
    return drawnFromShapes;
}
