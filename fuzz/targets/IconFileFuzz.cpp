// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The single-icon file reader: the first line of the bytes, up to the first CR, read whole
// or in short reads; an empty file fails with 62, a first line longer than a line with 75.
// Whatever it reads as a code line, the loadable check and the icon agree on it.

#include <QBuffer>

#include "../FuzzSupport.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/Icon.h"
#include "core/IconFile.h"
#include "core/LineReader.h"
#include "support/ShortReads.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::Split input = fuzz::split(data, size);
    const QByteArray& bytes = input.text;
    const qsizetype cr = bytes.indexOf('\r');
    const qsizetype lineLength = cr < 0 ? bytes.size() : cr;
    std::optional<QString> line;
    try {
        line = firstLineOfIconFile(bytes);
        fuzz::check(!bytes.isEmpty(), "an empty file gave a line");
        fuzz::check(lineLength <= LineReader::MaxLineLength, "a line longer than the limit");
        fuzz::check(*line == decode1252(bytes.left(lineLength)), "not the first line");
    } catch (const LineTooLong&) {
        fuzz::check(lineLength > LineReader::MaxLineLength, "a short line refused as too long");
    } catch (const Failure& failure) {
        fuzz::check(failure.number == Failure::InputPastEnd && bytes.isEmpty(),
                    "an icon file failed unexpectedly");
    }
    // The same line through short reads.
    ShortReads pieces(bytes, input.steering);
    LineReader reader(pieces);
    QByteArray first;
    try {
        const bool any = reader.next(first);
        fuzz::check(any == line.has_value(), "short reads change whether there is a line");
        fuzz::check(!any || decode1252(first) == *line, "short reads change the line");
    } catch (const LineTooLong&) {
        fuzz::check(!line.has_value(), "short reads refuse a line read whole");
    }
    if (line) {
        Icon icon;
        const bool loadable = isLoadableCodeLine(*line);
        try {
            icon.IconEinfuegen(*line);
            fuzz::check(loadable, "a line loaded that was called unloadable");
        } catch (const Failure& failure) {
            fuzz::check(failure.number == Failure::TypeMismatch && !loadable,
                        "loading failed unexpectedly");
        }
        // Saved again, the file holds the line and CR LF.
        try {
            fuzz::check(iconFileBytes(*line) == bytes.left(lineLength) + "\r\n",
                        "the saved icon file differs from the line");
        } catch (const Failure&) {
            fuzz::check(false, "a line read from a file cannot be written");
        }
    }
    return 0;
}
