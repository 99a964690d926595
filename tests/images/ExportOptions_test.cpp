// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog of a picture written: what it proposes and offers for each format, the
// layout chosen reaching the file (read back by Qt and by PIL), Cancel leaving everything as
// it was, a layout too large refused, and the choice kept in the additions' settings file for
// the next time.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "commands/Editor.h"
#include "commands/PictureCommands.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/Files.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

// Top left pixel; bottom right pixel; the top row.
const QStringList kEntries = {QStringLiteral("#aA=8000000000000000"),
                              QStringLiteral("#aB=0000000000000001"),
                              QStringLiteral("#aC=FF00000000000000")};

bool isBlack(const QImage& image, int x, int y) {
    const QRgb rgb = image.pixel(x, y);
    return qAlpha(rgb) == 255 && qGray(rgb) < 128;
}

// The alpha and grey of each point of the picture at `path` as Python's PIL reads them, one
// "alpha grey" a line after a line "width height"; empty when PIL is not at hand.
QStringList pilPixels(const QString& path, const std::vector<QPoint>& points) {
    QString script = QStringLiteral(
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1])\nim.load()\n"
        "print(im.size[0], im.size[1])\nrgba = im.convert('RGBA')\n");
    for (const QPoint& p : points) {
        script +=
            QStringLiteral("r, g, b, a = rgba.getpixel((%1, %2))\nprint(a, (r + g + b) // 3)\n")
                .arg(p.x())
                .arg(p.y());
    }
    // The system's Python, which has Debian's PIL, before any other on the path.
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess process;
        process.start(python, {QStringLiteral("-c"), script, path});
        if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0) {
            return QString::fromUtf8(process.readAllStandardOutput()).trimmed().split('\n');
        }
    }
    return {};
}

class ExportOptions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        editor.pictures = &library;
        editor.sprache = 2;
        editor.zeilen.assign(kEntries);
        editor.dateigeladen = true;
    }

    // Exports the list to `name` in the folder, the options dialog answering `answer`
    // (nothing: Cancel).
    void exportAs(const QString& name, std::optional<SheetLayout> answer) {
        platform.imageChoices = {ImageDialogChoice{dir.filePath(name), 0}};
        platform.exportLayouts = {answer};
        exportListAsPicture(editor);
    }
    QString settingsFile() const { return platform.config + QStringLiteral("/settings.ini"); }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
    const ImageLibrary library;
};

TEST_F(ExportOptions, TheLayoutChosenReachesTheSheetAsQtAndPilReadIt) {
    exportAs(QStringLiteral("sheet.png"), SheetLayout{2, 3, true, true});

    ASSERT_EQ(platform.exportOptions.size(), 1u);
    const FakePlatform::ExportOptionsShown& shown = platform.exportOptions[0];
    EXPECT_EQ(shown.request.fileName, QStringLiteral("sheet.png"));
    EXPECT_EQ(shown.request.sprache, 2);
    EXPECT_TRUE(shown.request.cells);
    EXPECT_TRUE(shown.request.transparency);
    EXPECT_EQ(shown.request.layout, (SheetLayout{16, 16, false, false})) << "the first time";
    // What the dialog showed: the proposed sheet, three cells of 128 pixels in a row, and the
    // chosen one.
    EXPECT_EQ(QImage::fromData(shown.proposed.png).size(), QSize(384, 128));
    EXPECT_EQ(QImage::fromData(shown.answered.png).size(), QSize(49, 49));
    EXPECT_TRUE(shown.proposed.refusal.isEmpty());
    EXPECT_TRUE(platform.boxes.empty()) << "a PNG keeps everything";

    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    const QImage sheet(path);
    // Two columns of cells 24 pixels wide, one pixel between them.
    ASSERT_EQ(sheet.size(), QSize(49, 49));
    EXPECT_TRUE(isBlack(sheet, 0, 0) && isBlack(sheet, 2, 2)) << "A's pixel, 3 x 3";
    EXPECT_FALSE(isBlack(sheet, 3, 0));
    EXPECT_TRUE(isBlack(sheet, 46, 21) && isBlack(sheet, 48, 23)) << "B's pixel, after the gap";
    EXPECT_TRUE(isBlack(sheet, 0, 25) && isBlack(sheet, 23, 27)) << "C's row, the second row";
    for (int k = 0; k < 49; ++k) {
        EXPECT_EQ(qAlpha(sheet.pixel(24, k)), 0) << "the gap, transparent, at " << k;
        EXPECT_EQ(qAlpha(sheet.pixel(k, 24)), 0) << k;
    }
    EXPECT_EQ(qAlpha(sheet.pixel(36, 36)), 0) << "the empty fourth cell";

    const QStringList pil =
        pilPixels(path, {{0, 0}, {2, 2}, {24, 10}, {47, 22}, {10, 26}, {36, 36}});
    if (pil.isEmpty()) {
        GTEST_SKIP() << "PIL (python3-pil) is not installed";
    }
    EXPECT_EQ(pil, (QStringList{"49 49", "255 0", "255 0", "0 255", "255 0", "255 0", "0 255"}));
}

