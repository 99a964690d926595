// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures played back from their build-time recordings against the toolkit's SVG renderer
// on the SVG files themselves: every toolbar picture at the scales 1, 1.25, 1.5 and 2, greyed
// as well, the window icon at the sizes that the window system is given, and stretched or
// placed into any rectangle on devices of any resolution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>
#include <iterator>
#include <set>

#include "commands/Editor.h"
#include "support/FakePlatform.h"
#include "support/QtTestApp.h"
#include "widgets/MainWindow.h"
#include "widgets/PictureImages.h"
#include "widgets/Pictures.h"

namespace {

const auto* const qtApp = addQtTestApp();

// The SVG file of a picture's name: ":/icons/undo.svg" is resources/icons/undo.svg.
QByteArray svgBytes(const QString& resource) {
    QFile file(QStringLiteral(ZOF_ICONS_DIR "/") + resource.section(u'/', -1));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The SVG renderer's picture in an image of `size`, as the toolkit's SVG icons make it.
QImage svgImage(const QString& resource, const QSize& size) {
    QSvgRenderer renderer(svgBytes(resource));
    EXPECT_TRUE(renderer.isValid()) << resource.toStdString();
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

TEST(Pictures, EveryPictureIsRecordedAtItsSize) {
    for (const char* name : ToolbarPictureNames) {
        SCOPED_TRACE(name);
        const Picture picture = Picture::named(QStringLiteral(":/icons/%1.svg").arg(name));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.defaultSize(), QSize(24, 23));
    }
    EXPECT_EQ(Picture::named(QStringLiteral(":/icons/zofograf.svg")).defaultSize(), QSize(32, 32));
    // Every SVG file of the program has its recording: the toolbar's and the window icon.
    const QStringList files = QDir(QStringLiteral(ZOF_ICONS_DIR)).entryList({"*.svg"});
    EXPECT_EQ(files.size(), qsizetype(std::size(ToolbarPictureNames)) + 1);
    for (const QString& file : files) {
        EXPECT_FALSE(Picture::named(QStringLiteral(":/icons/") + file).isNull())
            << file.toStdString();
    }
    EXPECT_TRUE(Picture::named("not a picture").isNull());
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

// The images drawn at build time are the program's own drawing at those sizes, pixel for
// pixel: every toolbar picture at its size and the window icon at the sizes that the window
// system is given.
TEST(Pictures, TheBuildsImagesAreThePicturesDrawnAtTheirSizes) {
    std::set<std::pair<QString, QSize>,
             bool (*)(const std::pair<QString, QSize>&, const std::pair<QString, QSize>&)>
        drawn([](const auto& a, const auto& b) {
            return std::make_tuple(a.first, a.second.width(), a.second.height()) <
                   std::make_tuple(b.first, b.second.width(), b.second.height());
        });
    for (const PictureImage& image : pictureImages()) {
        const QString name = QLatin1String(image.name);
        SCOPED_TRACE(name.toStdString() + " at " + std::to_string(image.size.width()));
        const QImage built(reinterpret_cast<const uchar*>(image.pixels), image.size.width(),
                           image.size.height(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(built, Picture::named(name).image(image.size));
        drawn.insert({name, image.size});
    }
    EXPECT_EQ(drawn.size(), std::size(pictureImages()));
    for (const char* name : ToolbarPictureNames) {
        EXPECT_EQ(drawn.count({QStringLiteral(":/icons/%1.svg").arg(name), QSize(24, 23)}), 1u)
            << name;
    }
    for (const int side : {16, 32, 64, 128}) {
        EXPECT_EQ(drawn.count({QStringLiteral(":/icons/zofograf.svg"), QSize(side, side)}), 1u)
            << side;
    }
}

// A main window at scale 1 shows its toolbar, greyed buttons included, and hands the window
// system its icon without drawing a picture itself; other sizes are drawn.
TEST(Pictures, AWindowAtScaleOneDrawsNoPictureOfItsOwn) {
    const int before = picturesDrawnFromShapes();
    {
        FakePlatform platform;
        Editor editor(platform);
        MainWindow window(editor);
        window.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QImage shown = window.grab().toImage();
        EXPECT_FALSE(shown.isNull());
        ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.windowIcon().isNull(); }));
        // As Qt's X11 platform asks an icon of no fixed sizes.
        for (const int side : {16, 32, 64, 128}) {
            const QImage icon = window.windowIcon().pixmap(QSize(side, side)).toImage();
            ASSERT_EQ(icon.size(), QSize(side, side));
            EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      Picture::named(QStringLiteral(":/icons/zofograf.svg")).image(icon.size()));
        }
        EXPECT_EQ(picturesDrawnFromShapes(), before);
    }
    const QImage larger =
        pictureIcon(QStringLiteral(":/icons/undo.svg")).pixmap(QSize(30, 29)).toImage();
    EXPECT_EQ(larger.size(), QSize(30, 29));
    EXPECT_EQ(picturesDrawnFromShapes(), before + 1);
}

// The recording is played back in the painter's logical coordinates: a stretched or placed
// target, a device of another resolution or pixel ratio changes nothing against the renderer.
TEST(Pictures, PlayedBackAsTheRendererStretchesItIntoAnyRectangle) {
    struct Case {
        const char* what;
        QSize pixels;
        qreal ratio;
        int dotsPerInch;
        QRectF target;
    };
    const Case cases[] = {
        {"stretched wide", {48, 23}, 1, 96, {0, 0, 48, 23}},
        {"stretched tall", {24, 50}, 1, 96, {0, 0, 24, 50}},
        {"placed between pixels", {40, 40}, 1, 96, {5.5, 3.25, 24, 23}},
        {"at 192 dots an inch", {24, 23}, 1, 192, {0, 0, 24, 23}},
        {"at 72 dots an inch", {36, 34}, 1, 72, {0, 0, 36, 34}},
        {"at pixel ratio 2", {48, 46}, 2, 96, {0, 0, 24, 23}},
        {"at pixel ratio 1.5, placed", {60, 60}, 1.5, 96, {2, 3, 30, 29}},
    };
    QStringList names;
    for (const char* name : ToolbarPictureNames) {
        names << QStringLiteral(":/icons/%1.svg").arg(name);
    }
    names << QStringLiteral(":/icons/zofograf.svg");
    for (const QString& resource : names) {
        const Picture picture = Picture::named(resource);
        QSvgRenderer renderer(svgBytes(resource));
        for (const Case& c : cases) {
            SCOPED_TRACE(resource.toStdString() + " " + c.what);
            auto canvas = [&c] {
                QImage image(c.pixels, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(c.ratio);
                image.setDotsPerMeterX(qRound(c.dotsPerInch / 0.0254));
                image.setDotsPerMeterY(qRound(c.dotsPerInch / 0.0254));
                image.fill(Qt::transparent);
                return image;
            };
            QImage played = canvas();
            QImage rendered = canvas();
            {
                QPainter painter(&played);
                picture.paint(painter, c.target);
            }
            {
                QPainter painter(&rendered);
                renderer.render(&painter, c.target);
            }
            const Difference d = compare(played, rendered);
            EXPECT_LE(d.largest, 16);
            EXPECT_LE(d.mean, 0.5);
            // Something was drawn: an empty playback would match an empty rendering.
            EXPECT_NE(played, canvas());
        }
    }
}

}  // namespace
