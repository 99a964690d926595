// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog between a picture chosen and what it changes: the threshold, "light is
// on" and the cell size change the icons taken, a sheet's own layout is proposed, a refused
// combination says why, Cancel changes nothing, fonts are taken as they are, and the last
// threshold and "light is on" come back from the additions' settings file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/PictureCommands.h"
#include "core/AdditionSettings.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "support/CoreTestApp.h"
#include "support/EditorExpectations.h"
#include "support/FakePlatform.h"
#include "support/ListContents.h"
#include "support/QStringPrinter.h"

namespace {

const auto* const qtApp = addCoreTestApp();

// A picture of two cells: the first with a dark grey pixel (100) at its top left and a light
// grey one (180) beside it, the second with a black pixel at its bottom right.
QImage twoCells() {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(100, 100, 100));
    image.setPixel(1, 0, qRgb(180, 180, 180));
    image.setPixel(15, 7, qRgb(0, 0, 0));
    return image;
}

PictureReadOptions withCell(PictureReadOptions options, int width, int height) {
    options.cellWidth = width;
    options.cellHeight = height;
    return options;
}

class ImportOptions : public ::testing::Test {
protected:
    // The settings file of the additions in a folder of the test's own, set before the first
    // settings are read.
    static void SetUpTestSuite() {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        settings()->clear();
        editor.pictures = &library;
        editor.sprache = 2;
    }

    QString save(const QImage& image, const QString& name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // Appends the picture at `path`, the options dialog answering as `importAnswers` say
    // (nothing queued: it takes what it proposes).
    bool append(const QString& path) {
        platform.imageChoices = {ImageDialogChoice{path, 0}};
        return appendIconsFromImage(editor);
    }
    // The additions' settings in the platform's configuration folder, where the dialog's
    // options are kept.
    std::unique_ptr<QSettings> settings() const { return additionSettingsIn(platform.config); }
    QString settingsFile() const { return platform.config + QStringLiteral("/settings.ini"); }

    // Whether the settings file holds options of the dialog.
    bool keptAny() const {
        const QSettings file(settingsFile(), QSettings::IniFormat);
        return file.contains(QStringLiteral("import/threshold")) ||
               file.contains(QStringLiteral("import/lightIsOn"));
    }

    QTemporaryDir dir;
    FakePlatform platform;
    Editor editor{platform};
    const ImageLibrary library;
};

}  // namespace

