// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "images/SourceFormats.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/Failure.h"
#include "core/Icon.h"
#include "core/SafeNames.h"
#include "core/Texts.h"
#include "images/IconSheet.h"

namespace {

QByteArray hexByte(std::uint8_t byte) {
    return QByteArrayLiteral("0x") + QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
}

Failure brokenHeader() {
    return Failure::of(Failure::BadFileFormat, texts::pictureBrokenHeader);
}

// A glyph name as BDF holds it: printable ASCII without blanks.
QByteArray glyphName(const QString& name, int encoding) {
    QByteArray safe;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        safe += (u > 0x20 && u < 0x7F) ? char(u) : '_';
    }
    if (safe.isEmpty()) {
        safe = "char" + QByteArray::number(encoding);
    }
    return safe;
}

// A string property's value as BDF writes it: in double quotes, a '"' in it doubled.
QByteArray bdfString(QByteArray text) {
    return '"' + text.replace('"', QByteArrayLiteral("\"\"")) + '"';
}

// A field of the font's X name: the X names keep "-" (their separator), "?" and "*" (their
// wildcards), "," and '"' out of every field.
QByteArray xlfdField(QByteArray text) {
    for (const char c : {'-', '?', '*', ',', '"'}) {
        text.replace(c, '_');
    }
    return text;
}

}  // namespace

QString commentName(QByteArray text) {
    // The one blank on either side that the writer puts there, and a line's CR.
    if (text.endsWith('\r')) {
        text.chop(1);
    }
    if (text.startsWith(' ')) {
        text.remove(0, 1);
    }
    if (text.endsWith(' ')) {
        text.chop(1);
    }
    QByteArray bytes;
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 3 < text.size() && text[k + 1] == 'x') {
            bool ok = false;
            const int value = text.mid(k + 2, 2).toInt(&ok, 16);
            if (ok) {
                bytes += char(value);
                k += 3;
                continue;
            }
        }
        bytes += text[k];
    }
    return QString::fromUtf8(bytes);
}

QString cIdentifier(const QString& baseName) {
    static const QStringList keywords = {
        "auto",    "break",  "case",     "char",   "const",    "continue", "default",
        "do",      "double", "else",     "enum",   "extern",   "float",    "for",
        "goto",    "if",     "inline",   "int",    "long",     "register", "restrict",
        "return",  "short",  "signed",   "sizeof", "static",   "struct",   "switch",
        "typedef", "union",  "unsigned", "void",   "volatile", "while",    "bool"};
    QString id;
    for (const QChar c : baseName) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        id += ok ? c : QLatin1Char('_');
    }
    if (id.isEmpty()) {
        return QStringLiteral("icons");
    }
    if (id[0].isDigit() || keywords.contains(id)) {
        id.prepend(QLatin1Char('_'));
    }
    return id;
}

QByteArray commentSafe(const QString& name) {
    QByteArray safe;
    const QByteArray utf8 = name.toUtf8();
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7F || c == '\\') {
            safe += escapedByte(u).toLatin1();
        } else if ((c == '/' && safe.endsWith('*')) || (c == '*' && safe.endsWith('/'))) {
            // No "*/" ends the comment early, no "/*" opens another.
            safe += escapedByte(u).toLatin1();
        } else {
            safe += c;
        }
    }
    return safe;
}

