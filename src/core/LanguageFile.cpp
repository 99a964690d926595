// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/LanguageFile.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

#include "core/Failure.h"
#include "core/FileRead.h"
#include "core/LineReader.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The longest prefix of `text` from `pos` that reads as a decimal number, normalised for
// the C library's reader (exponent letter E). Empty when no digit stands in the mantissa.
QByteArray numberPrefix(const QByteArray& text, qsizetype pos) {
    QByteArray number;
    const qsizetype size = text.size();
    if (pos < size && (text[pos] == '+' || text[pos] == '-')) {
        number += text[pos++];
    }
    bool anyDigit = false;
    while (pos < size && isDigit(text[pos])) {
        number += text[pos++];
        anyDigit = true;
    }
    if (pos < size && text[pos] == '.') {
        number += text[pos++];
        while (pos < size && isDigit(text[pos])) {
            number += text[pos++];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return {};
    }
    // An exponent counts only with at least one digit: "2E" reads as 2.
    if (pos < size &&
        (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
        qsizetype p = pos + 1;
        QByteArray exponent("e");
        if (p < size && (text[p] == '+' || text[p] == '-')) {
            exponent += text[p++];
        }
        if (p < size && isDigit(text[p])) {
            while (p < size && isDigit(text[p])) {
                exponent += text[p++];
            }
            number += exponent;
        }
    }
    return number;
}

// Whether a number that a double cannot hold lies beyond 1 in size (rather than below it),
// judged from the position of its first significant digit and its exponent.
bool isBeyondOne(const QByteArray& number) {
    qsizetype pos = 0;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
        ++pos;
    }
    long long magnitude = 0;  // the power of ten just above the first significant digit
    bool significant = false;
    for (; pos < number.size() && isDigit(number[pos]); ++pos) {
        if (significant || number[pos] != '0') {
            significant = true;
            ++magnitude;
        }
    }
    if (!significant && pos < number.size() && number[pos] == '.') {
        for (++pos; pos < number.size() && number[pos] == '0'; ++pos) {
            --magnitude;
        }
    }
    const qsizetype e = number.indexOf('e');
    if (e >= 0) {
        const bool negative = e + 1 < number.size() && number[e + 1] == '-';
        long long exponent = 0;
        for (qsizetype p = e + 1; p < number.size(); ++p) {
            if (isDigit(number[p]) && exponent < 1000000000LL) {
                exponent = exponent * 10 + (number[p] - '0');
            }
        }
        magnitude += negative ? -exponent : exponent;
    }
    return magnitude > 0;
}

}  // namespace

QString languageFilePath(const QString& programDirectory) {
    return programDirectory + QStringLiteral("/lang.sel");
}

QByteArray languageFileBytes(int sprache) {
    return numberWithSignPlace(sprache).toLatin1() + "\r\n";
}

void writeLanguageFile(const QString& path, int sprache) {
    // Never opened in place when it is a pipe (which would wait for a reader for ever), a
    // device or a folder: such a language file cannot be written. The user does not choose
    // where the file lies, so its failures name the whole path.
    if (const std::optional<Cause> other = otherThanFileAt(path)) {
        throw fileFailure(path, *other, true);
    }
    QSaveFile file(path);
    // A program folder that users may not change can still hold a language file that they
    // may write.
    file.setDirectWriteFallback(true);
    if (const std::optional<int> systemError = writeAndCommit(file, languageFileBytes(sprache))) {
        throw writeFailure(path, *systemError, true);
    }
}

QByteArray readLanguageFileStart(const QString& path) {
    FileForReading file(path);
    try {
        return readAtMost(file, 64 * 1024);
    } catch (const Failure&) {
        return {};  // empty when the read fails
    }
}

QByteArray firstLine(const QByteArray& content) {
    try {
        return LineReader::firstLineOf(content).value_or(QByteArray());
    } catch (const LineTooLong&) {
        return {};  // a line that cannot be read
    }
}

std::optional<int> languageNumberOf(const QByteArray& line) {
    qsizetype pos = 0;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
        ++pos;
    }
    const QByteArray number = numberPrefix(line, pos);
    if (number.isEmpty()) {
        return 0;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok) {
        // Too large or too small for a double: a tiny number reads 0, a huge one is out of
        // range.
        return isBeyondOne(number) ? std::nullopt : std::optional<int>(0);
    }
    // Half to even, as the integer conversion of the file's reader does it.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < -32768.0 || rounded > 32767.0) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}