TEST_F(ImportOptions, TheThresholdLightIsOnAndTheCellSizeChangeTheIconsTaken) {
    const QString path = save(twoCells(), QStringLiteral("Bild.png"));
    PictureReadOptions proposed;
    proposed.cellWidth = proposed.cellHeight = 8;
    PictureReadOptions threshold200 = proposed;
    threshold200.threshold = 200;
    PictureReadOptions threshold100 = proposed;
    threshold100.threshold = 100;
    PictureReadOptions light = proposed;
    light.invert = true;
    const struct {
        const char* what;
        PictureReadOptions options;
        QStringList entries;
        QString count;
    } cases[] = {
        {"as proposed: 128, dark is on, 8 x 8",
         proposed,
         {"#aBild1=8000000000000000", "#aBild2=0000000000000001"},
         "2 icons"},
        {"threshold 200 takes the light grey too",
         threshold200,
         {"#aBild1=C000000000000000", "#aBild2=0000000000000001"},
         "2 icons"},
        {"threshold 100: the grey of 100 is not below it",
         threshold100,
         {"#aBild1=0000000000000000", "#aBild2=0000000000000001"},
         "2 icons"},
        {"light is on", light, {"#aBild1=7FFFFFFFFFFFFFFF", "#aBild2=FFFFFFFFFFFFFFFE"}, "2 icons"},
        {"one cell of 16 x 8, scaled down by area",
         withCell(proposed, 16, 8),
         {"#aBild=0000000000000001"},
         "1 icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        editor.zeilen = IconList();
        editor.dateigeladen = false;
        platform.importAnswers = {c.options};
        ASSERT_TRUE(append(path));
        EXPECT_EQ(allSlots(editor.zeilen).mid(1, editor.zeilen.count()), c.entries);
        ASSERT_FALSE(platform.importDialogs.empty());
        const ImportOptionsRequest& request = platform.importDialogs.back();
        EXPECT_EQ(request.proposed.threshold, 128);
        EXPECT_FALSE(request.proposed.invert);
        EXPECT_EQ(QSize(request.proposed.cellWidth, request.proposed.cellHeight), QSize(8, 8));
        EXPECT_TRUE(request.optionsApply);
        EXPECT_EQ(request.pictureSize, QSize(16, 8));
        EXPECT_EQ(request.fileName, QStringLiteral("Bild.png"));
        // What the dialog showed for the options taken is what was taken.
        const ImportPreview& shown = platform.importTakenPreviews.back();
        EXPECT_EQ(shown.count, c.count);
        EXPECT_TRUE(shown.refusal.isEmpty());
        ASSERT_EQ(shown.icons.size(), std::size_t(c.entries.size()));
        // Each case from the defaults: what was taken is kept for the next dialog.
        settings()->clear();
    }
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ImportOptions, CancelChangesNothingAndKeepsNoSettings) {
    const QString path = save(twoCells(), QStringLiteral("Bild.png"));
    editor.zeilen.assign({QStringLiteral("#aEins=0102030405060708")});
    editor.dateigeladen = true;
    editor.dateigeaendert = false;
    IconAnzeigen(editor, QStringLiteral("1111111111111111"));
    editor.icon.icongeaendert = false;
    editor.name = QStringLiteral("Bleibt");
    editor.altcode = QStringLiteral("2222222222222222");
    editor.windowTitle = QStringLiteral("Z.O.F. - Liste.txt");
    const QStringList before = allSlots(editor.zeilen);

    platform.importAnswers = {std::nullopt, std::nullopt};
    EXPECT_FALSE(append(path));
    platform.imageChoices = {ImageDialogChoice{path, 0}};
    loadIconImage(editor);

    ASSERT_EQ(platform.importDialogs.size(), 2u);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_EQ(allSlots(editor.zeilen), before);
    EXPECT_FALSE(editor.dateigeaendert);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("1111111111111111"));
    EXPECT_FALSE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.name, QStringLiteral("Bleibt"));
    EXPECT_EQ(editor.altcode, QStringLiteral("2222222222222222"));
    EXPECT_EQ(editor.windowTitle, QStringLiteral("Z.O.F. - Liste.txt"));
    EXPECT_FALSE(keptAny()) << "nothing kept of a cancelled dialog";
    // A load says that it takes the first icon; an append does not.
    EXPECT_EQ(platform.importDialogs[0].notes, QStringList());
    EXPECT_EQ(platform.importDialogs[1].notes, QStringList{texts::importFirstIsLoaded.en});
}

TEST_F(ImportOptions, TheLastThresholdAndLightIsOnAreKeptInTheSettingsFileAndProposedNext) {
    const QString path = save(twoCells(), QStringLiteral("Bild.png"));
    // At 77 the grey of 100 is light, and light is on.
    PictureReadOptions taken = withCell({}, 8, 8);
    taken.threshold = 77;
    taken.invert = true;
    platform.importAnswers = {taken};
    platform.imageChoices = {ImageDialogChoice{path, 0}};
    loadIconImage(editor);
    EXPECT_EQ(editor.icon.codezeile, QStringLiteral("FFFFFFFFFFFFFFFF"));

    // Read back from the file itself; the language file is not touched.
    {
        const QSettings file(settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("import/threshold")).toInt(), 77);
        EXPECT_EQ(file.value(QStringLiteral("import/lightIsOn")).toBool(), true);
    }
    EXPECT_FALSE(QFile::exists(platform.directory + QStringLiteral("/lang.sel")));

    // The next dialog proposes them, with the cell of 8 x 8 again (the cell belongs to a
    // picture), and gives the icons they give.
    ASSERT_TRUE(append(path));
    ASSERT_EQ(platform.importDialogs.size(), 2u);
    const PictureReadOptions& proposed = platform.importDialogs[1].proposed;
    EXPECT_EQ(proposed.threshold, 77);
    EXPECT_TRUE(proposed.invert);
    EXPECT_EQ(QSize(proposed.cellWidth, proposed.cellHeight), QSize(8, 8));
    EXPECT_EQ(allSlots(editor.zeilen).mid(1, 2),
              (QStringList{"#aBild1=FFFFFFFFFFFFFFFF", "#aBild2=FFFFFFFFFFFFFFFE"}));

    // A value edited by hand out of its range proposes the default again.
    settings()->setValue(QStringLiteral("import/threshold"), 999);
    ASSERT_TRUE(append(path));
    EXPECT_EQ(platform.importDialogs.back().proposed.threshold, 128);
}

