// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A file's kind by its content: the order of the signatures where they could clash, a Palm
// header told by its shape, and the kind in words of both languages.

#include "core/FileKind.h"

#include <gtest/gtest.h>

#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"

namespace {

QByteArray palm(const QByteArray& name, const QByteArray& typeCreator, int records = 1) {
    palmtest::Database db;
    db.name = name;
    db.typeCreator = typeCreator;
    for (int k = 0; k < records; ++k) {
        db.records.push_back(palmtest::memo("x", quint32(k + 1)));
    }
    return db.bytes();
}

FileKind kindOf(const QByteArray& bytes) {
    return fileKindOf(bytes, bytes.size()).kind;
}

TEST(FileKind, EachKindIsToldByItsContentWhereSignaturesCouldClash) {
    QByteArray cut = palm("Cut", "DATAaddr", 40);
    cut.truncate(78 + 8 * 20);  // its record list runs past the end
    const struct {
        const char* what;
        QByteArray bytes;
        FileKind kind;
    } cases[] = {
        {"empty", "", FileKind::Empty},
        {"a list", "#aStern=0000000000000000\r\n", FileKind::ListFile},
        {"a list with its header", "DATEBK3\r\n", FileKind::ListFile},
        {"a memo database", palm("MemoDB", "DATAmemo"), FileKind::MemoDatabase},
        {"the later memos", palm("MemosDB-PMem", "DATAPMem"), FileKind::MemoDatabase},
        {"an address book", palm("AddressDB", "DATAaddr"), FileKind::PalmDatabase},
        {"a database named like a BMP", palm("BMW Fahrten", "DATAfahr"), FileKind::PalmDatabase},
        {"a database named like a PBM", palm("P1 Noten", "DATAnote"), FileKind::PalmDatabase},
        {"a Palm header cut short", cut, FileKind::Unknown},
        {"a header without a name", palm("", "DATAaddr"), FileKind::Unknown},
        {"a zip", QByteArray("PK\x03\x04\x14\0", 6), FileKind::Zip},
        {"an empty zip", QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), FileKind::Zip},
        {"PSF1", QByteArray("\x36\x04\x00\x08", 4) + QByteArray(2048, '\0'), FileKind::Psf},
        {"PSF2", QByteArray("\x72\xB5\x4A\x86\0\0\0\0", 8), FileKind::Psf},
        // gzip -9 of a PSF 2 font of one empty glyph, and of a list: only the font is one
        {"a gzipped PSF2",
         QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2b\xda\xea\xd5\xc6\x00\x04\x0a"
                    "\x0c\x10\xc0\x08\xc4\x1c\x48\x18\x06\x00\xf8\x62\x39\xfe\x28\x00\x00\x00",
                    36),
         FileKind::Psf},
        {"the start of a gzipped PSF2",
         QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x2b\xda\xea\xd5\xc6\x00", 16),
         FileKind::Psf},
        {"a gzipped list",
         QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x53\x4e\x74\x4a\xcc\xc9\xb1\x35"
                    "\x30\x30\x76\x36\x77\x85\x40\x63\x67\x03\x03\x5e\x2e\x00\xdd\xf6\xba\x59"
                    "\x19\x00\x00\x00",
                    40),
         FileKind::Unknown},
        {"a broken gzip stream", QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xff\xff", 12),
         FileKind::Unknown},
        {"a GIF", "GIF89a\x08\x00", FileKind::Gif},
        {"a BMP", QByteArray("BM\x46\0\0\0\0\0\0\0", 10), FileKind::Bmp},
        {"a PBM", "P1\n8 8\n0 0 0", FileKind::Pnm},
        {"an XBM", "#define a_width 8\n#define a_height 8\n", FileKind::Xbm},
        {"a BDF font", "STARTFONT 2.1\n", FileKind::Bdf},
        {"C with a directive", "#include <stdint.h>\n", FileKind::CHeader},
        {"C with only an array", "unsigned char a[2] =\n{1, 2};\n", FileKind::CHeader},
        {"C with a comment", "/* icons */\nint n;\n", FileKind::CHeader},
        {"prose with a comment mark", "// no code here\n", FileKind::Text},
        {"text", "Milch\tBrot\r\n\f\xE4\xF6\xFC\n", FileKind::Text},
        {"text with a NUL", QByteArray("Milch\0", 6), FileKind::Unknown},
        {"text with an escape", "Milch\x1B[1m", FileKind::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kindOf(c.bytes), c.kind) << c.what;
    }
}

TEST(FileKind, APalmDatabaseIsNamedByTypeCreatorAndItsProgram) {
    const struct {
        QByteArray typeCreator;
        const char* en;
        const char* de;
    } cases[] = {
        {"DATAaddr", "a Palm database of type DATA, creator addr (an address book)",
         "eine Palm-Datenbank vom Typ DATA, Ersteller addr (ein Adressbuch)"},
        {"applDAT3", "a Palm database of type appl, creator DAT3 (an application, .prc)",
         "eine Palm-Datenbank vom Typ appl, Ersteller DAT3 (ein Programm, .prc)"},
        {"DATAtodo", "a Palm database of type DATA, creator todo (a to-do list)",
         "eine Palm-Datenbank vom Typ DATA, Ersteller todo (eine Aufgabenliste)"},
        {QByteArray("Da\x01\xFF"
                    "a\\z ",
                    8),
         "a Palm database of type Da\\x01\\xff, creator a\\x5cz ",
         "eine Palm-Datenbank vom Typ Da\\x01\\xff, Ersteller a\\x5cz "},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = palm("Datenbank", c.typeCreator);
        const FileKindFound found = fileKindOf(bytes, bytes.size());
        ASSERT_EQ(found.kind, FileKind::PalmDatabase) << c.en;
        EXPECT_EQ(describedFileKind(found, 2), QString::fromLatin1(c.en));
        EXPECT_EQ(describedFileKind(found, 1), QString::fromUtf8(c.de));
    }
    EXPECT_EQ(describedFileKind(FileKindFound{}, 2), QStringLiteral("a file of unknown kind"));
    EXPECT_EQ(describedFileKind(FileKindFound{}, 1), QStringLiteral("eine Datei unbekannter Art"));
}

}  // namespace