TEST_F(ExportOptions, EachFormatIsOfferedWhatItHolds) {
    // An X bitmap holds no transparency: off, whatever was chosen; its scale starts at 1.
    platform.answers = {MsgAnswer::Ok};  // what it cannot keep, told as before
    exportAs(QStringLiteral("sheet.xbm"), SheetLayout{1, 2, false, true});
    EXPECT_EQ(platform.boxes.size(), 1u);
    ASSERT_EQ(platform.exportOptions.size(), 1u);
    EXPECT_FALSE(platform.exportOptions[0].request.transparency);
    EXPECT_EQ(platform.exportOptions[0].request.layout, (SheetLayout{16, 1, false, false}));
    const QImage bitmap(dir.filePath(QStringLiteral("sheet.xbm")), "XBM");
    EXPECT_EQ(bitmap.size(), QSize(16, 48)) << "one column, scale 2";
    EXPECT_FALSE(bitmap.hasAlphaChannel());

    // A single icon has no columns and no gap: it is written as it always was, at its scale.
    editor.icon.IconEinfuegen(QStringLiteral("8000000000000001"));
    platform.imageChoices = {ImageDialogChoice{dir.filePath(QStringLiteral("icon.png")), 0}};
    platform.exportLayouts = {SheetLayout{7, 4, true, false}};
    saveIconAsImage(editor);
    ASSERT_EQ(platform.exportOptions.size(), 2u);
    const ExportOptionsRequest& icon = platform.exportOptions[1].request;
    EXPECT_FALSE(icon.cells);
    EXPECT_TRUE(icon.transparency);
    EXPECT_EQ(icon.layout, (SheetLayout{16, 16, false, false}));
    const QImage written(dir.filePath(QStringLiteral("icon.png")));
    EXPECT_EQ(written.size(), QSize(32, 32));
    EXPECT_TRUE(isBlack(written, 0, 0) && isBlack(written, 31, 31) && !isBlack(written, 4, 0));

    // A header and the fonts have no layout: no dialog, written at once.
    for (const QString& name :
         {QStringLiteral("list.h"), QStringLiteral("list.bdf"), QStringLiteral("list.psf")}) {
        SCOPED_TRACE(name.toStdString());
        platform.answers = {MsgAnswer::Ok};  // a console font keeps no names
        exportAs(name, std::nullopt);
        EXPECT_TRUE(QFile::exists(dir.filePath(name)));
        EXPECT_EQ(platform.exportOptions.size(), 2u);
    }
}