TEST_F(ImportOptions, ASheetWrittenHereProposesItsOwnLayoutAndAnotherCellCutsItAnew) {
    PictureWriteOptions options;
    options.layout.scale = 2;
    options.layout.columns = 2;
    const QByteArray sheet =
        library.writePicture({{QStringLiteral("Herz"), {0x80, 0, 0, 0, 0, 0, 0, 0}},
                              {QStringLiteral("Kreis"), {0, 0, 0, 0, 0, 0, 0, 1}}},
                             library.named("png"), QString(), options);
    const QString path = write(QStringLiteral("Blatt.png"), sheet);

    ASSERT_TRUE(append(path));
    const ImportOptionsRequest& request = platform.importDialogs.back();
    EXPECT_EQ(QSize(request.proposed.cellWidth, request.proposed.cellHeight), QSize(16, 16));
    EXPECT_EQ(request.pictureSize, QSize(32, 16));
    EXPECT_EQ(allSlots(editor.zeilen).mid(1, editor.zeilen.count()),
              (QStringList{"#aHerz=8000000000000000", "#aKreis=0000000000000001"}));

    // Cells of 8 x 8: the sheet's pixels are cut as any picture's, named after the file.
    editor.zeilen = IconList();
    editor.dateigeladen = false;
    platform.importAnswers = {withCell(request.proposed, 8, 8)};
    ASSERT_TRUE(append(path));
    EXPECT_EQ(editor.zeilen.count(), 8);
    EXPECT_EQ(editor.zeilen.slot(1), QStringLiteral("#aBlatt1=C0C0000000000000"));
    EXPECT_EQ(platform.importTakenPreviews.back().count, QStringLiteral("8 icons"));
}

TEST_F(ImportOptions, ARefusedCombinationSaysWhyAndAnotherCellReadsThePicture) {
    QImage odd(12, 8, QImage::Format_RGB32);
    odd.fill(Qt::black);
    const QString path = save(odd, QStringLiteral("Schief.png"));

    // Refused as proposed; taking it anyway (only the scripted dialog can) is refused as before.
    EXPECT_FALSE(append(path));
    ASSERT_EQ(platform.importProposedPreviews.size(), 1u);
    const ImportPreview& refused = platform.importProposedPreviews[0];
    EXPECT_EQ(refused.refusal,
              QStringLiteral("No icons: the picture's width and height are not multiples of its "
                             "cell"));
    EXPECT_TRUE(refused.icons.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("Schief.png cannot be read as an image:\r") +
                                          texts::pictureNotMultiple.en);

    // A cell of the picture's size gives one icon.
    platform.boxes.clear();
    platform.importAnswers = {withCell(platform.importDialogs[0].proposed, 12, 8)};
    ASSERT_TRUE(append(path));
    EXPECT_EQ(editor.zeilen.slot(1), QStringLiteral("#aSchief=FFFFFFFFFFFFFFFF"));
    EXPECT_TRUE(platform.boxes.empty());

    // More icons than the list has room for, in the language of the editor.
    QStringList full;
    for (int k = 0; k < IconList::MaxEntries - 1; ++k) {
        full << QStringLiteral("#aE%1=0000000000000000").arg(k);
    }
    editor.zeilen.assign(full);
    editor.sprache = 1;
    const QString two = save(twoCells(), QStringLiteral("Zwei.png"));
    platform.importAnswers = {std::nullopt};
    EXPECT_FALSE(append(two));
    EXPECT_EQ(platform.importProposedPreviews.back().refusal,
              QStringLiteral("Das Bild enthält 2 Icons, in die Liste passen nur noch 1."));
    EXPECT_EQ(platform.importProposedPreviews.back().count, QStringLiteral("2 Icons"));
    platform.importAnswers = {withCell(platform.importDialogs.back().proposed, 16, 8)};
    EXPECT_TRUE(append(two));
    EXPECT_TRUE(platform.importTakenPreviews.back().refusal.isEmpty());
    EXPECT_EQ(editor.zeilen.count(), IconList::MaxEntries);
}

