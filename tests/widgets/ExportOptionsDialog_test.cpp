// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog of a picture written, opened from the real main window on the real
// platform after Qt's own file dialog: its captions, keys and names in both languages, the
// preview as painted and its size, the fields that mean nothing off, OK by Enter writing what
// was chosen and keeping it in settings.ini, a layout too large refused without OK, Escape
// writing nothing, and the main window working on after each.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "commands/Editor.h"
#include "commands/PictureCommands.h"
#include "core/AdditionSettings.h"
#include "core/ControlNames.h"
#include "core/Texts.h"
#include "images/ImageLibrary.h"
#include "support/Files.h"
#include "support/FindControl.h"
#include "support/PixelCell.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "support/WhenShown.h"
#include "widgets/ExportOptionsDialog.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/PixelGrid.h"
#include "widgets/QtPlatform.h"

namespace {

const auto* const qtApp = addQtTestApp();

template <typename T>
T* child(QWidget* parent, const char* name) {
    auto* widget = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// The access key of a caption: the letter after its "&", lower case; empty for none.
QString accessKey(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toLower() : QString();
}

// The colour painted at the middle of the sheet's pixel (x, y), the preview showing the
// sheet's `sheetSize` pixels in its imageRect.
QRgb paintedPixel(SheetPreviewView* view, QSize sheetSize, int x, int y) {
    const QImage painted = view->grab().toImage();
    const QRect place = view->imageRect();
    const double across = double(place.width()) / sheetSize.width();
    const double down = double(place.height()) / sheetSize.height();
    const qreal ratio = painted.devicePixelRatio();
    return painted.pixel(int((place.left() + (x + 0.5) * across) * ratio),
                         int((place.top() + (y + 0.5) * down) * ratio));
}

class ExportOptionsDialogTest : public ::testing::Test {
protected:
    // The additions' settings and Qt's dialog settings in a folder of the test's own, where
    // the program keeps them (its configuration folder is named after it).
    static void SetUpTestSuite() {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QApplication::setApplicationName(QStringLiteral("Zofograf"));
        configHome = config.path();
    }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        additionSettings()->clear();
        editor.pictures = &library;
        window = std::make_unique<MainWindow>(editor);
        window->attachPlatform(platform);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // The next file dialog chooses `name` in the test's folder; the options dialog after it
    // is handed to `act`, which closes it.
    void choose(const QString& name, std::function<void(ExportOptionsDialog*)> act) {
        const QString path = dir.filePath(name);
        whenShown<QFileDialog>([path, act](QFileDialog* dialog) {
            whenShown<ExportOptionsDialog>([act](ExportOptionsDialog* options) {
                act(options);
                if (options->isVisible()) {
                    ADD_FAILURE() << "the options dialog stayed open";
                    options->reject();
                }
            });
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    }

    // A click on a pixel of the main window still changes the icon.
    void expectTheWindowWorks() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* code = find<PaintedLabel>(window.get(), Control::lblCodeZeile);
        const QString before = code->text();
        PixelCell(find<PixelGrid>(window.get(), Control::pixelGrid), 3, 3).click();
        EXPECT_NE(code->text(), before);
    }

    static inline QString configHome;
    QTemporaryDir dir;
    const ImageLibrary library;
    QtPlatform platform;
    Editor editor{platform};
    std::unique_ptr<MainWindow> window;
};

TEST_F(ExportOptionsDialogTest, TheSheetsOptionsInBothLanguagesWithTheirPreview) {
    editor.zeilen.assign({QStringLiteral("#aA=8000000000000000"),
                          QStringLiteral("#aB=0000000000000001"),
                          QStringLiteral("#aC=FF00000000000000")});
    editor.dateigeladen = true;
    for (const int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        editor.sprache = sprache;
        additionSettings()->clear();  // proposed afresh
        const QString name = QStringLiteral("sheet%1.png").arg(sprache);
        bool seen = false;
        choose(name, [&](ExportOptionsDialog* dialog) {
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), texts::exportOptionsTitle.arg(name).pick(sprache));
            auto* scale = child<QSpinBox>(dialog, "exportScale");
            auto* columns = child<QSpinBox>(dialog, "exportColumns");
            auto* gap = child<QCheckBox>(dialog, "exportGap");
            auto* transparent = child<QCheckBox>(dialog, "exportTransparent");
            auto* view = child<SheetPreviewView>(dialog, "exportPreview");
            auto* size = child<QLabel>(dialog, "exportSize");
            auto* ok = child<QPushButton>(dialog, "exportOK");
            auto* cancel = child<QPushButton>(dialog, "exportCancel");
            auto* scaleLabel = child<QLabel>(dialog, "exportScaleLabel");
            auto* columnsLabel = child<QLabel>(dialog, "exportColumnsLabel");
            if (!scale || !columns || !gap || !transparent || !view || !size || !ok || !cancel ||
                !scaleLabel || !columnsLabel) {
                dialog->reject();
                return;
            }
            // Captions, labels buddied to their fields, one key each, none twice.
            EXPECT_EQ(scaleLabel->text(), texts::exportScaleLabel.pick(sprache));
            EXPECT_EQ(columnsLabel->text(), texts::exportColumnsLabel.pick(sprache));
            EXPECT_EQ(gap->text(), texts::exportGapLabel.pick(sprache));
            EXPECT_EQ(transparent->text(), texts::exportTransparentLabel.pick(sprache));
            EXPECT_EQ(cancel->text(), texts::exportCancel.pick(sprache));
            EXPECT_EQ(scaleLabel->buddy(), scale);
            EXPECT_EQ(columnsLabel->buddy(), columns);
            QStringList keys;
            for (const QString& caption :
                 {scaleLabel->text(), columnsLabel->text(), gap->text(), transparent->text()}) {
                EXPECT_FALSE(accessKey(caption).isEmpty()) << caption.toStdString();
                keys << accessKey(caption);
            }
            for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (!accessKey(button->text()).isEmpty()) {
                    keys << accessKey(button->text());
                }
            }
            keys.removeDuplicates();
            EXPECT_EQ(keys.size(), 4) << keys.join(' ').toStdString();
            // What a screen reader reads of each field: its label, and its tool tip.
            for (QWidget* field :
                 std::initializer_list<QWidget*>{scale, columns, gap, transparent}) {
                QAccessibleInterface* read = QAccessible::queryAccessibleInterface(field);
                ASSERT_NE(read, nullptr);
                EXPECT_FALSE(read->text(QAccessible::Name).isEmpty())
                    << field->objectName().toStdString();
                EXPECT_FALSE(field->toolTip().isEmpty());
            }
            // The label's words, without its access key and its colon, which a screen reader
            // would read out.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(scale)->text(QAccessible::Name),
                      QString(texts::exportScaleLabel.pick(sprache)).remove('&').chopped(1));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(columns)->text(QAccessible::Name),
                      QString(texts::exportColumnsLabel.pick(sprache)).remove('&').chopped(1));
            EXPECT_EQ(scale->toolTip(), texts::exportScaleTip.pick(sprache));
            EXPECT_TRUE(columns->isEnabled() && gap->isEnabled() && transparent->isEnabled());
            EXPECT_EQ(dialog->focusWidget(), scale);
            EXPECT_TRUE(ok->isDefault());

            // Proposed: scale 16, three cells in a row.
            const QString pixels = texts::exportPreviewSize.pick(sprache);
            EXPECT_EQ(size->text(), pixels.arg(384).arg(128));
            EXPECT_EQ(view->accessibleName(),
                      texts::exportPreviewName.pick(sprache).arg(pixels.arg(384).arg(128)));

            // One column of scale 1 with gaps: 8 x 26 pixels, painted pixel for pixel.
            scale->setValue(1);
            columns->setValue(1);
            gap->setChecked(true);
            EXPECT_EQ(size->text(), pixels.arg(8).arg(26));
            EXPECT_EQ(view->image().size(), QSize(8, 26));
            const QSize sheet(8, 26);
            EXPECT_EQ(qGray(paintedPixel(view, sheet, 0, 0)), 0) << "A's pixel";
            EXPECT_EQ(paintedPixel(view, sheet, 1, 0), qRgb(255, 255, 255));
            EXPECT_EQ(paintedPixel(view, sheet, 0, 8), qRgb(255, 255, 255)) << "the gap";
            EXPECT_EQ(qGray(paintedPixel(view, sheet, 7, 16)), 0) << "B's pixel";
            EXPECT_EQ(qGray(paintedPixel(view, sheet, 4, 18)), 0) << "C's row";
            // Transparent: the white shows the chequered ground.
            transparent->setChecked(true);
            EXPECT_NE(paintedPixel(view, sheet, 1, 0), qRgb(255, 255, 255));
            EXPECT_EQ(qGray(paintedPixel(view, sheet, 0, 0)), 0);

            // Scale 64 in one column: 512 pixels wide, three cells and two gaps high.
            scale->setValue(64);
            EXPECT_EQ(size->text(), pixels.arg(512).arg(3 * 512 + 2));
            scale->setValue(1);
            ok->click();
        });
        exportListAsPicture(editor);
        EXPECT_TRUE(seen);
        const QImage written(dir.filePath(name));
        EXPECT_EQ(written.size(), QSize(8, 26));
        EXPECT_EQ(qAlpha(written.pixel(1, 0)), 0);
        expectTheWindowWorks();
    }
}

