// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the main window's grid menu on the offscreen platform: the icon copied as a
// PNG with its code line beside it, a pasted image, a picture loaded and saved through the
// image dialog, which leaves the file dialog of the list and icon commands as it was.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include "commands/PictureFormats.h"
#include "support/MainWindowFixture.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"

namespace {

const auto* const qtApp = addQtTestApp();

QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// An 8 x 8 picture with the top-left and bottom-right pixels black.
QImage corners() {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(7, 7, qRgb(0, 0, 0));
    return image;
}

class PictureMenus : public MainWindowFixture {
protected:
    QTemporaryDir folder;
};

TEST_F(PictureMenus, CopyAsImagePutsAPngOfScale16AndTheCodeLineOnTheClipboard) {
    pixel(0, 7).click();  // the top row's leftmost pixel
    pixel(7, 0).click();
    action(Control::mnuRasterAlsBildKopieren)->trigger();
    EXPECT_EQ(platform.clipboard, QStringLiteral("8000000000000001"));
    const QImage image = QImage::fromData(platform.clipboardPng, "png");
    ASSERT_EQ(image.size(), QSize(128, 128));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(16, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(127, 127), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(112, 111), qRgb(255, 255, 255));
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(PictureMenus, APastedImageBecomesTheIconAfterThePastesQuestionAndKeepsTheName) {
    nameField()->setText(QStringLiteral("Stern"));
    platform.clipboardPng = pngOf(corners());
    action(Control::mnuRasterBildEinfuegen)->trigger();
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000001"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Stern"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_TRUE(platform.boxes.empty());  // nothing changed was replaced
    EXPECT_TRUE(pixel(0, 7).isOn());

    // Now the icon is changed: the question first; No keeps it.
    QImage full(8, 8, QImage::Format_RGB32);
    full.fill(Qt::black);
    platform.clipboardPng = pngOf(full);
    platform.answers = {MsgAnswer::No};
    action(Control::mnuRasterBildEinfuegen)->trigger();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, texts::deleteQuestion.de);
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000001"));
    platform.answers = {MsgAnswer::Yes};
    action(Control::mnuRasterBildEinfuegen)->trigger();
    EXPECT_EQ(codeLine(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Stern"));
    EXPECT_EQ(editor.altcode, QStringLiteral("8000000000000001"));

    // No image, and an image that is no icon: a message each, the icon stays.
    platform.clipboardPng.clear();
    action(Control::mnuRasterBildEinfuegen)->trigger();
    EXPECT_EQ(platform.boxes.back().text, texts::clipboardNoImage.de);
    platform.clipboardPng = pngOf(QImage(9, 8, QImage::Format_RGB32));
    action(Control::mnuRasterBildEinfuegen)->trigger();
    EXPECT_EQ(platform.boxes.back().text,
              QStringLiteral("Die Zwischenablage kann nicht als Bild gelesen werden:\r") +
                  texts::pictureNotMultiple.de);
    EXPECT_EQ(codeLine(), QStringLiteral("FFFFFFFFFFFFFFFF"));
}

TEST_F(PictureMenus, TheTextPasteStaysTheTextPasteWhateverTheClipboardHolds) {
    platform.clipboardPng = pngOf(corners());
    platform.clipboard = QStringLiteral("00000000000000FF");
    action(Control::mnuEinfügen)->trigger();
    EXPECT_EQ(codeLine(), QStringLiteral("00000000000000FF"));
}

TEST_F(PictureMenus, ALoadedPictureIsLoadedLikeAnIconFileAndTheListDialogKeepsItsSettings) {
    const QString path = folder.filePath(QStringLiteral("Mein Ball.v2.png"));
    ASSERT_TRUE(corners().save(path));
    editor.cdo.fileName = QStringLiteral("/lists/Liste.txt");
    editor.cdo.fileTitle = QStringLiteral("Liste.txt");
    const FileDialogState before = editor.cdo;
    editor.altcode = QStringLiteral("1111111111111111");
    platform.imageChoices = {ImageDialogChoice{path, 0}};
    action(Control::mnuRasterBildLaden)->trigger();
    ASSERT_EQ(platform.imageDialogs.size(), 1u);
    EXPECT_EQ(platform.imageDialogs[0].title, texts::loadImageTitle.de);
    EXPECT_EQ(platform.imageDialogs[0].mode, FileDialogMode::Open);
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000001"));
    EXPECT_EQ(nameField()->text(), QStringLiteral("Mein Ball.v2"));
    EXPECT_TRUE(editor.icon.icongeaendert);
    EXPECT_EQ(editor.altcode, QStringLiteral("1111111111111111"));
    EXPECT_EQ(editor.cdo.fileName, before.fileName);
    EXPECT_EQ(editor.cdo.fileTitle, before.fileTitle);
    EXPECT_EQ(editor.cdo.title, before.title);

    // A damaged picture: its message, nothing changed.
    QFile broken(folder.filePath(QStringLiteral("kaputt.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(pngOf(corners()).left(40));
    broken.close();
    nameField()->setText(QStringLiteral("Bleibt"));
    platform.imageChoices = {ImageDialogChoice{broken.fileName(), 0}};
    action(Control::mnuRasterBildLaden)->trigger();
    EXPECT_EQ(platform.boxes.back().text,
              QStringLiteral("kaputt.png kann nicht als Bild gelesen werden:\r") +
                  texts::pictureDamaged.de);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Bleibt"));
}

TEST_F(PictureMenus, SaveAsImageWritesAPngOrAnXBitmapByTheFilter) {
    find<QAction>(Control::mnuEnglish)->trigger();
    pixel(0, 7).click();
    nameField()->setText(QStringLiteral("Ecke"));
    platform.imageChoices = {ImageDialogChoice{folder.filePath(QStringLiteral("one")), 0},
                             ImageDialogChoice{folder.filePath(QStringLiteral("two")), 1}};
    // An X bitmap keeps no name: asked first, OK writes it.
    platform.answers = {MsgAnswer::Ok};
    action(Control::mnuRasterAlsBildSpeichern)->trigger();
    action(Control::mnuRasterAlsBildSpeichern)->trigger();
    ASSERT_EQ(platform.imageDialogs.size(), 2u);
    EXPECT_EQ(platform.imageDialogs[0].title, texts::saveImageTitle.en);
    EXPECT_EQ(platform.imageDialogs[0].proposedName, QStringLiteral("Ecke.png"));
    EXPECT_EQ(platform.imageDialogs[0].filters,
              (QStringList{texts::pngFilter.en, texts::xbmFilter.en}));
    const QImage png(folder.filePath(QStringLiteral("one.png")));
    ASSERT_EQ(png.size(), QSize(128, 128));
    EXPECT_EQ(png.pixel(0, 0), qRgb(0, 0, 0));
    const QImage xbm(folder.filePath(QStringLiteral("two.xbm")));
    ASSERT_EQ(xbm.size(), QSize(8, 8));
    EXPECT_EQ(xbm.pixelIndex(0, 0) != xbm.pixelIndex(1, 0), true);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(
        platform.boxes[0].text,
        QStringLiteral("two.xbm cannot keep everything:\rnames lost: 1 entry\rWrite it anyway?"));
    EXPECT_EQ(platform.boxes[0].buttons, MsgButtons::OkCancel);
}

}  // namespace

// The access key of a caption: the character after its single "&", lower case; none without.
static QChar accessKey(const QString& caption) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    return amp >= 0 && amp + 1 < caption.size() ? caption[amp + 1].toLower() : QChar();
}

TEST_F(PictureMenus, EveryPictureEntryOfTheGridHasAnAccessKeyOfItsOwnInBothLanguages) {
    auto* menu = find<QMenu>(Control::mnuRaster);
    const struct {
        Control language;
        // Of the picture entries, in their order, then Describe the icon's and "As on the
        // handheld"'s.
        QString keys;
    } cases[] = {{Control::mnuEnglish, "psgvoh"}, {Control::mnuDeutsch, "keacbh"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.toStdString());
        find<QAction>(c.language)->trigger();
        QString keys;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            const QChar key = accessKey(a->text());
            if (!key.isNull()) {
                EXPECT_FALSE(keys.contains(key)) << "the key " << key.toLatin1() << " twice";
                keys += key;
            }
        }
        // Each key once: the h kept free for "As on the handheld" is its own and the last.
        EXPECT_TRUE(keys.endsWith(c.keys)) << keys.toStdString();
        EXPECT_EQ(keys.count(u'h'), 1) << keys.toStdString();
    }
}
