// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's options dialog in the real main window over the real platform, the picture
// chosen by a file dialog that answers at once: its captions, access keys, buddies, tool tips
// and accessible names in both languages, the Tab order, what the preview paints and counts
// as the threshold, "light is on" and the cell size change, a refused cell, OK by Enter and
// Cancel by Escape, and the main window working on afterwards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "commands/Editor.h"
#include "core/AdditionSettings.h"
#include "core/ControlNames.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "support/FindControl.h"
#include "support/PixelCell.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "support/WhenShown.h"
#include "widgets/BrowserWindow.h"
#include "widgets/ImportOptionsDialog.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PixelGrid.h"
#include "widgets/QtPlatform.h"
#include "widgets/ThumbnailGrid.h"

namespace {

const auto* const qtApp = addQtTestApp();

namespace names = importDialogNames;

// The real platform, whose image file dialog picks `picture` at once.
class PicturePlatform : public QtPlatform {
public:
    std::optional<ImageDialogChoice> showImageDialog(const ImageDialogRequest&) override {
        return ImageDialogChoice{picture, 0};
    }
    QString picture;
};

// What the preview paints of icon `icon`: its code line, read pixel by pixel.
QString paintedCode(const QImage& image, int icon) {
    QString code;
    for (int row = 0; row < 8; ++row) {
        int byte = 0;
        for (int column = 0; column < 8; ++column) {
            const QColor colour =
                image.pixelColor(ImportPreviewView::pixelCentre(icon, row, column));
            byte = (byte << 1) | (colour == Qt::black ? 1 : 0);
        }
        code += QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return code;
}

// Whether anything of the picture is black.
bool anyBlack(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == Qt::black) {
                return true;
            }
        }
    }
    return false;
}

// Runs `act` on the browser window as soon as it is the modal window (it has no meta object
// of its own for whenShown).
void whenBrowserShown(std::function<void(BrowserWindow*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* browser = dynamic_cast<BrowserWindow*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(browser);
        }
    });
    timer->start();
}