TEST_F(ExportOptionsDialogTest, ALayoutTooLargeHasNoOkAndEscapeWritesNothing) {
    QStringList many;
    for (int k = 0; k < 9; ++k) {
        many << QStringLiteral("#aI%1=FF00000000000000").arg(k);
    }
    editor.zeilen.assign(many);
    editor.dateigeladen = true;
    editor.sprache = 2;
    const QString path = dir.filePath(QStringLiteral("big.png"));
    ASSERT_TRUE(writeBytes(path, "kept"));
    // Qt's file dialog asks before it hands over a file that is there: Yes.
    whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
    bool seen = false;
    choose(QStringLiteral("big.png"), [&](ExportOptionsDialog* dialog) {
        seen = true;
        auto* scale = child<QSpinBox>(dialog, "exportScale");
        auto* size = child<QLabel>(dialog, "exportSize");
        auto* ok = child<QPushButton>(dialog, "exportOK");
        auto* view = child<SheetPreviewView>(dialog, "exportPreview");
        if (!scale || !size || !ok || !view) {
            dialog->reject();
            return;
        }
        // Typed into the field: 9 cells of 512 pixels in a row.
        scale->selectAll();
        QTest::keyClicks(scale, QStringLiteral("64"));
        EXPECT_EQ(scale->value(), 64);
        EXPECT_THAT(size->text().toStdString(),
                    ::testing::HasSubstr(texts::pictureSheetTooLarge.en.toStdString()));
        EXPECT_THAT(view->accessibleName().toStdString(), ::testing::StartsWith("Preview, "));
        EXPECT_FALSE(ok->isEnabled());
        QTest::keyClick(scale, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible()) << "Enter does nothing without OK";
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    exportListAsPicture(editor);
    EXPECT_TRUE(seen);
    EXPECT_EQ(fileBytes(path), QByteArray("kept"));
    EXPECT_FALSE(additionSettings()->contains(QStringLiteral("export/scale-png")));
    expectTheWindowWorks();
}

TEST_F(ExportOptionsDialogTest, TheIconFromTheGridByKeyboardAndTheChoiceKept) {
    editor.sprache = 1;
    bool seen = false;
    choose(QStringLiteral("icon.png"), [&](ExportOptionsDialog* dialog) {
        seen = true;
        auto* scale = child<QSpinBox>(dialog, "exportScale");
        auto* columns = child<QSpinBox>(dialog, "exportColumns");
        auto* gap = child<QCheckBox>(dialog, "exportGap");
        auto* transparent = child<QCheckBox>(dialog, "exportTransparent");
        auto* size = child<QLabel>(dialog, "exportSize");
        if (!scale || !columns || !gap || !transparent || !size) {
            dialog->reject();
            return;
        }
        // A single icon: no columns, no gap, and the tool tip says why.
        EXPECT_FALSE(columns->isEnabled());
        EXPECT_FALSE(gap->isEnabled());
        EXPECT_EQ(columns->toolTip(), texts::exportSingleIcon.de);
        EXPECT_EQ(size->text(), QStringLiteral("128 x 128 Pixel"));
        // By keyboard: the scale typed, Tab past the fields that are off to the
        // transparency, Space, Enter.
        ASSERT_EQ(dialog->focusWidget(), scale);
        QTest::keyClicks(scale, QStringLiteral("2"));
        EXPECT_EQ(size->text(), QStringLiteral("16 x 16 Pixel"));
        QTest::keyClick(scale, Qt::Key_Tab);
        ASSERT_EQ(dialog->focusWidget(), transparent);
        QTest::keyClick(transparent, Qt::Key_Space);
        EXPECT_TRUE(transparent->isChecked());
        QTest::keyClick(transparent, Qt::Key_Return);
    });
    find<QAction>(window.get(), Control::mnuRasterAlsBildSpeichern)->trigger();
    EXPECT_TRUE(seen);
    const QImage written(dir.filePath(QStringLiteral("icon.png")));
    EXPECT_EQ(written.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0);
    // Kept where the program keeps its additions, $XDG_CONFIG_HOME/Zofograf/settings.ini.
    const QSettings kept(configHome + QStringLiteral("/Zofograf/settings.ini"),
                         QSettings::IniFormat);
    EXPECT_EQ(kept.value(QStringLiteral("export/scale-png")).toInt(), 2);
    EXPECT_TRUE(kept.value(QStringLiteral("export/transparent")).toBool());
    expectTheWindowWorks();

    // The next time the dialog proposes them.
    seen = false;
    choose(QStringLiteral("icon2.png"), [&](ExportOptionsDialog* dialog) {
        seen = true;
        auto* scale = child<QSpinBox>(dialog, "exportScale");
        auto* transparent = child<QCheckBox>(dialog, "exportTransparent");
        if (scale && transparent) {
            EXPECT_EQ(scale->value(), 2);
            EXPECT_TRUE(transparent->isChecked());
        }
        dialog->reject();
    });
    find<QAction>(window.get(), Control::mnuRasterAlsBildSpeichern)->trigger();
    EXPECT_TRUE(seen);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("icon2.png"))));
}

}  // namespace
