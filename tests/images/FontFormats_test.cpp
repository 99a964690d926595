// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The font readers on the inputs their fuzzing found and on the edges of their formats: a
// PSF 2 header whose sizes overflow, a kept entry with blanks at its end, a gzipped stream
// that would inflate past any font, and the counts that a refusal names.

#include <gtest/gtest.h>

#include <zlib.h>

#include "core/Failure.h"
#include "images/FontFormats.h"
#include "images/SourceFormats.h"
#include "support/QStringPrinter.h"

namespace {

QByteArray psf2(quint32 count, quint32 charSize, quint32 height, quint32 width) {
    QByteArray out("\x72\xB5\x4A\x86", 4);
    for (const quint32 value : {0u, 32u, 0u, count, charSize, height, width}) {
        for (int k = 0; k < 4; ++k) {
            out += char((value >> (8 * k)) & 0xFF);
        }
    }
    return out;
}

QByteArray gzipped(const QByteArray& bytes) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    QByteArray out(int(deflateBound(&stream, uLong(bytes.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QString refusal(const QByteArray& bytes) {
    try {
        readFont(bytes);
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, Failure::BadFileFormat);
        return failure.describedIn(2);
    }
    return QStringLiteral("read");
}

}  // namespace

TEST(FontFormats, BrokenAndOversizedFontsAreRefusedSayingWhy) {
    const QByteArray glyphs(3 * 8, '\x81');
    const struct {
        const char* what;
        QByteArray bytes;
        QString says;
    } cases[] = {
        // Sides whose product overflows an int: found by fuzzing.
        {"huge sides", psf2(3, 0, 4194304, 4194304) + glyphs,
         "the font is damaged or in no form that can be read"},
        // No glyph at all: found by fuzzing.
        {"no glyph", psf2(0, 0, 0, 0) + glyphs,
         "the font is damaged or in no form that can be read"},
        // Glyphs of no width and so of no bytes, with a height: found by fuzzing.
        {"no width", psf2(257, 0, 8, 0) + "'",
         "the font is damaged or in no form that can be read"},
        {"glyphs past the end", psf2(3, 8, 8, 8) + glyphs.left(20),
         "the font is damaged or in no form that can be read"},
        {"9 pixels wide", psf2(3, 16, 8, 9) + glyphs + glyphs,
         "the font has 3 glyphs larger than 8 x 8 pixels"},
        {"one glyph too large", psf2(1, 9, 9, 8) + glyphs.left(9),
         "the font has 1 glyph larger than 8 x 8 pixels"},
        {"512 glyphs", QByteArray("\x36\x04\x01\x08", 4) + QByteArray(512 * 8, '\0'),
         "the font has 512 glyphs, more than the 299 a list holds"},
        // A gzipped stream of 5 MiB: more than any console font, never inflated whole.
        {"a gzip bomb", gzipped(psf2(1, 8, 8, 8) + QByteArray(5 << 20, '\0')),
         "the font is damaged or in no form that can be read"},
        {"a gzip of no font", gzipped("hello"),
         "the font is damaged or in no form that can be read"},
        {"a cut gzip", gzipped(psf2(3, 8, 8, 8) + glyphs).left(20),
         "the font is damaged or in no form that can be read"},
        {"a BDF without its end", "STARTFONT 2.1\nSTARTCHAR a\nBBX 1 1 0 0\nBITMAP\n80\nENDCHAR\n",
         "the font is damaged or in no form that can be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.bytes), c.says);
    }
    EXPECT_EQ(readFont(gzipped(psf2(3, 8, 8, 8) + glyphs)).size(), 3u);
}

TEST(FontFormats, TheProgramsBdfKeepsEveryEntryWholeBlanksAndEscapesToo) {
    std::vector<PictureEntry> entries(4);
    entries[0].name = QStringLiteral("ends in blanks   ");  // found by fuzzing: one was lost
    entries[1].name = QStringLiteral("  Bär\t\\x41 */");
    entries[1].prefix = QStringLiteral("#q");
    entries[2].name = QStringLiteral("plain");
    entries[2].code = QStringLiteral("ff");
    entries[2].rows[0] = 0xFF;
    entries[3].name = QStringLiteral("Stern");
    entries[3].rows = IconRows{1, 2, 3, 4, 5, 6, 7, 8};
    const QByteArray font = bdfBytes(entries, QStringLiteral("f"), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(readFont(font), entries);
    }
    // A glyph name that holds the entry needs no comment.
    EXPECT_EQ(font.count("\nCOMMENT entry "), 3);
}