TEST_F(ImportOptions, AFontIsTakenAsItIsAndADamagedPictureIsRefusedBeforeTheDialog) {
    const QByteArray bdf = library.writePicture(
        {{QStringLiteral("A"), {1, 2, 3, 4, 5, 6, 7, 8}}, {QStringLiteral("B"), {}}},
        library.named("bdf"), QStringLiteral("Schrift"), {});
    const QString font = write(QStringLiteral("Schrift.bdf"), bdf);
    PictureReadOptions odd;
    odd.threshold = 3;
    odd.invert = true;
    odd.cellWidth = 5;
    platform.importAnswers = {odd};
    ASSERT_TRUE(append(font));
    const ImportOptionsRequest& request = platform.importDialogs.back();
    EXPECT_FALSE(request.optionsApply);
    EXPECT_TRUE(request.pictureSize.isEmpty());
    EXPECT_EQ(platform.importTakenPreviews.back().count, QStringLiteral("2 icons"));
    EXPECT_EQ(editor.zeilen.slot(1), QStringLiteral("#aA=0102030405060708"));
    EXPECT_FALSE(keptAny()) << "a font's options are not kept";

    // A damaged picture: no option mends it, so no dialog comes up.
    QByteArray png;
    {
        QFile whole(save(twoCells(), QStringLiteral("heil.png")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        png = whole.readAll();
    }
    const std::size_t shown = platform.importDialogs.size();
    EXPECT_FALSE(append(write(QStringLiteral("kaputt.png"), png.left(png.size() - 10))));
    EXPECT_EQ(platform.importDialogs.size(), shown);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, QStringLiteral("kaputt.png cannot be read as an image:\r") +
                                          texts::pictureDamaged.en);
}

TEST_F(ImportOptions, AnAnimationSaysInBothLanguagesThatOnlyItsFirstFrameIsRead) {
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (magick.isEmpty()) {
        GTEST_SKIP() << "ImageMagick (imagemagick) is not installed";
    }
    const QString gif = dir.filePath(QStringLiteral("Lauf.gif"));
    ASSERT_EQ(QProcess::execute(magick, {QStringLiteral("-size"), QStringLiteral("8x8"),
                                         QStringLiteral("xc:black"), QStringLiteral("xc:white"),
                                         QStringLiteral("xc:white"), gif}),
              0);
    for (const int sprache : {1, 2}) {
        editor.sprache = sprache;
        editor.zeilen = IconList();
        editor.dateigeladen = false;
        ASSERT_TRUE(append(gif));
        EXPECT_EQ(platform.importDialogs.back().notes,
                  QStringList{sprache == 1 ? QStringLiteral("Das Bild ist animiert: von seinen "
                                                            "3 Bildern wird nur das erste gelesen.")
                                           : QStringLiteral("The picture is animated: of its 3 "
                                                            "frames only the first is read.")});
        EXPECT_EQ(editor.zeilen.slot(1), QStringLiteral("#aLauf=FFFFFFFFFFFFFFFF"));
    }
}
