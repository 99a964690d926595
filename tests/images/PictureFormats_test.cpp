// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <string>

#include "commands/PictureFormats.h"
#include "core/Failure.h"
#include "images/IconSheet.h"
#include "images/ImageLibrary.h"
#include "images/SourceFormats.h"
#include "support/QStringPrinter.h"

namespace {

std::vector<PictureEntry> sampleEntries(int count) {
    QRandomGenerator random(21);
    std::vector<PictureEntry> entries;
    for (int k = 0; k < count; ++k) {
        PictureEntry entry;
        entry.name = QStringLiteral("Icon%1").arg(k + 1);
        for (auto& row : entry.rows) {
            row = std::uint8_t(random.bounded(256));
        }
        entries.push_back(entry);
    }
    // The edges of the picture: a full icon, an empty one in the middle, the corners alone.
    entries[0].rows.fill(0xFF);
    entries[1].rows = IconRows{0x80, 0, 0, 0, 0, 0, 0, 0x01};
    entries[count / 2].rows = IconRows{};
    return entries;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
    return bytes;
}

std::vector<IconRows> rowsOf(const std::vector<PictureEntry>& entries) {
    std::vector<IconRows> rows;
    for (const PictureEntry& entry : entries) {
        rows.push_back(entry.rows);
    }
    return rows;
}

// The glyphs of a BDF font, read as simply as its format allows.
std::vector<std::pair<int, IconRows>> bdfGlyphs(const QByteArray& font) {
    std::vector<std::pair<int, IconRows>> glyphs;
    const QList<QByteArray> lines = font.split('\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (lines[k].startsWith("ENCODING ")) {
            const int encoding = lines[k].mid(9).toInt();
            while (lines[k] != "BITMAP") {
                ++k;
            }
            IconRows rows{};
            for (int row = 0; row < 8; ++row) {
                rows[row] = std::uint8_t(lines[++k].toUInt(nullptr, 16));
            }
            glyphs.emplace_back(encoding, rows);
        }
    }
    return glyphs;
}

const ImageLibrary library;
const PictureFormat* const cHeader = &library.named("h");

}  // namespace

