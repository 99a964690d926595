// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time to read a DATEBK3 icon list file of 1, 60 and 299 entries, and to build and paint the
// browser window for it on the offscreen platform (the main window's figures are in
// WindowBench.cpp).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <cstdlib>

#include "BenchList.h"
#include "core/IconList.h"
#include "core/Thumbnails.h"
#include "widgets/BrowserWindow.h"
#include "widgets/ThumbnailGrid.h"

namespace {

std::vector<Thumbnail> readList(const QByteArray& bytes, IconList& list) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::vector<Thumbnail> thumbnails;
    if (!readListFile(list, buffer, thumbnails)) {
        std::abort();
    }
    return thumbnails;
}

// The browser window for the thumbnails, with its grid painted once.
void buildAndPaint(std::vector<Thumbnail> thumbnails, QImage& image) {
    BrowserContent content;
    content.thumbnails = std::move(thumbnails);
    BrowserWindow window(nullptr, content);
    window.grid()->render(&image);
}

void ReadList(benchmark::State& state) {
    const QByteArray bytes = listFile(static_cast<int>(state.range(0)));
    IconList list;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readList(bytes, list));
    }
    state.SetComplexityN(state.range(0));
}

void BuildAndPaintBrowser(benchmark::State& state) {
    IconList list;
    const std::vector<Thumbnail> thumbnails =
        readList(listFile(static_cast<int>(state.range(0))), list);
    QImage image(BrowserWindow::WidthTwips / 15, BrowserWindow::HeightTwips / 15,
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        buildAndPaint(thumbnails, image);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

// What the open command does before the window shows: read, build, paint.
void ReadBuildAndPaint(benchmark::State& state) {
    const QByteArray bytes = listFile(static_cast<int>(state.range(0)));
    IconList list;
    QImage image(BrowserWindow::WidthTwips / 15, BrowserWindow::HeightTwips / 15,
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        buildAndPaint(readList(bytes, list), image);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(ReadList)->Arg(1)->Arg(60)->Arg(299)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BuildAndPaintBrowser)
    ->Arg(1)
    ->Arg(60)
    ->Arg(299)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();
BENCHMARK(ReadBuildAndPaint)
    ->Arg(1)
    ->Arg(60)
    ->Arg(299)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

int main(int argc, char** argv) {
    // The offscreen platform says at every window that it keeps no size hints.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains(QLatin1String("propagateSizeHints"))) {
                previous(type, context, message);
            }
        });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
