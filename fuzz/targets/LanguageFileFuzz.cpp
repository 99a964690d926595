// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The language file reader: the first line of the content and the number at its start. The
// number is the one a C library reads from the same text, rounded half to even, within
// -32768..32767 or nothing; the file the editor writes for a number reads back as it.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "../FuzzSupport.h"
#include "core/LanguageFile.h"
#include "core/LineReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray line = firstLine(content);
    const qsizetype cr = content.indexOf('\r');
    const qsizetype length = cr < 0 ? content.size() : cr;
    fuzz::check(line.size() <= LineReader::MaxLineLength, "a first line longer than a line");
    fuzz::check(line == (length > LineReader::MaxLineLength ? QByteArray() : content.left(length)),
                "not the first line");
    const std::optional<int> number = languageNumberOf(line);
    if (number) {
        fuzz::check(*number >= -32768 && *number <= 32767, "a number outside 16 bits");
    }
    // Compared with strtod on the same text where it holds no NUL and no D exponent.
    if (!line.contains('\0') && !line.contains('D') && !line.contains('d') && !line.contains('x') &&
        !line.contains('X') && !line.contains('n') && !line.contains('N') && !line.contains('i') &&
        !line.contains('I') && !line.contains('p') && !line.contains('P')) {
        const std::string text(line.constData(), static_cast<std::size_t>(line.size()));
        qsizetype start = 0;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) {
            ++start;
        }
        // strtod skips other white space too (CR is never in a line, LF and others may be).
        const bool plainStart =
            start == line.size() || !std::isspace(static_cast<unsigned char>(line[start]));
        if (plainStart) {
            char* end = nullptr;
            const double value = std::strtod(text.c_str() + start, &end);
            if (end == text.c_str() + start) {
                fuzz::check(number == 0, "a line without a number is not 0");
            } else if (std::isfinite(value)) {
                const double rounded = std::nearbyint(value);
                if (rounded >= -32768.0 && rounded <= 32767.0) {
                    fuzz::check(number == static_cast<int>(rounded), "not the C library's number");
                } else {
                    fuzz::check(!number.has_value(), "a number outside 16 bits read");
                }
            }
        }
    }
    if (number) {
        fuzz::check(languageNumberOf(firstLine(languageFileBytes(*number))) == number,
                    "the language file does not read back");
    }
    return 0;
}
