// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn from their shapes against the toolkit's SVG renderer: every toolbar
// picture at the scales 1, 1.25, 1.5 and 2, greyed as well, and the window icon at the sizes
// that the window system is given. Most come out the same to the bit; the rest differ in a few
// edge pixels by a few steps (the curves of arcs and rounded corners).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <cmath>

#include "support/QtTestApp.h"
#include "widgets/Pictures.h"
#include "widgets/Resources.h"

namespace {

const auto* const qtApp = addQtTestApp();

QByteArray resourceBytes(const QString& resource) {
    loadResources();
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SVG renderer's picture in an image of `size`, as the toolkit's SVG icons make it.
QImage svgImage(const QString& resource, const QSize& size) {
    QSvgRenderer renderer(resourceBytes(resource));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

struct Difference {
    int largest = 0;  // the largest difference of one channel (alpha included), 0 to 255
    double mean = 0;  // the mean difference over all channels
};

Difference compare(const QImage& a, const QImage& b) {
    Difference d;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            for (const int delta : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                    qAlpha(p) - qAlpha(q)}) {
                d.largest = std::max(d.largest, std::abs(delta));
                sum += std::abs(delta);
            }
        }
    }
    d.mean = sum / (4.0 * x.width() * x.height());
    return d;
}

TEST(Pictures, ReadEveryShapeOfEveryPicture) {
    for (const char* name : ToolbarPictureNames) {
        SCOPED_TRACE(name);
        const Picture picture =
            Picture::fromSvg(resourceBytes(QStringLiteral(":/icons/%1.svg").arg(name)));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.defaultSize(), QSize(24, 23));
    }
    EXPECT_EQ(Picture::fromSvg(resourceBytes(QStringLiteral(":/icons/zofograf.svg"))).defaultSize(),
              QSize(32, 32));
    EXPECT_TRUE(Picture::fromSvg("not a picture").isNull());
    EXPECT_TRUE(pictureIcon(QStringLiteral(":/icons/missing.svg")).isNull());
}

// Drawn where the toolbar button draws it: the icon's pixmap at the device's pixels for a
// 24 x 23 place.
TEST(Pictures, ToolbarPicturesMatchTheSvgRendererAtEveryScale) {
    for (const char* name : ToolbarPictureNames) {
        const QString resource = QStringLiteral(":/icons/%1.svg").arg(name);
        const QIcon icon = pictureIcon(resource);
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(std::string(name) + " at " + std::to_string(scale));
            const QSize pixels = QSize(24, 23) * scale;
            const QImage drawn = icon.pixmap(pixels).toImage();
            ASSERT_EQ(drawn.size(), pixels);
            const Difference d = compare(drawn, svgImage(resource, pixels));
            EXPECT_LE(d.largest, 16);
            EXPECT_LE(d.mean, 0.5);

            // On a button: the same through QIcon::paint into a device of that ratio.
            QImage button(QSize(31, 31) * scale, QImage::Format_ARGB32_Premultiplied);
            button.setDevicePixelRatio(scale);
            button.fill(Qt::transparent);
            QPainter painter(&button);
            icon.paint(&painter, QRect(3, 4, 24, 23), Qt::AlignCenter);
            painter.end();
            EXPECT_FALSE(button.copy(QRect(QPoint(3, 4) * scale, pixels)).isNull());
            const Difference placed =
                compare(button.copy(QRect(QPoint(qRound(3 * scale), qRound(4 * scale)), pixels)),
                        svgImage(resource, pixels));
            EXPECT_LE(placed.mean, 1.5);
        }
    }
}

TEST(Pictures, DisabledPicturesAreGreyedAsTheStyleGreysThem) {
    QStyleOption option;
    option.palette = QGuiApplication::palette();
    for (const char* name : ToolbarPictureNames) {
        SCOPED_TRACE(name);
        const QString resource = QStringLiteral(":/icons/%1.svg").arg(name);
        const QImage drawn = pictureIcon(resource).pixmap(QSize(24, 23), QIcon::Disabled).toImage();
        const QImage greyed =
            QApplication::style()
                ->generatedIconPixmap(
                    QIcon::Disabled, QPixmap::fromImage(svgImage(resource, QSize(24, 23))), &option)
                .toImage();
        const Difference d = compare(drawn, greyed);
        EXPECT_LE(d.largest, 16);
        EXPECT_LE(d.mean, 0.5);
    }
}

TEST(Pictures, WindowIconMatchesTheSvgRendererAtTheWindowSystemsSizes) {
    const QString resource = QStringLiteral(":/icons/zofograf.svg");
    const QIcon icon = pictureIcon(resource);
    for (const int size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        const Difference d = compare(icon.pixmap(QSize(size, size)).toImage(),
                                     svgImage(resource, QSize(size, size)));
        EXPECT_LE(d.largest, 16);
        EXPECT_LE(d.mean, 0.5);
    }
}

}  // namespace
