// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folders that the file dialogs open in, in the real main window over the real platform:
// the picture dialogs go to the folder of the last picture chosen (at first to the list
// dialog's folder), and the list's and icon's dialog opens where it would have opened had no
// picture been chosen, in this run and, through Qt's own dialog settings, in the next.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>

#include "commands/Editor.h"
#include "core/ControlNames.h"
#include "core/Texts.h"
#include "support/Files.h"
#include "support/FindControl.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "support/WhenShown.h"
#include "widgets/ExportOptionsDialog.h"
#include "widgets/ImportOptionsDialog.h"
#include "widgets/MainWindow.h"
#include "widgets/PaintedLabel.h"
#include "widgets/QtPlatform.h"

namespace {

const auto* const qtApp = addQtTestApp();

QString canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

// What one showing of a file dialog saw.
struct Showing {
    QString title;
    QString folder;  // where it opened
};

class PictureDialogFolders : public ::testing::Test {
protected:
    // Qt's dialogs keep their settings in the user's configuration folder: here in one of the
    // test's own, set before the first dialog reads them.
    static void SetUpTestSuite() {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        start = folder(QStringLiteral("Anfang"));
        pictures = folder(QStringLiteral("Bilder"));
        QImage dot(8, 8, QImage::Format_RGB32);
        dot.fill(Qt::white);
        dot.setPixel(0, 0, qRgb(0, 0, 0));
        ASSERT_TRUE(dot.save(pictures + QStringLiteral("/Punkt.png")));
        // A dialog without a folder of its own opens where any of Qt's dialogs went last: here
        // at the start folder, as after a dialog of another program.
        { const QFileDialog last(nullptr, QString(), start); }

        window = std::make_unique<MainWindow>(editor);
        window->attachPlatform(platform);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    QString folder(const QString& name) {
        EXPECT_TRUE(QDir(home.path()).mkpath(name));
        return canonical(home.filePath(name));
    }

    // Runs `act` in the next file dialog that comes up; what it saw goes to `shown`.
    void inDialog(std::function<void(QFileDialog*)> act) {
        whenShown<QFileDialog>([this, act](QFileDialog* dialog) {
            shown.push_back({dialog->windowTitle(), canonical(dialog->directory().absolutePath())});
            act(dialog);
        });
    }
    // The dialog goes to `folder` (as a double click on it does) and chooses the file typed
    // there; with no name it is cancelled there.
    static void goAndChoose(QFileDialog* dialog, const QString& folder, const QString& name) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        dialog->setDirectory(folder);
        edit->setText(name);
        if (!name.isEmpty()) {
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            dialog->reject();
        }
    }

    // The picture's options dialog, which follows a picture chosen, takes what it proposes.
    static void acceptOptions() {
        whenShown<ImportOptionsDialog>([](ImportOptionsDialog* dialog) { dialog->accept(); });
    }

    void trigger(Control entry) { find<QAction>(window.get(), entry)->trigger(); }
    // Ctrl+O in the main window, which has the focus back after the dialog before.
    void pressCtrlO() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
    }
    QString codeLine() { return find<PaintedLabel>(window.get(), Control::lblCodeZeile)->text(); }

    // The folder that Qt's dialog settings hand the next run's first dialog.
    static QString nextRunsFolder() {
        const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
        return canonical(QUrl(settings.value(QStringLiteral("FileDialog/lastVisited")).toString())
                             .toLocalFile());
    }

    QTemporaryDir home;
    QString start;
    QString pictures;
    std::vector<Showing> shown;
    QtPlatform platform;
    Editor editor{platform};
    std::unique_ptr<MainWindow> window;
};

