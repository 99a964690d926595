// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The image library's formats as the commands, `convert` and the dialogs take them: each
// described whole, the dialogs' lists, which format a file is read and written as, and that
// what a format writes is told by its content as the kind it claims.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/PictureCommands.h"
#include "commands/PictureFormats.h"
#include "core/Failure.h"
#include "core/FileKind.h"
#include "core/Gzip.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "support/CoreTestApp.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

const ImageLibrary library;

QString nameOf(const PictureFormat* format) {
    return format ? QString::fromLatin1(format->name) : QStringLiteral("(none)");
}

QStringList namesOf(const std::vector<const PictureFormat*>& formats) {
    QStringList names;
    for (const PictureFormat* format : formats) {
        names << nameOf(format);
    }
    return names;
}

const QByteArray Png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
const QByteArray Xbm("#define star_width 8\n#define star_height 8\n");
const QByteArray Header("const uint8_t icons[1][8] = {\n{0, 0, 0, 0, 0, 0, 0, 0},\n};\n");

}  // namespace

TEST(ImageLibrary, EveryFormatIsDescribedWhole) {
    QSet<QString> names;
    QSet<QString> suffixes;
    for (const PictureFormat* format : library.all()) {
        SCOPED_TRACE(format->name);
        EXPECT_FALSE(names.contains(QLatin1String(format->name)));
        names.insert(QLatin1String(format->name));
        EXPECT_EQ(&library.named(format->name), format);
        ASSERT_FALSE(format->suffixes.isEmpty());
        for (const QString& suffix : format->suffixes) {
            EXPECT_EQ(suffix, suffix.toLower());
            EXPECT_FALSE(suffixes.contains(suffix)) << suffix.toStdString();
            suffixes.insert(suffix);
        }
        EXPECT_TRUE(format->read || format->write);
        // A format told by its suffix alone is read only where no content says otherwise,
        // and is never listed as a picture to open.
        if (!format->recognises) {
            EXPECT_EQ(format->openFilter, nullptr);
        }
        if (format->write) {
            ASSERT_NE(format->saveFilter, nullptr);
            ASSERT_NE(format->notThisKind, nullptr);
            EXPECT_NE(format->offered, 0u);
            EXPECT_GE(format->editorScale, 1);
            // The filter shows every suffix a save takes, the one it appends first.
            QStringList patterns;
            for (const QString& suffix : format->suffixes) {
                patterns << QStringLiteral("*.") + suffix;
            }
            const QString pattern = '(' + patterns.join(' ') + ')';
            EXPECT_TRUE(format->saveFilter->de.endsWith(pattern));
            EXPECT_TRUE(format->saveFilter->en.endsWith(pattern));
        } else {
            EXPECT_EQ(format->offered, 0u);
        }
    }
    EXPECT_THROW(library.named("tiff"), Failure);
}

