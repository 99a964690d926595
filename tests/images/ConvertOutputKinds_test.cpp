// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// `zofograf convert` onto an existing picture, header or font: replaced when its content is
// of the kind written, refused (and left byte for byte) when it is another, replaced with
// --force.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "commands/Convert.h"
#include "images/ImageLibrary.h"
#include "support/Files.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const ImageLibrary library;

class ConvertOutputKinds : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeBytes(path, bytes));
        return path;
    }
    ConvertOutcome convert(const QStringList& arguments) {
        return runConvert(arguments, 2, &library);
    }
    // What the program writes for `count` entries at a file named `name`.
    QByteArray written(int count, const QString& name) {
        const QString list = file(QStringLiteral("in%1.txt").arg(count), listBytes(count));
        const QString at = dir.filePath(QStringLiteral("fresh/") + name);
        EXPECT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("fresh")));
        EXPECT_EQ(convert({list, at}).exitCode, 0);
        return fileBytes(at);
    }

    QTemporaryDir dir;
};

TEST_F(ConvertOutputKinds, OnlyAFileOfTheKindWrittenIsReplacedAnyOtherOnlyWithForce) {
    const QString list = file(QStringLiteral("l.txt"), listBytes(3));
    const QByteArray png = written(2, QStringLiteral("a.png"));
    const QByteArray xbm = written(2, QStringLiteral("a.xbm"));
    const QByteArray header = written(2, QStringLiteral("a.h"));
    const QByteArray bdf = written(2, QStringLiteral("a.bdf"));
    const struct {
        const char* name;
        QByteArray bytes;
        QString says;  // empty: replaced
    } cases[] = {
        {"sheet.png", png, {}},
        {"sheet.xbm", xbm, {}},
        {"icons.h", header, {}},
        {"font.bdf", bdf, {}},
        {"theirs.h",
         "#ifndef THEIRS_H\n#define THEIRS_H\nstatic const unsigned char glyph[] = {0x18};\n"
         "#endif\n",
         {}},
        {"theirs.bdf", "STARTFONT 2.1\nFONT -misc-fixed\nENDFONT\n", {}},
        {"xbm.png", xbm, "an XBM picture, not a PNG picture"},
        {"header.png", header, "a C header, not a PNG picture"},
        {"png.xbm", png, "a PNG picture, not an XBM picture"},
        {"png.h", png, "a PNG picture, not a C header"},
        {"list.h", listBytes(2), "a DATEBK3 list file, not a C header"},
        {"notes.h", "Einkaufen: Milch\n", "a text file, not a C header"},
        {"header.bdf", header, "a C header, not a BDF font"},
        {"font.txt", bdf, "a BDF font, not a DATEBK3 list file"},
        {"console.bdf", QByteArray("\x72\xB5\x4A\x86\0\0\0\0", 8),
         "a PSF console font, not a BDF font"},
        {"picture.txt", png, "a PNG picture, not a DATEBK3 list file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = file(QLatin1String(c.name), c.bytes);
        const QByteArray ours = written(3, QLatin1String(c.name));
        if (c.says.isEmpty()) {
            const ConvertOutcome outcome = convert({list, output});
            EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
            // An X bitmap tells what it cannot keep; nothing else is said.
            EXPECT_EQ(outcome.err,
                      output.endsWith(QLatin1String(".xbm"))
                          ? "zofograf convert: warning: " + output + ": names lost: 3 entries\n"
                          : QString());
            EXPECT_EQ(fileBytes(output), ours);
            continue;
        }
        const ConvertOutcome outcome = convert({list, output});
        EXPECT_EQ(outcome.exitCode, 3);
        EXPECT_EQ(outcome.err, "zofograf convert: cannot write " + output + ": the file is " +
                                   c.says + "; --force replaces it\n");
        EXPECT_EQ(fileBytes(output), c.bytes);

        const ConvertOutcome forced = convert({list, QStringLiteral("--force"), output});
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
        EXPECT_EQ(fileBytes(output), ours);
        // Now of the kind its name says, and so replaced without --force.
        EXPECT_EQ(convert({list, output}).exitCode, 0);
    }
}

}  // namespace