TEST_F(ExportOptions, CancelWritesNothingAndChangesNothing) {
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    ASSERT_TRUE(writeBytes(path, "what was there"));
    const QString xbm = dir.filePath(QStringLiteral("sheet.xbm"));
    ASSERT_TRUE(writeBytes(xbm, "the bitmap before"));

    exportAs(QStringLiteral("sheet.png"), std::nullopt);
    exportAs(QStringLiteral("sheet.xbm"), std::nullopt);
    ASSERT_EQ(platform.exportOptions.size(), 2u);
    EXPECT_EQ(fileBytes(path), QByteArray("what was there"));
    // The options come first: the bitmap's losses are not asked about after a Cancel.
    EXPECT_EQ(fileBytes(xbm), QByteArray("the bitmap before"));
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(QFile::exists(settingsFile())) << "nothing remembered";
    EXPECT_EQ(editor.zeilen.count(), 3);
    EXPECT_FALSE(editor.dateigeaendert);

    // OK there, then Cancel in the losses box: still nothing written.
    platform.answers = {MsgAnswer::Cancel};
    exportAs(QStringLiteral("sheet.xbm"), SheetLayout{1, 1, false, false});
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_THAT(platform.boxes[0].text, TextStartsWith("sheet.xbm cannot keep everything:"));
    EXPECT_EQ(fileBytes(xbm), QByteArray("the bitmap before"));
}

TEST_F(ExportOptions, ALayoutTooLargeIsRefusedWithItsReason) {
    // 40 icons in a row at scale 64: 20,480 pixels wide.
    QStringList many;
    for (int k = 0; k < 40; ++k) {
        many << QStringLiteral("#aI%1=FF00000000000000").arg(k);
    }
    editor.zeilen.assign(many);
    for (const int sprache : {1, 2}) {
        editor.sprache = sprache;
        exportAs(QStringLiteral("big.png"), SheetLayout{40, 64, false, false});
        const SheetPreview& refused = platform.exportOptions.back().answered;
        EXPECT_TRUE(refused.png.isEmpty());
        EXPECT_THAT(refused.refusal, TextContains(texts::pictureSheetTooLarge.pick(sprache)));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("big.png"))));
    // The largest that fits: 32 columns of 128 pixels, 4096 wide.
    exportAs(QStringLiteral("big.png"), SheetLayout{32, 16, false, false});
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("big.png"))).size(), QSize(4096, 256));
}

TEST_F(ExportOptions, TheChoiceIsRememberedInTheSettingsFileForTheNextTime) {
    exportAs(QStringLiteral("sheet.png"), SheetLayout{5, 3, true, true});
    {
        const QSettings settings(settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(settings.value("export/scale-png").toInt(), 3);
        EXPECT_EQ(settings.value("export/columns").toInt(), 5);
        EXPECT_TRUE(settings.value("export/gap").toBool());
        EXPECT_TRUE(settings.value("export/transparent").toBool());
    }
    EXPECT_FALSE(QFile::exists(platform.config + QStringLiteral("/lang.sel")));

    exportAs(QStringLiteral("again.png"), std::nullopt);
    EXPECT_EQ(platform.exportOptions.back().request.layout, (SheetLayout{5, 3, true, true}));
    // A bitmap has a scale of its own and leaves the PNG's transparency as it was.
    platform.answers = {MsgAnswer::Ok};
    exportAs(QStringLiteral("sheet.xbm"), SheetLayout{2, 4, false, false});
    EXPECT_EQ(platform.exportOptions.back().request.layout, (SheetLayout{5, 1, true, false}));
    exportAs(QStringLiteral("again.png"), std::nullopt);
    EXPECT_EQ(platform.exportOptions.back().request.layout, (SheetLayout{2, 3, false, true}));
    // A single icon leaves the sheet's columns and gap as they were.
    platform.imageChoices = {ImageDialogChoice{dir.filePath(QStringLiteral("icon.png")), 0}};
    platform.exportLayouts = {SheetLayout{16, 8, false, false}};
    saveIconAsImage(editor);
    exportAs(QStringLiteral("again.png"), std::nullopt);
    EXPECT_EQ(platform.exportOptions.back().request.layout, (SheetLayout{2, 8, false, false}));

    // What a hand made unusable gives the defaults.
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue("export/scale-png", 65);
        settings.setValue("export/columns", "many");
        settings.setValue("export/gap", "perhaps");
    }
    exportAs(QStringLiteral("again.png"), std::nullopt);
    EXPECT_EQ(platform.exportOptions.back().request.layout, (SheetLayout{16, 16, false, false}));
}

}  // namespace