template <typename T>
T* part(QWidget* dialog, const char* name) {
    T* child = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The access key of a caption: the letter after its "&", in lower case.
QChar accessKey(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.at(at + 1).toLower() : QChar();
}

class ImportOptionsDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        // The real platform's configuration folder, where the options are kept, is that of the
        // program's name.
        QApplication::setApplicationName(QStringLiteral("Zofograf"));
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        additionSettings()->clear();
        // Two cells: a dark grey (100) and a light grey (180) pixel at the top left of the
        // first, a black one at the bottom right of the second.
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setPixel(0, 0, qRgb(100, 100, 100));
        image.setPixel(1, 0, qRgb(180, 180, 180));
        image.setPixel(15, 7, qRgb(0, 0, 0));
        platform.picture = dir.filePath(QStringLiteral("Zwei.png"));
        ASSERT_TRUE(image.save(platform.picture));
        editor.pictures = &library;
        window = std::make_unique<MainWindow>(editor);
        window->attachPlatform(platform);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    void trigger(Control entry) { find<QAction>(window.get(), entry)->trigger(); }
    QString codeLine() { return find<PaintedLabel>(window.get(), Control::lblCodeZeile)->text(); }
    PixelCell pixel(int row, int index) {
        return PixelCell(find<PixelGrid>(window.get(), Control::pixelGrid), row, index);
    }
    static QImage painted(QWidget* dialog) {
        return part<ImportPreviewView>(dialog, names::preview)->grab().toImage();
    }
    static QString count(QWidget* dialog) { return part<QLabel>(dialog, names::count)->text(); }

    QTemporaryDir dir;
    PicturePlatform platform;
    Editor editor{platform};
    const ImageLibrary library;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(ImportOptionsDialogTest, ItsTextsKeysAndNamesAreThoseOfTheLanguageInBoth) {
    for (const int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        trigger(sprache == 1 ? Control::mnuDeutsch : Control::mnuEnglish);
        bool seen = false;
        whenShown<ImportOptionsDialog>([&](ImportOptionsDialog* dialog) {
            seen = true;
            EXPECT_EQ(dialog->objectName(), QLatin1String(names::dialog));
            EXPECT_EQ(dialog->windowTitle(), texts::importTitle.pick(sprache));
            EXPECT_EQ(part<QLabel>(dialog, names::picture)->text(),
                      texts::importPictureLine.pick(sprache).arg(
                          QStringLiteral("Zwei.png"), QStringLiteral("16"), QStringLiteral("8")));
            auto* threshold = part<QSpinBox>(dialog, names::threshold);
            auto* light = part<QCheckBox>(dialog, names::lightIsOn);
            auto* width = part<QSpinBox>(dialog, names::cellWidth);
            auto* height = part<QSpinBox>(dialog, names::cellHeight);
            auto* ok = part<QPushButton>(dialog, names::ok);
            auto* cancel = part<QPushButton>(dialog, names::cancel);
            const struct {
                QLabel* label;
                QSpinBox* field;
                const Bilingual& caption;
                const Bilingual& tip;
                QString accessible;
            } labelled[] = {
                {part<QLabel>(dialog, names::thresholdLabel), threshold, texts::importThreshold,
                 texts::importThresholdTip, sprache == 1 ? "Schwellwert" : "Threshold"},
                {part<QLabel>(dialog, names::cellWidthLabel), width, texts::importCellWidth,
                 texts::importCellTip, sprache == 1 ? "Zellenbreite" : "Cell width"},
                {part<QLabel>(dialog, names::cellHeightLabel), height, texts::importCellHeight,
                 texts::importCellTip, sprache == 1 ? "Zellenhöhe" : "Cell height"},
            };
            QStringList captions;
            for (const auto& l : labelled) {
                EXPECT_EQ(l.label->text(), l.caption.pick(sprache));
                EXPECT_EQ(l.label->buddy(), l.field);
                EXPECT_EQ(l.field->toolTip(), l.tip.pick(sprache));
                EXPECT_EQ(l.field->accessibleName(), l.accessible);
                captions << l.label->text();
            }
            EXPECT_EQ(light->text(), texts::importLightIsOn.pick(sprache));
            EXPECT_EQ(light->toolTip(), texts::importLightIsOnTip.pick(sprache));
            EXPECT_EQ(ok->text(), texts::importOk.pick(sprache));
            EXPECT_EQ(cancel->text(), texts::importCancel.pick(sprache));
            captions << light->text() << ok->text() << cancel->text();
            QSet<QChar> keys;
            for (const QString& caption : captions) {
                const QChar key = accessKey(caption);
                EXPECT_FALSE(key.isNull()) << caption.toStdString();
                EXPECT_FALSE(keys.contains(key)) << caption.toStdString();
                keys.insert(key);
            }
            auto* preview = part<ImportPreviewView>(dialog, names::preview);
            const QString two =
                sprache == 1 ? QStringLiteral("2 Icons") : QStringLiteral("2 icons");
            EXPECT_EQ(preview->accessibleName(), texts::importPreviewName.pick(sprache));
            EXPECT_EQ(preview->accessibleDescription(), two);
            EXPECT_EQ(count(dialog), two);
            EXPECT_EQ(part<QPushButton>(dialog, names::ok)->accessibleDescription(), two);

            // Tab goes through the options to OK and Cancel, from the threshold (once the
            // dialog has the keyboard: on a busy machine that comes after it is shown).
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
            EXPECT_TRUE(QTest::qWaitFor([threshold] { return threshold->hasFocus(); }, 5000));
            for (QWidget* next : {static_cast<QWidget*>(light), static_cast<QWidget*>(width),
                                  static_cast<QWidget*>(height), static_cast<QWidget*>(ok),
                                  static_cast<QWidget*>(cancel)}) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_TRUE(next->hasFocus()) << next->objectName().toStdString();
            }
            // Each label's key goes to its field, the check box's key toggles it.
            QTest::keyClick(dialog, accessKey(captions[1]).toLatin1(), Qt::AltModifier);
            EXPECT_TRUE(width->hasFocus());
            QTest::keyClick(dialog, accessKey(light->text()).toLatin1(), Qt::AltModifier);
            // A button's key clicks it as a short animation.
            EXPECT_TRUE(QTest::qWaitFor([light] { return light->isChecked(); }, 2000));
            QTest::keyClick(dialog, accessKey(captions[0]).toLatin1(), Qt::AltModifier);
            EXPECT_TRUE(threshold->hasFocus());
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        trigger(Control::mnuRasterBildLaden);
        EXPECT_TRUE(seen);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST_F(ImportOptionsDialogTest, ThePreviewPaintsAndCountsWhatTheOptionsGiveAndEnterTakesThem) {
    trigger(Control::mnuEnglish);
    bool seen = false;
    whenShown<ImportOptionsDialog>([&](ImportOptionsDialog* dialog) {
        seen = true;
        auto* threshold = part<QSpinBox>(dialog, names::threshold);
        auto* light = part<QCheckBox>(dialog, names::lightIsOn);
        auto* width = part<QSpinBox>(dialog, names::cellWidth);
        auto* ok = part<QPushButton>(dialog, names::ok);
        auto* preview = part<ImportPreviewView>(dialog, names::preview);
        EXPECT_EQ(paintedCode(painted(dialog), 0), QStringLiteral("8000000000000000"));
        EXPECT_EQ(paintedCode(painted(dialog), 1), QStringLiteral("0000000000000001"));

        // Typed as a user types: the field's text replaced by 200.
        threshold->selectAll();
        QTest::keyClicks(threshold, QStringLiteral("200"));
        EXPECT_EQ(threshold->value(), 200);
        EXPECT_EQ(paintedCode(painted(dialog), 0), QStringLiteral("C000000000000000"));
        EXPECT_EQ(count(dialog), QStringLiteral("2 icons"));

        light->click();
        EXPECT_EQ(paintedCode(painted(dialog), 0), QStringLiteral("3FFFFFFFFFFFFFFF"));
        EXPECT_EQ(paintedCode(painted(dialog), 1), QStringLiteral("FFFFFFFFFFFFFFFE"));
        light->click();

        // A cell of 16 x 8: one icon; of 5: refused, nothing painted, OK off.
        width->setValue(16);
        EXPECT_EQ(count(dialog), QStringLiteral("1 icon"));
        EXPECT_EQ(preview->accessibleDescription(), QStringLiteral("1 icon"));
        EXPECT_EQ(ok->accessibleDescription(), QStringLiteral("1 icon"));
        width->setValue(5);
        EXPECT_EQ(count(dialog),
                  QStringLiteral("No icons: the picture's width and height are not multiples of "
                                 "its cell"));
        EXPECT_EQ(preview->accessibleDescription(), count(dialog));
        EXPECT_FALSE(anyBlack(painted(dialog)));
        EXPECT_FALSE(ok->isEnabled());
        // Enter presses nothing while OK is off.
        QTest::keyClick(width, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        width->setValue(8);
        EXPECT_TRUE(ok->isEnabled());
        EXPECT_EQ(paintedCode(painted(dialog), 0), QStringLiteral("C000000000000000"));
        QTest::keyClick(width, Qt::Key_Return);
    });
    trigger(Control::mnuRasterBildLaden);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(codeLine(), QStringLiteral("C000000000000000"));
    EXPECT_EQ(editor.name, QStringLiteral("Zwei"));

    // The main window goes on: a click on a pixel changes the code line, and the next dialog
    // proposes the threshold taken.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    pixel(7, 0).click();
    EXPECT_EQ(codeLine(), QStringLiteral("C000000000000001"));
    int proposed = 0;
    whenShown<ImportOptionsDialog>([&](ImportOptionsDialog* dialog) {
        proposed = part<QSpinBox>(dialog, names::threshold)->value();
        dialog->reject();
    });
    trigger(Control::mnuRasterBildLaden);
    EXPECT_EQ(proposed, 200);
}

TEST_F(ImportOptionsDialogTest, AfterTabbingPastTheButtonsEnterInAFieldStillPressesOk) {
    trigger(Control::mnuEnglish);
    bool seen = false;
    whenShown<ImportOptionsDialog>([&](ImportOptionsDialog* dialog) {
        seen = true;
        auto* threshold = part<QSpinBox>(dialog, names::threshold);
        auto* ok = part<QPushButton>(dialog, names::ok);
        auto* cancel = part<QPushButton>(dialog, names::cancel);
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        EXPECT_TRUE(QTest::qWaitFor([threshold] { return threshold->hasFocus(); }, 5000));
        // Once round: past OK and Cancel, which each take Enter while they hold the focus.
        for (int k = 0; k < 6; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_TRUE(threshold->hasFocus());
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(cancel->isDefault());
        QTest::keyClick(threshold, Qt::Key_Return);
    });
    trigger(Control::mnuRasterBildLaden);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000000"));
}

TEST_F(ImportOptionsDialogTest, EscapeLeavesTheIconTheNameAndTheStepsAsTheyWere) {
    trigger(Control::mnuEnglish);
    pixel(3, 3).click();
    window->findChild<QLineEdit*>(controlName(Control::txtName))->setText(QStringLiteral("Mein"));
    const QString before = codeLine();
    const bool changed = editor.icon.icongeaendert;
    const bool couldStepBack = editor.history.canStepBack();
    whenShown<ImportOptionsDialog>([](ImportOptionsDialog* dialog) {
        part<QCheckBox>(dialog, names::lightIsOn)->click();
        QTest::keyClick(part<QSpinBox>(dialog, names::threshold), Qt::Key_Escape);
    });
    trigger(Control::mnuRasterBildLaden);
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_EQ(codeLine(), before);
    EXPECT_EQ(editor.name, QStringLiteral("Mein"));
    EXPECT_EQ(editor.icon.icongeaendert, changed);
    EXPECT_EQ(editor.history.canStepBack(), couldStepBack);
    EXPECT_FALSE(additionSettings()->contains(QStringLiteral("import/lightIsOn")));

    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    pixel(0, 7).click();
    EXPECT_NE(codeLine(), before);
}

TEST_F(ImportOptionsDialogTest, FromTheBrowserTheDialogComesUpOverItAndOkAppendsWhatItShowed) {
    trigger(Control::mnuEnglish);
    ASSERT_TRUE(editor.zeilen.readText(QStringLiteral("DATEBK3\r\n#aE1=0000000000000000\r\n")));
    editor.dateigeladen = true;
    editor.listControlsEnabled = true;
    editor.showIconsEntryEnabled = true;
    window->refresh();
    QStringList shown;
    bool seen = false;
    whenShown<ImportOptionsDialog>([&](ImportOptionsDialog* dialog) {
        seen = true;
        EXPECT_EQ(count(dialog), QStringLiteral("2 icons"));
        QTest::keyClick(part<QSpinBox>(dialog, names::threshold), Qt::Key_Enter);
    });
    whenBrowserShown([&](BrowserWindow* browser) {
        QPointer<BrowserWindow> open(browser);
        const QPoint at(1, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, browser->grid()->mapToGlobal(at));
        QApplication::sendEvent(browser->grid(), &event);
        QMenu* menu = browser->contextMenu();
        ASSERT_NE(menu, nullptr);
        QAction* append = find<QAction>(menu, Control::browserAppendFromImage);
        menu->hide();
        append->trigger();
        ASSERT_TRUE(open);
        for (const Thumbnail& t : browser->grid()->thumbnails()) {
            shown << t.name;
        }
        // The browser has the keyboard again: Escape closes it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(browser));
        QTest::keyClick(browser, Qt::Key_Escape);
    });
    trigger(Control::mnuIconsDerDATEBK3DateiAnzeigen);
    EXPECT_TRUE(seen);
    EXPECT_EQ(shown, (QStringList{"E1", "Zwei1", "Zwei2"}));
    EXPECT_EQ(editor.zeilen.slot(2), QStringLiteral("#aZwei1=8000000000000000"));
    EXPECT_FALSE(QApplication::activeModalWidget());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QString before = codeLine();
    pixel(0, 0).click();
    EXPECT_NE(codeLine(), before);
}