TEST_F(PictureDialogFolders, APictureChosenElsewhereLeavesTheListAndIconDialogWhereTheyWere) {
    inDialog([this](QFileDialog* dialog) {
        goAndChoose(dialog, pictures, QStringLiteral("Punkt.png"));
    });
    acceptOptions();
    trigger(Control::mnuRasterBildLaden);
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000000"));
    EXPECT_NE(nextRunsFolder(), pictures);

    // Ctrl+O in the main window, the user going to another folder and cancelling there.
    const QString lists = folder(QStringLiteral("Listen"));
    inDialog([lists](QFileDialog* dialog) { goAndChoose(dialog, lists, QString()); });
    pressCtrlO();
    inDialog([](QFileDialog* dialog) { dialog->reject(); });
    trigger(Control::mnuIconLaden);
    inDialog([](QFileDialog* dialog) { dialog->reject(); });
    trigger(Control::mnuRasterBildLaden);

    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, texts::loadImageTitle.de);
    EXPECT_EQ(shown[0].folder, start) << "at first where the list's dialog would open";
    EXPECT_EQ(shown[1].title, texts::openListTitle);
    EXPECT_EQ(shown[1].folder, start) << "not the picture's folder";
    EXPECT_EQ(shown[2].title, texts::loadIconTitle);
    EXPECT_EQ(shown[2].folder, lists) << "where the list's dialog was left";
    EXPECT_EQ(shown[3].folder, pictures) << "the picture dialog's own folder";
    EXPECT_NE(nextRunsFolder(), pictures);
}

TEST_F(PictureDialogFolders, ThePictureDialogsKeepTheFolderOfTheLastPictureChosen) {
    const QString icons = folder(QStringLiteral("Icons"));
    ASSERT_TRUE(writeBytes(icons + QStringLiteral("/Herz.zof"), "180C7E7F7E0C1800\r\n"));
    const QString others = folder(QStringLiteral("Andere"));
    ASSERT_TRUE(writeBytes(others + QStringLiteral("/Kreis.zof"), "3C4281818181423C\r\n"));
    const QString saved = folder(QStringLiteral("Ausgabe"));
    window->openFile(icons + QStringLiteral("/Herz.zof"));
    ASSERT_EQ(codeLine(), QStringLiteral("180C7E7F7E0C1800"));

    inDialog([this](QFileDialog* dialog) {
        goAndChoose(dialog, pictures, QStringLiteral("Punkt.png"));
    });
    acceptOptions();
    trigger(Control::mnuRasterBildLaden);
    EXPECT_EQ(codeLine(), QStringLiteral("8000000000000000"));
    inDialog([others](QFileDialog* dialog) {
        goAndChoose(dialog, others, QStringLiteral("Kreis.zof"));
    });
    trigger(Control::mnuIconLaden);
    EXPECT_EQ(codeLine(), QStringLiteral("3C4281818181423C"));
    // Saved under a whole path typed in the picture dialog, without going to its folder.
    inDialog([saved](QFileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(saved + QStringLiteral("/Kreis.png"));
        QMetaObject::invokeMethod(dialog, "accept");
    });
    // The picture's options come next: OK as they are.
    whenShown<ExportOptionsDialog>([](ExportOptionsDialog* dialog) { dialog->accept(); });
    trigger(Control::mnuRasterAlsBildSpeichern);
    EXPECT_TRUE(QFileInfo::exists(saved + QStringLiteral("/Kreis.png")));
    inDialog([](QFileDialog* dialog) { dialog->reject(); });
    trigger(Control::mnuRasterBildLaden);
    inDialog([](QFileDialog* dialog) { dialog->reject(); });
    pressCtrlO();

    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].folder, icons) << "at first the folder of the icon file opened";
    EXPECT_EQ(shown[1].folder, icons);
    EXPECT_EQ(shown[2].title, texts::saveImageTitle.de);
    EXPECT_EQ(shown[2].folder, pictures) << "not the icon dialog's folder";
    EXPECT_EQ(shown[3].folder, saved) << "the folder of the picture saved last";
    EXPECT_EQ(shown[4].title, texts::openListTitle);
    EXPECT_EQ(shown[4].folder, others);
}

}  // namespace