QByteArray xbmBytes(const std::vector<PictureEntry>& entries, const SheetLayout& layout,
                    const QString& identifier) {
    const QImage sheet = sheetImage(entries, layout);
    const QByteArray id = identifier.toLatin1();
    QByteArray out;
    out += "#define " + id + "_width " + QByteArray::number(sheet.width()) + "\n";
    out += "#define " + id + "_height " + QByteArray::number(sheet.height()) + "\n";
    out += "static unsigned char " + id + "_bits[] = {\n";
    const int bytesPerLine = (sheet.width() + 7) / 8;
    const qsizetype total = qsizetype(bytesPerLine) * sheet.height();
    qsizetype written = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        const uchar* line = sheet.constScanLine(y);
        for (int b = 0; b < bytesPerLine; ++b) {
            // In an X bitmap the first pixel of a byte is its least significant bit.
            std::uint8_t byte = 0;
            for (int bit = 0; bit < 8 && b * 8 + bit < sheet.width(); ++bit) {
                // The sheet holds the first pixel of a byte in its most significant bit.
                if ((line[b] >> (7 - bit)) & 1) {
                    byte |= std::uint8_t(1 << bit);
                }
            }
            out += (written % 12 == 0) ? "   " : "";
            out += " " + QByteArray("0x") + QByteArray::number(byte, 16).rightJustified(2, '0');
            ++written;
            out += written == total ? "" : ",";
            out += (written % 12 == 0 || written == total) ? "\n" : "";
        }
    }
    out += "};\n";
    return out;
}

QByteArray cHeaderBytes(const std::vector<PictureEntry>& entries, const QString& identifier,
                        bool uint64) {
    const QByteArray id = identifier.toLatin1();
    const QByteArray count = QByteArray::number(qsizetype(entries.size()));
    QByteArray out;
    out += "/* " + count + " icons of 8 x 8 pixels";
    out += uint64 ? ", the top row the most significant byte */\n"
                  : ", rows top to bottom, bit 7 the leftmost pixel */\n";
    out += "#pragma once\n#include <stdint.h>\n\n";
    out += "#define " + id.toUpper() + "_COUNT " + count + "\n\n";
    // Static: every source file that includes the header has its own copy, and a program of
    // several such files links.
    out += uint64 ? "static const uint64_t " + id + "[" + count + "] = {\n"
                  : "static const uint8_t " + id + "[" + count + "][8] = {\n";
    for (const PictureEntry& entry : entries) {
        out += "    ";
        if (uint64) {
            out += "0x";
            for (const std::uint8_t byte : entry.rows) {
                out += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper();
            }
            out += "ULL,";
        } else {
            out += "{";
            for (int row = 0; row < Icon::Size; ++row) {
                out += hexByte(entry.rows[row]) + (row + 1 < Icon::Size ? ", " : "");
            }
            out += "},";
        }
        out += " /* " + commentSafe(entry.name) + " */";
        // A second comment keeps what the values cannot: the prefix and the code line as the
        // list wrote it.
        if (entry.prefix != QLatin1String("#a") || entry.code) {
            out += " /* " +
                   commentSafe(entry.prefix + (entry.code ? "=" + *entry.code : QString())) + " */";
        }
        out += "\n";
    }
    out += "};\n";
    return out;
}

