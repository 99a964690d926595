// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture commands keep and tell: a cut picture adds nothing, counts are worded in
// the right number, an export that loses something asks first, and what pixels cannot hold
// of a list comes back from a PNG and a header written here.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/PictureCommands.h"
#include "commands/PictureLosses.h"
#include "core/Failure.h"
#include "images/ImageLibrary.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
    return bytes;
}

class PicturesKeptAndTold : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        editor.pictures = &library;
    }

    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    void openList(const QStringList& entries) {
        editor.zeilen.assign(entries);
        editor.dateigeladen = true;
    }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
    const ImageLibrary library;
};

}  // namespace

TEST_F(PicturesKeptAndTold, ACutPictureAddsNothingAndNamesTheFile) {
    QImage sheet(48, 64, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    for (int k = 0; k < 48; ++k) {
        sheet.setPixel(k, 63 - k, qRgb(0, 0, 0));
    }
    sheet.setPixel(47, 63, qRgb(0, 0, 0));  // the last cell is not empty: 48 cells
    for (const char* format : {"bmp", "png"}) {
        const QByteArray whole = encoded(sheet, format);
        for (const qsizetype cut : {whole.size() * 2 / 3, whole.size() - 1}) {
            SCOPED_TRACE(std::string(format) + " cut to " + std::to_string(cut));
            platform.boxes.clear();
            const QString path = write(QStringLiteral("cut.") + format, whole.left(cut));
            editor.sprache = 2;
            openList({QStringLiteral("#aKeep=0000000000000001")});
            editor.dateigeaendert = false;
            platform.imageChoices = {ImageDialogChoice{path, 0}};
            EXPECT_FALSE(appendIconsFromImage(editor));
            ASSERT_EQ(platform.boxes.size(), 1u);
            expectMessageBox(platform.boxes[0],
                             QStringLiteral("cut.%1 cannot be read as an image:\rthe picture is "
                                            "damaged or in no format that can be read")
                                 .arg(format),
                             MsgIcon::Critical, MsgButtons::Ok);
            EXPECT_EQ(editor.zeilen.count(), 1);
            EXPECT_FALSE(editor.dateigeaendert);
        }
        // The whole file is read: the check refuses only what is cut.
        const QString path = write(QStringLiteral("whole.") + format, whole);
        EXPECT_EQ(readPictureFile(library, path, {}).size(), 48u);
    }
}

TEST_F(PicturesKeptAndTold, APictureThatDoesNotFitCountsItsIconsInTheRightNumber) {
    QImage one(8, 8, QImage::Format_RGB32);
    one.fill(Qt::black);
    QImage two(16, 8, QImage::Format_RGB32);
    two.fill(Qt::black);
    const QString onePath = write(QStringLiteral("one.png"), encoded(one, "png"));
    const QString twoPath = write(QStringLiteral("two.png"), encoded(two, "png"));
    QStringList full;
    for (int k = 0; k < IconList::MaxEntries; ++k) {
        full << QStringLiteral("#aE%1=0000000000000000").arg(k);
    }
    const struct {
        int sprache;
        QString path;
        QString text;
    } cases[] = {
        {2, onePath, "The picture holds 1 icon; the list has room for only 0 more."},
        {2, twoPath, "The picture holds 2 icons; the list has room for only 0 more."},
        {1, onePath, "Das Bild enthält 1 Icon, in die Liste passen nur noch 0."},
        {1, twoPath, "Das Bild enthält 2 Icons, in die Liste passen nur noch 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        platform.boxes.clear();
        editor.sprache = c.sprache;
        openList(full);
        platform.imageChoices = {ImageDialogChoice{c.path, 0}};
        EXPECT_FALSE(appendIconsFromImage(editor));
        ASSERT_EQ(platform.boxes.size(), 1u);
        expectMessageBox(platform.boxes[0], c.text, MsgIcon::Exclamation, MsgButtons::Ok);
    }
}

TEST_F(PicturesKeptAndTold, AnExportThatLosesSomethingAsksFirstAndCancelWritesNothing) {
    editor.sprache = 2;
    openList({QStringLiteral("#aStern=FF"), QStringLiteral("#bMond=8000000000000000"),
              QStringLiteral("#a=0000000000000000")});
    const QString xbm = dir.filePath(QStringLiteral("sheet.xbm"));
    const QString text = QStringLiteral(
        "sheet.xbm cannot keep everything:\rnames lost: 2 entries\rthe letter "
        "after the # lost: 1 entry\rthe code line as written lost (its 8 x 8 pixels stay): 1 "
        "entry\rempty at the end and lost: 1 entry\rWrite it anyway?");

    platform.imageChoices = {ImageDialogChoice{xbm, 1}};
    platform.answers = {MsgAnswer::Cancel};
    exportListAsPicture(editor);
    ASSERT_EQ(platform.boxes.size(), 1u);
    expectMessageBox(platform.boxes[0], text, MsgIcon::Information, MsgButtons::OkCancel);
    EXPECT_EQ(platform.boxes[0].defaultAnswer, MsgAnswer::Ok);
    EXPECT_FALSE(QFile::exists(xbm));

    platform.imageChoices = {ImageDialogChoice{xbm, 1}};
    platform.answers = {MsgAnswer::Ok};
    exportListAsPicture(editor);
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_TRUE(QFile::exists(xbm));

    // A PNG and a header keep everything: written without a question, and read back whole.
    for (const QString& name : {QStringLiteral("sheet.png"), QStringLiteral("sheet.h")}) {
        SCOPED_TRACE(name.toStdString());
        platform.imageChoices = {ImageDialogChoice{dir.filePath(name), 0}};
        exportListAsPicture(editor);
        EXPECT_EQ(platform.boxes.size(), 2u);
        QStringList back;
        for (const PictureEntry& entry : readPictureFile(library, dir.filePath(name), {})) {
            back << listEntryOfPicture(entry);
        }
        EXPECT_EQ(back,
                  (QStringList{"#aStern=FF", "#bMond=8000000000000000", "#a=0000000000000000"}));
    }
}

TEST_F(PicturesKeptAndTold, AKeptCodeLineStandsOnlyWhereItStillGivesThePixels) {
    const struct {
        QString code;   // as the list wrote it
        IconRows rows;  // the cell's pixels as read
        QString entry;  // what the list gets
    } cases[] = {
        {"ff00ff00ff00ff00", {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}, "#bX=ff00ff00ff00ff00"},
        {"ff00ff00ff00ff00", {0xFE, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}, "#bX=FE00FF00FF00FF00"},
        {"FF", {0xFF, 0, 0, 0, 0, 0, 0, 0}, "#bX=FF"},
        {"FF", {0xFF, 1, 0, 0, 0, 0, 0, 0}, "#bX=FF01000000000000"},
        {"0123456789ABCDEF01",
         {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF},
         "#bX=0123456789ABCDEF01"},
        {"", {}, "#bX="},
        {"zz", {}, "#bX=0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString() + " -> " + c.entry.toStdString());
        PictureEntry entry{QStringLiteral("X"), c.rows};
        entry.prefix = QStringLiteral("#b");
        entry.code = c.code;
        EXPECT_EQ(listEntryOfPicture(entry), c.entry);
    }
}

TEST(PictureLosses, AnXBitmapAndAConsoleFontLoseWhatTheirPixelsCannotHold) {
    const ImageLibrary library;
    std::vector<PictureEntry> entries(5);
    entries[0].name = QStringLiteral("A");
    entries[0].rows[0] = 1;
    entries[1].prefix = QStringLiteral("#c");
    entries[1].rows[1] = 1;
    entries[2].code = QStringLiteral("0000");
    entries[2].rows[2] = 1;
    // Entries 3 and 4 are empty at the end: lost from a last row that holds both.
    const struct {
        const char* format;
        int columns;
        PictureLosses want;
    } cases[] = {
        {"xbm", 16, {1, 1, 1, 2}}, {"xbm", 3, {1, 1, 1, 2}},  // the last row holds entries 3 and 4
        {"xbm", 4, {1, 1, 1, 1}},                             // only entry 4 is in the last row
        {"xbm", 1, {1, 1, 1, 1}},  {"png", 16, {}},           {"h", 16, {}},
        {"bdf", 16, {}},           {"psf", 16, {1, 1, 1, 0}},  // pixels only, but every glyph
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.columns));
        SheetLayout layout;
        layout.columns = c.columns;
        const PictureLosses got = pictureLosses(entries, library.named(c.format), layout);
        EXPECT_EQ(got.names, c.want.names);
        EXPECT_EQ(got.prefixes, c.want.prefixes);
        EXPECT_EQ(got.codeLines, c.want.codeLines);
        EXPECT_EQ(got.trailingEmpty, c.want.trailingEmpty);
    }
}
