// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Offscreen figures of the main window: building and showing it (to its first frame), a pixel
// click's refresh and repaint, and loading and drawing the toolbar's pictures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "commands/Editor.h"
#include "core/ControlNames.h"
#include "widgets/MainWindow.h"
#include "widgets/Pictures.h"
#include "widgets/PixelGrid.h"
#include "widgets/QtPlatform.h"

namespace {

// The main window built, shown and painted once, as the start-up does without its language
// file and questions.
void BuildAndShowMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        QtPlatform platform;
        Editor editor(platform);
        MainWindow window(editor);
        window.attachPlatform(platform);
        window.show();
        QCoreApplication::processEvents();  // the first frame
        benchmark::ClobberMemory();
    }
}

// One click on a pixel: the command, the refresh of the window (pixel, row code, code line,
// preview) and the repaint that follows.
void PixelClickRefresh(benchmark::State& state) {
    QtPlatform platform;
    Editor editor(platform);
    MainWindow window(editor);
    window.attachPlatform(platform);
    window.show();
    QCoreApplication::processEvents();
    auto* grid = window.findChild<PixelGrid*>(controlName(Control::pixelGrid));
    if (!grid) {
        state.SkipWithError("no pixel grid");
        return;
    }
    for (auto _ : state) {
        grid->click({2, 4});
        QCoreApplication::processEvents();
    }
}

// The nine toolbar pictures at the button size, from new icons each time (the start-up's
// share): at scale 1 the images that the build drew.
void DrawToolbarPictures(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* name : ToolbarPictureNames) {
            const QIcon icon = pictureIcon(QStringLiteral(":/icons/%1.svg").arg(name));
            benchmark::DoNotOptimize(icon.pixmap(QSize(24, 23)));
        }
    }
}

// The nine toolbar pictures loaded from their recordings and drawn once at the button size, as
// an icon does the first time it is asked for a size that the build did not draw.
void LoadAndDrawToolbarPictures(benchmark::State& state) {
    QImage image(QSize(24, 23), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (const char* name : ToolbarPictureNames) {
            const Picture picture = Picture::named(QStringLiteral(":/icons/%1.svg").arg(name));
            image.fill(Qt::transparent);
            QPainter painter(&image);
            picture.paint(painter, QRectF(0, 0, 24, 23));
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace

BENCHMARK(BuildAndShowMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(PixelClickRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawToolbarPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(LoadAndDrawToolbarPictures)->Unit(benchmark::kMicrosecond);
