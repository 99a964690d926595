// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Records the program's SVG pictures with the toolkit's SVG renderer into QPicture recordings
// and writes them as a C++ source of byte arrays, so that the program plays them back at any
// size without reading SVG and without the SVG module.
// Usage: zof_record_pictures OUTPUT.cpp PICTURE.svg [PICTURE.svg ...]
// A picture is named ":/icons/<file name>" in the output, as the program asks for it.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <cstdio>

#include "TableSource.h"

namespace {

// The recording of one picture drawn into its default size. Played back into any rectangle
// by scaling that size onto it, it makes what the renderer makes when it stretches the
// viewBox into that rectangle.
struct Recording {
    QByteArray bytes;
    QSize size;
};

bool record(const QString& svg, Recording& recording) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
        return false;
    }
    recording.size = renderer.defaultSize();
    QPicture picture;
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(recording.size)));
    painter.end();
    recording.bytes = QByteArray(picture.data(), picture.size());
    return !recording.bytes.isEmpty();
}

QByteArray byteArray(const QByteArray& bytes) {
    QByteArray text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        text += (i % 16 == 0 ? "\n    " : " ");
        text += QByteArray::number(quint8(bytes[i])) + ',';
    }
    return text;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp PICTURE.svg [PICTURE.svg ...]\n", argv[0]);
        return 2;
    }
    // No display is needed: the pictures are recorded, not shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QByteArray arrays;
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QString svg = QString::fromLocal8Bit(argv[i]);
        Recording recording;
        if (!record(svg, recording)) {
            std::fprintf(stderr, "%s: cannot read the SVG picture %s\n", argv[0], argv[i]);
            return 1;
        }
        const QByteArray array = "picture" + QByteArray::number(i - 2);
        arrays += "const unsigned char " + array + "[] = {" + byteArray(recording.bytes) + "\n};\n";
        table += "    {\":/icons/" + QFileInfo(svg).fileName().toUtf8() + "\", " + array +
                 ", sizeof " + array + ", {" + QByteArray::number(recording.size.width()) + ", " +
                 QByteArray::number(recording.size.height()) + "}},\n";
    }
    if (!writeTableSource(
            argv[0], argv[1],
            "Written by zof_record_pictures from resources/icons/*.svg at build time.",
            "widgets/PictureRecordings.h", arrays, "PictureRecording", table,
            "pictureRecordings")) {
        return 1;
    }
    return 0;
}