std::vector<PictureEntry> readCHeader(const QByteArray& bytes, const QString& baseName) {
    // Tokens in order: hex constants and the text of comments.
    static const QRegularExpression token(
        QStringLiteral(
            R"(/\*(.*?)\*/|//([^\n]*)|\b0[xX]([0-9A-Fa-f]+)[uUlL]*|"(?:[^"\\\n]|\\.)*"|\b(uint64_t)\b)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromLatin1(bytes);
    struct Token {
        bool comment;
        QByteArray text;
    };
    std::vector<Token> tokens;
    // 64-bit constants by the type of an array outside every comment and string, or by a
    // constant of more than two digits.
    bool wide = false;
    auto it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(4) > 0) {
            wide = true;
        } else if (m.capturedLength(3) > 0) {
            tokens.push_back({false, m.captured(3).toLatin1()});
            wide = wide || m.capturedLength(3) > 2;
        } else if (m.capturedStart(1) >= 0 || m.capturedStart(2) >= 0) {
            const QString body = m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2);
            tokens.push_back({true, body.toLatin1()});
        }
    }
    std::vector<PictureEntry> entries;
    IconRows rows{};
    int filled = 0;
    int comments = 2;  // the comments after the last entry: its name, then what it keeps
    for (const Token& t : tokens) {
        if (t.comment) {
            if (comments == 0 && filled == 0) {
                entries.back().name = keptName(commentName(t.text));
            } else if (comments == 1 && filled == 0) {
                const QString kept = commentName(t.text);
                if (kept.size() == 2 || (kept.size() > 2 && kept[2] == QLatin1Char('='))) {
                    entries.back().prefix = keptPrefix(kept.left(2));
                    if (kept.size() > 2 && !kept.contains(QLatin1Char('\r'))) {
                        entries.back().code = kept.mid(3);
                    }
                }
            }
            ++comments;
            continue;
        }
        if (wide) {
            if (t.text.size() > 16) {
                throw brokenHeader();
            }
            const quint64 value = t.text.toULongLong(nullptr, 16);
            for (int row = 0; row < Icon::Size; ++row) {
                rows[row] = std::uint8_t(value >> (8 * (Icon::Size - 1 - row)));
            }
            filled = Icon::Size;
        } else {
            rows[filled++] = std::uint8_t(t.text.toUInt(nullptr, 16));
        }
        if (filled == Icon::Size) {
            if (entries.size() == std::size_t(IconList::MaxEntries)) {
                throw Failure::of(Failure::SubscriptOutOfRange, texts::pictureTooManyCells);
            }
            entries.push_back(PictureEntry{QString(), rows});
            filled = 0;
            comments = 0;
            entries.back().name = cellName(baseName, int(entries.size()));
        }
    }
    if (entries.empty() || filled != 0) {
        throw brokenHeader();
    }
    return entries;
}

QByteArray bdfBytes(const std::vector<PictureEntry>& entries, const QString& fontName, int first) {
    const int last = first + int(entries.size()) - 1;
    const bool unicode = last > 255;
    const QByteArray registry = unicode ? "ISO10646" : "ISO8859";
    // Printable ASCII without blanks, as a glyph's name: no line end or control breaks a line.
    const QByteArray family = glyphName(fontName, first).replace('-', '_');
    QByteArray out;
    out += "STARTFONT 2.1\n";
    out += "FONT -Zofograf-" + xlfdField(family) + "-Medium-R-Normal--8-80-75-75-C-80-" + registry +
           "-1\n";
    out += "SIZE 8 75 75\nFONTBOUNDINGBOX 8 8 0 0\n";
    out += "STARTPROPERTIES 8\n";
    out += "FAMILY_NAME " + bdfString(family) + "\n";
    out += "PIXEL_SIZE 8\nFONT_ASCENT 8\nFONT_DESCENT 0\nSPACING " + bdfString("C") + "\n";
    out += "DEFAULT_CHAR " + QByteArray::number(first) + "\n";
    out +=
        "CHARSET_REGISTRY " + bdfString(registry) + "\nCHARSET_ENCODING " + bdfString("1") + "\n";
    out += "ENDPROPERTIES\n";
    out += "CHARS " + QByteArray::number(qsizetype(entries.size())) + "\n";
    int encoding = first;
    for (const PictureEntry& entry : entries) {
        const QByteArray glyph = glyphName(entry.name, encoding);
        out += bdfEntryComment(entry, glyph);
        out += "STARTCHAR " + glyph + "\n";
        out += "ENCODING " + QByteArray::number(encoding) + "\n";
        out += "SWIDTH 1000 0\nDWIDTH 8 0\nBBX 8 8 0 0\nBITMAP\n";
        for (const std::uint8_t byte : entry.rows) {
            out += QByteArray::number(byte, 16).rightJustified(2, '0').toUpper() + "\n";
        }
        out += "ENDCHAR\n";
        ++encoding;
    }
    out += "ENDFONT\n";
    return out;
}

QByteArray bdfEntryComment(const PictureEntry& entry, const QByteArray& glyph) {
    if (entry.prefix == QLatin1String("#a") && !entry.code && glyph == entry.name.toLatin1() &&
        QString::fromLatin1(glyph) == entry.name) {
        return {};
    }
    return "COMMENT entry " +
           commentSafe(entry.prefix + entry.name + (entry.code ? "=" + *entry.code : QString())) +
           "\n";
}
