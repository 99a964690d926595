#include "lang/LanguageFile.h"

#include <cmath>

#include "lang/Texts.h"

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

}  // namespace

QString languageFilePath(const QString& programDirectory) {
    return programDirectory + QStringLiteral("/lang.sel");
}

QByteArray languageFileBytes(int sprache) {
    return numberWithSignPlace(sprache).toLatin1() + "\r\n";
}

QByteArray firstLine(const QByteArray& content) {
    const qsizetype cr = content.indexOf('\r');
    return cr < 0 ? content : content.left(cr);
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
    if (!ok && !std::isinf(value)) {
        return 0;
    }
    // Half to even, as the integer conversion of the file's reader does it.
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < -32768.0 || rounded > 32767.0) {
        return std::nullopt;
    }
    return static_cast<int>(rounded);
}
