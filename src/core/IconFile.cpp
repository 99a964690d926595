// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IconFile.h"

#include <QFile>

#include "core/Causes.h"
#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/FileRead.h"
#include "core/Icon.h"
#include "core/LineReader.h"
#include "core/SafeNames.h"
#include "core/TextFile.h"
#include "core/Texts.h"

QByteArray iconFileBytes(const QString& codeLabel) {
    return encode1252(codeLabel) + QByteArrayLiteral("\r\n");
}

QString firstLineOfIconFile(const QByteArray& bytes) {
    const std::optional<QByteArray> line = LineReader::firstLineOf(bytes);
    if (!line) {
        throw Failure::of(Failure::InputPastEnd);
    }
    return decode1252(*line);
}

QString readIconFileLine(const QString& path) {
    // QFile closes the file when it goes out of scope, also when a failure leaves here.
    FileForReading file(path);
    return readIconFileLine(file);
}

QString readIconFileLine(QFile& file) {
    return readIconFileLine(file, file.fileName());
}

QString readIconFileLine(QIODevice& device, const QString& path) {
    // Reads on only until the first line end has arrived: a big file that is not an icon
    // file costs no more than its first line.
    LineReader reader(device);
    QByteArray line;
    try {
        if (!reader.next(line)) {
            throw Failure::of(Failure::InputPastEnd);
        }
    } catch (const LineTooLong&) {
        // Read no further than the limit: the file cannot be read as an icon file.
        throw fileFailure(path, lineTooLong(LineReader::MaxLineLength));
    }
    return decode1252(line);
}

QString iconNameFromFileTitle(const QString& fileTitle) {
    if (fileTitle.size() < 4) {
        throw Failure::of(Failure::InvalidArgument);
    }
    return NameLimit::cut(fileTitle.left(fileTitle.size() - 4));
}

QString proposedIconFileName(const QString& programDirectory, const QString& name) {
    return programDirectory + QLatin1Char('\\') +
           (name.isEmpty() ? texts::defaultIconFileName : plainFileName(name));
}
