// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Time to write a 299-entry list as a PNG sheet at scale 16 and to read it back into icons,
// as `zofograf convert` and the browser's export and append do; beside it a sheet of
// another program cut by the options (no layout text), and the C header and BDF font.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include "BenchList.h"
#include "commands/PictureFormats.h"
#include "images/ImageLibrary.h"

namespace {

std::vector<PictureEntry> fullList() {
    IconList list;
    QBuffer file;
    file.setData(listFile(IconList::MaxEntries));
    file.open(QIODevice::ReadOnly);
    list.readFile(file);
    return pictureEntriesOfList(list);
}

PictureWriteOptions atScale16() {
    PictureWriteOptions options;
    options.layout.scale = EditorPictureScale;
    return options;
}

void WriteSheetPng(benchmark::State& state) {
    const ImageLibrary library;
    const auto entries = fullList();
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = library.writePicture(entries, library.named("png"), "sheet", atScale16()).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["png_kB"] = double(bytes) / 1024;
}

void ReadSheetPng(benchmark::State& state) {
    const ImageLibrary library;
    const QByteArray png =
        library.writePicture(fullList(), library.named("png"), "sheet", atScale16());
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.readPicture(png, nullptr, "sheet", {}));
    }
}

// A sheet without the layout text: every cell scaled down by area from 128 x 128 pixels.
void ReadForeignSheet(benchmark::State& state) {
    const ImageLibrary library;
    const QByteArray png =
        library.writePicture(fullList(), library.named("png"), "sheet", atScale16());
    QImage image = QImage::fromData(png);
    image.setText(QStringLiteral("Zofograf"), QString());
    QByteArray foreign;
    QBuffer buffer(&foreign);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    PictureReadOptions options;
    options.scale = EditorPictureScale;
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.readPicture(foreign, nullptr, "sheet", options));
    }
}

// One showing of the picture options' preview at its worst: the largest picture read, a
// 4096 x 4096 grey PNG, decoded and cut into its 256 cells of 256 x 256 at each change.
void PreviewLargestPicture(benchmark::State& state) {
    const ImageLibrary library;
    QImage image(MaxPictureSide, MaxPictureSide, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            line[x] = uchar((x ^ y) & 0xff);
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    PictureReadOptions options;
    options.cellWidth = options.cellHeight = 256;
    for (auto _ : state) {
        options.threshold = options.threshold % 255 + 1;
        benchmark::DoNotOptimize(library.readPicture(png, nullptr, "big", options));
    }
    state.counters["png_kB"] = double(png.size()) / 1024;
}

void WriteHeaderAndFont(benchmark::State& state) {
    const ImageLibrary library;
    const auto entries = fullList();
    for (auto _ : state) {
        benchmark::DoNotOptimize(library.writePicture(entries, library.named("h"), "s", {}));
        benchmark::DoNotOptimize(library.writePicture(entries, library.named("bdf"), "s", {}));
    }
}

}  // namespace

BENCHMARK(WriteSheetPng)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadSheetPng)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadForeignSheet)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewLargestPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteHeaderAndFont)->Unit(benchmark::kMicrosecond);
