// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's recorded pictures at the sizes a window at scale 1 shows them, with the
// program's own drawing (Picture::image), and writes the pixels as a C++ source of arrays. The
// program shows these images as they are and draws only the other sizes itself: starting
// draws no picture, and reads none of the recordings into shapes.
// Usage: zof_render_pictures OUTPUT.cpp
#include <QGuiApplication>
#include <cstdio>

#include "TableSource.h"

#include "widgets/Picture.h"
#include "widgets/PictureRecordings.h"

namespace {

// The sizes in pixels that a window at scale 1 asks a picture for: the toolbar shows its
// pictures at their own size; the window icon goes to the window manager at the sizes
// that Qt's X11 platform gives it for an icon of no fixed sizes.
QList<QSize> sizesShown(const PictureRecording& recording) {
    if (QLatin1String(recording.name) == QLatin1String(":/icons/zofograf.svg")) {
        return {{16, 16}, {32, 32}, {64, 64}, {128, 128}};
    }
    return {recording.defaultSize};
}

QByteArray words(const QImage& image) {
    QByteArray text;
    int n = 0;
    for (int row = 0; row < image.height(); ++row) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(row));
        for (int column = 0; column < image.width(); ++column, ++n) {
            text += (n % 12 == 0 ? "\n    " : " ");
            // Most pixels are transparent: a short 0 keeps the source small.
            text +=
                line[column] == 0 ? QByteArray("0") : "0x" + QByteArray::number(line[column], 16);
            text += ',';
        }
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    // No display is needed: the pictures are drawn into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QByteArray arrays;
    QByteArray table;
    int count = 0;
    for (const PictureRecording& recording : pictureRecordings()) {
        const Picture picture = Picture::named(QLatin1String(recording.name));
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: cannot play the recording of %s\n", argv[0], recording.name);
            return 1;
        }
        for (const QSize& size : sizesShown(recording)) {
            const QByteArray array = "image" + QByteArray::number(count++);
            arrays += "const quint32 " + array + "[] = {" + words(picture.image(size)) + "\n};\n";
            table += "    {\"" + QByteArray(recording.name) + "\", {" +
                     QByteArray::number(size.width()) + ", " + QByteArray::number(size.height()) +
                     "}, " + array + "},\n";
        }
    }
    if (!writeTableSource(
            argv[0], argv[1],
            "Written by zof_render_pictures from the recorded pictures at build time.",
            "widgets/PictureImages.h", arrays, "PictureImage", table, "pictureImages")) {
        return 1;
    }
    return 0;
}