TEST(PictureFormats, EveryIconOfAFullListRoundTripsThroughEveryFormat) {
    const std::vector<PictureEntry> entries = sampleEntries(IconList::MaxEntries);
    struct Case {
        const char* what;
        const char* format;
        SheetLayout layout;
        bool namesKept;
    };
    const Case cases[] = {
        {"PNG scale 1", "png", {16, 1, false, false}, true},
        {"PNG scale 16", "png", {16, 16, false, false}, true},
        {"PNG scale 16 with gap, transparent, 20 columns", "png", {20, 16, true, true}, true},
        {"XBM scale 1", "xbm", {16, 1, false, false}, false},
        {"XBM scale 16 with gap", "xbm", {16, 16, true, false}, false},
        {"C header of bytes", "h", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PictureWriteOptions options;
        options.layout = c.layout;
        const QByteArray bytes =
            library.writePicture(entries, library.named(c.format), "sheet", options);
        PictureReadOptions read;
        read.scale = c.layout.scale;
        read.gap = c.layout.gap;
        std::vector<PictureEntry> back;
        try {
            back = library.readPicture(bytes, std::string(c.format) == "h" ? cHeader : nullptr,
                                       "sheet", read);
        } catch (const Failure& failure) {
            FAIL() << failure.number << " " << failure.description.toStdString();
        }
        ASSERT_EQ(back.size(), entries.size());
        EXPECT_EQ(rowsOf(back), rowsOf(entries));
        EXPECT_EQ(back[5].name, c.namesKept ? QStringLiteral("Icon6") : QStringLiteral("sheet6"));
        EXPECT_EQ((library.named(c.format).keeps & KeepsNames) != 0, c.namesKept);
    }
    PictureWriteOptions wide;
    wide.uint64 = true;
    const QByteArray header = library.writePicture(entries, *cHeader, "sheet", wide);
    EXPECT_EQ(library.readPicture(header, cHeader, "sheet", {}), entries);

    const std::vector<std::pair<int, IconRows>> glyphs =
        bdfGlyphs(library.writePicture(entries, library.named("bdf"), "sheet", {}));
    ASSERT_EQ(glyphs.size(), entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_EQ(glyphs[k].first, 32 + int(k));
        EXPECT_EQ(glyphs[k].second, entries[k].rows);
    }
}

TEST(PictureFormats, APngKeepsItsLayoutAndNamesWhateverTheReadingOptionsSay) {
    std::vector<PictureEntry> entries = sampleEntries(5);
    entries[4].rows = IconRows{};  // an empty last entry stays: the count says so
    entries[2].name = QStringLiteral("Süß *=/");
    entries[3].name = QString::fromUtf8("\u20ac \xf0\x9f\x99\x82  \\ \" \u00a0 ");
    const QByteArray png = pngBytes(entries, {2, 3, true, false});
    const QImage image = QImage::fromData(png);
    EXPECT_EQ(image.size(), QSize(2 * 24 + 1, 3 * 24 + 2));
    PictureReadOptions misleading;
    misleading.scale = 5;
    const std::vector<PictureEntry> back = library.readPicture(png, nullptr, "x", misleading);
    ASSERT_EQ(back.size(), 5u);
    EXPECT_EQ(rowsOf(back), rowsOf(entries));
    EXPECT_EQ(back[2].name, QStringLiteral("Süß *_/"));  // no "=" in a name
    EXPECT_EQ(back[3].name, entries[3].name);
}

TEST(PictureFormats, ASheetOfAnotherProgramIsCutByTheOptionsAndLosesItsTrailingEmptyCells) {
    // Three columns, two rows at scale 2 with a gap; the second row holds one icon.
    QImage sheet(3 * 16 + 2, 2 * 16 + 1, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.setPixel(0, 0, qRgb(0, 0, 0));  // cell 1, top-left pixel (2 x 2 of it: one is dark)
    sheet.setPixel(1, 0, qRgb(0, 0, 0));
    sheet.setPixel(0, 1, qRgb(0, 0, 0));
    sheet.setPixel(1, 1, qRgb(0, 0, 0));
    for (int y = 17; y < 33; ++y) {  // cell 5 all black, cell 6 empty
        for (int x = 17; x < 33; ++x) {
            sheet.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    PictureReadOptions options;
    options.scale = 2;
    options.gap = true;
    const std::vector<PictureEntry> cells =
        library.readPicture(encoded(sheet, "bmp"), nullptr, "sprites", options);
    ASSERT_EQ(cells.size(), 5u);  // the empty sixth cell is dropped, the empty 2 to 4 kept
    EXPECT_EQ(cells[0].rows, (IconRows{0x80, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cells[1].rows, IconRows{});
    IconRows full;
    full.fill(0xFF);
    EXPECT_EQ(cells[4].rows, full);
    EXPECT_EQ(cells[0].name, QStringLiteral("sprites1"));
    EXPECT_EQ(cells[4].name, QStringLiteral("sprites5"));
}

TEST(PictureFormats, APixelIsOnWhenDarkAndOpaque) {
    struct Case {
        QRgb colour;
        int threshold;
        bool invert;
        bool on;
    };
    const Case cases[] = {
        {qRgb(0, 0, 0), 128, false, true},        {qRgb(127, 127, 127), 128, false, true},
        {qRgb(128, 128, 128), 128, false, false}, {qRgb(200, 200, 200), 201, false, true},
        {qRgb(255, 255, 255), 128, false, false}, {qRgba(0, 0, 0, 127), 128, false, false},
        {qRgba(0, 0, 0, 128), 128, false, true},  {qRgb(255, 255, 255), 128, true, true},
        {qRgb(0, 0, 0), 128, true, false},        {qRgba(255, 255, 255, 0), 128, true, false},
        {qRgb(255, 0, 0), 128, false, true},  // red is dark: grey 76
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::number(c.colour, 16).toStdString());
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(qRgb(255, 255, 255));
        image.setPixel(7, 0, c.colour);
        PictureReadOptions options;
        options.threshold = c.threshold;
        options.invert = c.invert;
        const auto cells = library.readPicture(encoded(image, "png"), nullptr, "one", options);
        ASSERT_EQ(cells.size(), 1u);
        const bool on = cells[0].rows[0] & 0x01;
        EXPECT_EQ(on, c.on);
        EXPECT_EQ(cells[0].name, QStringLiteral("one"));
    }
}

TEST(PictureFormats, ACellOfAnotherSizeIsScaledDownByArea) {
    // A 12 x 12 cell: each icon pixel covers 1.5 x 1.5 pixels of it.
    QImage image(12, 12, QImage::Format_Grayscale8);
    image.fill(255);
    image.setPixel(0, 0, 0);  // covers the top-left icon pixel for 1 of its 2.25
    image.setPixel(1, 0, 0);
    image.setPixel(0, 1, 0);
    // Top-left icon pixel: 1 + 0.5 + 0.5 of 2.25 dark: grey (0.25 * 255) / 2.25 < 128.
    PictureReadOptions options;
    options.cellWidth = 12;
    options.cellHeight = 12;
    const auto cells = library.readPicture(encoded(image, "pgm"), nullptr, "big", options);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].rows, (IconRows{0x80, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(PictureFormats, PicturesThatCannotBeIconsAreRefusedWithTheirReason) {
    QImage odd(9, 8, QImage::Format_RGB32);
    odd.fill(Qt::white);
    QImage wide(4104, 8, QImage::Format_Mono);
    wide.fill(0);
    QImage many(8 * 300, 8, QImage::Format_RGB32);
    many.fill(Qt::black);
    const QByteArray png = pngBytes(sampleEntries(40), {});
    struct Case {
        const char* what;
        QByteArray bytes;
        int number;
        QString reason;
    };
    const Case cases[] = {
        {"not a multiple of the cell", encoded(odd, "png"), Failure::BadFileFormat,
         texts::pictureNotMultiple.en},
        {"larger than 4096", encoded(wide, "png"), Failure::BadFileFormat,
         texts::pictureTooLarge.en},
        {"more than 299 cells", encoded(many, "png"), Failure::SubscriptOutOfRange,
         texts::pictureTooManyCells.en},
        {"a cut PNG", png.left(png.size() * 2 / 3), Failure::BadFileFormat,
         texts::pictureDamaged.en},
        {"a PNG without its end", png.left(png.size() - 12), Failure::BadFileFormat,
         texts::pictureDamaged.en},
        {"a signature alone", QByteArray("GIF89a"), Failure::BadFileFormat,
         texts::pictureDamaged.en},
        {"a header of a huge PPM", QByteArray("P6\n5000 5000\n255\n"), Failure::BadFileFormat,
         texts::pictureTooLarge.en},
        {"not a picture", QByteArray("#aX=00"), Failure::BadFileFormat, texts::pictureDamaged.en},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            library.readPicture(c.bytes, nullptr, "x", {});
            ADD_FAILURE() << "not refused";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.number, c.number);
            EXPECT_EQ(failure.description, c.reason);
        }
    }
}

TEST(PictureFormats, ASheetIsWrittenOnlyWhereItCanBeReadBack) {
    const std::vector<PictureEntry> entries = sampleEntries(IconList::MaxEntries);
    struct Case {
        SheetLayout layout;
        bool written;
    };
    const Case cases[] = {
        {{16, 16, false, false}, true},  {{32, 16, false, false}, true},
        {{33, 16, false, false}, false},  // 4224 pixels wide
        {{7, 16, true, false}, false},    // 43 rows, 5546 pixels high
        {{16, 65, false, false}, false}, {{0, 1, false, false}, false},
        {{300, 1, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.layout.columns << " columns, scale " << c.layout.scale);
        for (const char* kind : {"png", "xbm"}) {
            PictureWriteOptions options;
            options.layout = c.layout;
            if (c.written) {
                EXPECT_NO_THROW(library.writePicture(entries, library.named(kind), "x", options));
            } else {
                EXPECT_THROW(library.writePicture(entries, library.named(kind), "x", options),
                             Failure);
            }
        }
    }
    EXPECT_THROW(library.writePicture({}, *cHeader, "x", {}), Failure);
}

TEST(PictureFormats, PicturesAreKnownByTheirFirstBytes) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"\x89PNG\r\n\x1a\n....", "png"},
        {"GIF87a..", "gif"},
        {"BM....", "bmp"},
        {"P1\n8 8\n", "pbm"},
        {"P5 8 8 255\n", "pgm"},
        {"P6\n", "ppm"},
        {"#define star_width 8\n#define star_height 8\n", "xbm"},
        {"/* icons */\n#define X_COUNT 3\n", ""},
        {"#aBall=003C7E7E7E7E3C00\r\n", ""},
        {"DATEBK3\r\n", ""},
        {"P7\n", ""},
    };
    for (const auto& [head, format] : cases) {
        EXPECT_EQ(pictureFormatOf(head), format) << head.constData();
    }
}

TEST(PictureFormats, AHeaderNamesItsArrayAfterTheFileAndKeepsEveryNameInAComment) {
    std::vector<PictureEntry> entries = sampleEntries(3);
    entries[0].name = QStringLiteral("end */ here");
    entries[1].name = QStringLiteral("Bär");
    entries[2].rows = IconRows{0x80, 0, 0, 0, 0, 0, 0, 0xFF};
    entries.push_back(PictureEntry{QStringLiteral(" \\x41 \\ uint64_t 0x1234"), IconRows{}});
    const QByteArray bytes = cHeaderBytes(entries, cIdentifier("9 icons-v2"), false);
    EXPECT_TRUE(bytes.contains("const uint8_t _9_icons_v2[4][8] = {\n"));
    EXPECT_TRUE(bytes.contains("{0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF}, /* Icon3 */"));
    EXPECT_TRUE(bytes.contains("/* end *\\x2F here */"));
    EXPECT_TRUE(bytes.contains("/* B\\xC3\\xA4r */"));
    const QByteArray wide = cHeaderBytes(entries, cIdentifier("int"), true);
    EXPECT_TRUE(wide.contains("const uint64_t _int[4] = {\n"));
    EXPECT_TRUE(wide.contains("0x80000000000000FFULL, /* Icon3 */"));
    const auto back = readCHeader(bytes, "x");
    EXPECT_EQ(back[0].name, QStringLiteral("end */ here"));
    EXPECT_EQ(back[1].name, QStringLiteral("Bär"));
    EXPECT_EQ(back[3].name, QStringLiteral(" \\x41 \\ uint64_t 0x1234"));
    EXPECT_EQ(rowsOf(back), rowsOf(entries));
}

TEST(PictureFormats, HeadersOfOtherProgramsGiveTheirConstants) {
    const QByteArray led =
        "const uint64_t IMAGES[] = {\n  0x183c7e7e7e7e3c18,\n  0x0000000000000001\n};\n"
        "const int IMAGES_LEN = sizeof(IMAGES)/8;\n";
    const auto icons = readCHeader(led, "matrix");
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].rows, (IconRows{0x18, 0x3C, 0x7E, 0x7E, 0x7E, 0x7E, 0x3C, 0x18}));
    EXPECT_EQ(icons[1].rows, (IconRows{0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(icons[1].name, QStringLiteral("matrix2"));
    // A comment's line break or "=" would break the entry: they are made safe as any name.
    const auto odd = readCHeader(
        "const uint8_t a[1][8] = {\n{1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, "
        "0x8, 0x9}, /* two\nlines = */\n};",
        "x");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].name, QStringLiteral("two_lines _"));
    for (const QByteArray& broken :
         {QByteArray("int x = 3;\n"), QByteArray("const uint8_t a[1][8] = {{0x01, 0x02}};"),
          QByteArray("const uint64_t a[] = {0x12345678901234567};")}) {
        EXPECT_THROW(readCHeader(broken, "x"), Failure) << broken.constData();
    }
}

TEST(PictureFormats, AFontPassingCodePoint255IsUnicodeAndItsGlyphNamesAreSafe) {
    std::vector<PictureEntry> entries = sampleEntries(3);
    entries[0].name = QStringLiteral("two words");
    entries[1].name = QString();
    const QByteArray latin = bdfBytes(entries, "font", 253);
    EXPECT_TRUE(latin.contains("CHARSET_REGISTRY \"ISO8859\"\n"));
    EXPECT_TRUE(latin.contains("STARTCHAR two_words\nENCODING 253\n"));
    EXPECT_TRUE(latin.contains("STARTCHAR char254\nENCODING 254\n"));
    const QByteArray wide = bdfBytes(entries, "font", 254);
    EXPECT_TRUE(wide.contains("CHARSET_REGISTRY \"ISO10646\"\n"));
    EXPECT_TRUE(wide.contains("ENCODING 256\n"));
}

// A name holding a quote, a line end, controls or the X names' own signs keeps every line of
// the font whole: the quote doubled in the property string, the X name without them.
TEST(PictureFormats, AFontsNamesBreakNoLineAndNoQuotedString) {
    std::vector<PictureEntry> entries = sampleEntries(2);
    entries[0].name = QStringLiteral("say \"hi\"\r\nSTARTCHAR x\x1B");
    const QByteArray font = bdfBytes(entries, QStringLiteral("my \"font\"\n-a?*,b\x7F"), 32);
    EXPECT_TRUE(font.contains("\nFAMILY_NAME \"my_\"\"font\"\"__a?*,b_\"\n")) << font.constData();
    EXPECT_TRUE(
        font.contains("\nFONT -Zofograf-my__font___a___b_-Medium-R-Normal--8-80-75-75-C-80-"
                      "ISO8859-1\n"))
        << font.constData();
    EXPECT_TRUE(font.contains("\nSTARTCHAR say_\"hi\"__STARTCHAR_x_\nENCODING 32\n"));
    // The name that no glyph name can hold is kept whole in the comment before its glyph.
    EXPECT_TRUE(
        font.contains("\nCOMMENT entry #asay \"hi\"\\x0D\\x0ASTARTCHAR x\\x1B\nSTARTCHAR say_"));
    EXPECT_EQ(font.count("\nSTARTCHAR "), 2);
    EXPECT_EQ(font.count('\n'), 15 + 1 + 2 * 15 + 1);  // the head, a comment, two glyphs, the end
    for (const char c : font) {
        EXPECT_TRUE(c == '\n' || (c >= ' ' && c < '\x7F')) << int(c);
    }
}

TEST(PictureFormats, ANameIsTheBaseNameAndTheCellNumberInTwentyFiveCharacters) {
    EXPECT_EQ(cellName("sprites", 12), QStringLiteral("sprites12"));
    EXPECT_EQ(cellName("star", 0), QStringLiteral("star"));
    EXPECT_EQ(cellName(QString(30, QLatin1Char('n')), 123), QString(22, QLatin1Char('n')) + "123");
    EXPECT_EQ(cellName("a=b", 1), QStringLiteral("a_b1"));
}