TEST(ImageLibrary, TheDialogsListTheFormatsInTheirOrder) {
    EXPECT_EQ(openPictureFilter(library, 1),
              QStringLiteral("Bilder (*.png *.gif *.bmp *.pbm *.pgm *.ppm *.xbm)"));
    EXPECT_EQ(openPictureFilter(library, 2),
              QStringLiteral("Images (*.png *.gif *.bmp *.pbm *.pgm *.ppm *.xbm)"));
    EXPECT_EQ(namesOf(library.offered(ForIcon)), QStringList({"png", "xbm"}));
    EXPECT_EQ(openFontFilter(library, 1), QStringLiteral("Schriften (*.bdf *.psf *.psf.gz)"));
    EXPECT_EQ(openFontFilter(library, 2), QStringLiteral("Fonts (*.bdf *.psf *.psf.gz)"));
    EXPECT_EQ(namesOf(library.offered(ForList)), QStringList({"png", "xbm", "h", "bdf", "psf"}));
    EXPECT_EQ(library.named("png").editorScale, EditorPictureScale);
    EXPECT_EQ(library.named("xbm").editorScale, 1);

    // The open dialogs of the grid's and the browser's menus show that filter.
    QTemporaryDir dir;
    FakePlatform platform;
    platform.directory = dir.path();
    Editor editor{platform};
    editor.pictures = &library;
    for (const int sprache : {1, 2}) {
        editor.sprache = sprache;
        platform.imageDialogs.clear();
        loadIconImage(editor);
        EXPECT_FALSE(appendIconsFromImage(editor));
        ASSERT_EQ(platform.imageDialogs.size(), 2u);
        for (const ImageDialogRequest& request : platform.imageDialogs) {
            EXPECT_EQ(request.filters, QStringList({openPictureFilter(library, sprache),
                                                    openFontFilter(library, sprache),
                                                    texts::allFilesFilter.pick(sprache)}));
        }
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST(ImageLibrary, AFileIsReadByItsContentElseAHeaderByItsSuffix) {
    const struct {
        const char* path;
        QByteArray head;
        const char* format;
    } cases[] = {
        {"a.png", Png, "png"},
        {"a.txt", Png, "png"},
        {"a.h", Png, "png"},  // a picture named as a header is still a picture
        {"a.h", Xbm, "xbm"},  // an X bitmap is C text too: its "#define NAME_width" decides
        {"a.h", Header, "h"},
        {"A.H", Header, "h"},
        {"a.txt", Header, "(none)"},
        {"a.xbm", Header, "(none)"},  // a picture's suffix reads nothing without its content
        {"a.png", "DATEBK3\r\n", "(none)"},
        {"a.txt", "STARTFONT 2.1\n", "bdf"},  // fonts by their content too
        {"a.bdf", "\x36\x04\x00\x08", "psf"},
        {"x", QByteArray("\x72\xB5\x4A\x86\0", 5), "psf"},
        {"x.psf.gz", "\x1F\x8B\x08", "psf"},
        {"a.psf", "DATEBK3\r\n", "(none)"},
        {"a.h.txt", Header, "(none)"},
        {"h", Header, "(none)"},
        {"GIF87a.h", "GIF87a..", "gif"},
        {"x", "BM....", "bmp"},
        {"x", "P5 8 8 255\n", "pnm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(nameOf(library.toRead(QLatin1String(c.path), c.head)), QLatin1String(c.format));
    }
    EXPECT_EQ(nameOf(library.ofContent(Header)), QStringLiteral("(none)"));
    EXPECT_TRUE(library.isPicture(Png));
    EXPECT_FALSE(library.isPicture(Header));
}

TEST(ImageLibrary, AFileIsWrittenAsTheFormatOfItsSuffixInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"sheet.png", "png"},
        {"SHEET.PNG", "png"},
        {"a.b.Xbm", "xbm"},
        {"icons.h", "h"},
        {"font.bdf", "bdf"},
        {"font.PSF", "psf"},
        {"a.gif", "(none)"},
        {"a.pbm", "(none)"},  // read, not written
        {"list.txt", "(none)"},
        {"MemoDB.pdb", "(none)"},
        {"png", "(none)"},
        {".png", "png"},
        // a suffix of several parts counts whole, the longest first
        {"font.psf.gz", "psf"},
        {"Font.PSF.GZ", "psf"},
        {"a.b.psf.gz", "psf"},
        {".psf.gz", "psf"},
        {"a.gz", "(none)"},
        {"a.tar.gz", "(none)"},
        {"psf.gz", "(none)"},
        {"a.psf.gz.txt", "(none)"},
        {"a.psf/gz", "(none)"},
        {"a.psf.gz/b.png", "png"},
    };
    for (const auto& [path, format] : cases) {
        EXPECT_EQ(nameOf(library.toWrite(QLatin1String(path))), QLatin1String(format)) << path;
    }
}

// `convert` replaces a file without --force only when its content is of the kind its format
// claims: so what each format writes must be told as that kind, and read back where it reads.
TEST(ImageLibrary, WhatAFormatWritesIsToldAsItsKindAndReadsBackAsIt) {
    const std::vector<PictureEntry> entries = {
        {QStringLiteral("Ball"), IconRows{0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C}},
        {QStringLiteral("Pfeil"), IconRows{0x08, 0x0C, 0x7E, 0x7F, 0x7E, 0x0C, 0x08, 0x00}}};
    for (const PictureFormat* format : library.all()) {
        if (!format->write) {
            continue;
        }
        for (const QString& suffix : format->suffixes) {
            SCOPED_TRACE(suffix.toStdString());
            PictureWriteOptions options;
            options.suffix = suffix;
            const QByteArray bytes =
                library.writePicture(entries, *format, QStringLiteral("zwei"), options);
            EXPECT_EQ(fileKindOf(bytes, bytes.size()).kind, format->kind);
            const QString path = QStringLiteral("zwei.") + suffix;
            EXPECT_EQ(library.toWrite(path), format);
            EXPECT_EQ(suffixOfName(*format, path), suffix);
            EXPECT_EQ(library.baseName(path), QStringLiteral("zwei"));
            if (format->read) {
                EXPECT_EQ(library.toRead(path, bytes.left(512)), format);
                std::vector<PictureEntry> back = library.readPicture(bytes, format, "zwei", {});
                ASSERT_EQ(back.size(), entries.size());
                for (std::size_t k = 0; k < entries.size(); ++k) {
                    EXPECT_EQ(back[k].rows, entries[k].rows);
                    // Else a console font names its glyphs by their code points, from 32 on.
                    const QString named =
                        format->kind == FileKind::Psf
                            ? QStringLiteral("U+00%1").arg(32 + k, 0, 16).toUpper()
                            : QStringLiteral("zwei%1").arg(k + 1);
                    EXPECT_EQ(back[k].name, (format->keeps & KeepsNames) ? entries[k].name : named);
                }
            }
        }
    }
    // A gzipped font is the plain font inflated, byte for byte.
    PictureWriteOptions gz;
    gz.suffix = QStringLiteral("psf.gz");
    const QByteArray gzipped = library.writePicture(entries, library.named("psf"), "zwei", gz);
    EXPECT_TRUE(gzipped.startsWith("\x1F\x8B\x08"));
    EXPECT_EQ(gunzipped(gzipped, 1024),
              library.writePicture(entries, library.named("psf"), "zwei", {}));
    // A picture's, a header's and a font's name: the file's without the whole suffix.
    const std::pair<const char*, const char*> names[] = {
        {"/a.b/c.d.psf.gz", "c.d"},
        {"Font.PSF.GZ", "Font"},
        {"c.d.gz", "c.d"},
        {"c.h", "c"},
        {"c.gif", "c"},
        {"c", "c"},
    };
    for (const auto& [path, name] : names) {
        EXPECT_EQ(library.baseName(QLatin1String(path)), QLatin1String(name)) << path;
    }
    EXPECT_THROW(library.readPicture("GIF87a", &library.named("bdf"), "x", {}), Failure);
}
