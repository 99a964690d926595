// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt side of the platform seam: message boxes, the file dialog `cdo`, the wait
// pointer, the program directory and launching a program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/Failure.h"
#include "support/Files.h"
#include "support/PalmDatabaseBytes.h"
#include "support/QStringPrinter.h"
#include "support/QtTestApp.h"
#include "support/WhenShown.h"
#include "widgets/QtPlatform.h"

namespace {

const auto* const qtApp = addQtTestApp();

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

}  // namespace

TEST(QtPlatformMessageBox, ShowsTitleTextIconAndButtonsAndReturnsTheAnswer) {
    struct Case {
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
        QMessageBox::StandardButton press;
        QString shownTitle;
        QMessageBox::Icon shownIcon;
        QMessageBox::StandardButtons shownButtons;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {"Z.O.F.", MsgIcon::Information, MsgButtons::Ok, QMessageBox::Ok, "Z.O.F.",
         QMessageBox::Information, QMessageBox::Ok, MsgAnswer::Ok},
        {"", MsgIcon::Stop, MsgButtons::YesNo, QMessageBox::Yes, "Z.O.F. - Zofograf",
         QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, MsgAnswer::Yes},
        {"Z.O.F", MsgIcon::Question, MsgButtons::YesNo, QMessageBox::No, "Z.O.F",
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, MsgAnswer::No},
        {"Z.O.F.", MsgIcon::Exclamation, MsgButtons::OkCancel, QMessageBox::Cancel, "Z.O.F.",
         QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, MsgAnswer::Cancel},
        {"Z.O.F.", MsgIcon::Critical, MsgButtons::Ok, QMessageBox::Ok, "Z.O.F.",
         QMessageBox::Critical, QMessageBox::Ok, MsgAnswer::Ok},
        {"Z.O.F.", MsgIcon::None, MsgButtons::Ok, QMessageBox::Ok, "Z.O.F.", QMessageBox::NoIcon,
         QMessageBox::Ok, MsgAnswer::Ok},
    };
    QtPlatform platform;
    for (const Case& c : cases) {
        SeenBox seen;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
            box->button(c.press)->click();
        });
        const MsgAnswer answer = platform.messageBox(
            QStringLiteral("Erste Zeile\rzweite <b>Zeile</b>"), c.title, c.icon, c.buttons);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(seen.title, c.shownTitle);
        EXPECT_EQ(seen.text, QStringLiteral("Erste Zeile\nzweite <b>Zeile</b>"));
        EXPECT_EQ(seen.icon, c.shownIcon);
        EXPECT_EQ(seen.buttons, c.shownButtons);
    }
}

TEST(QtPlatformMessageBox, EscapeGivesTheAnswerThatDoesNothing) {
    QtPlatform platform;
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(
        platform.messageBox(QStringLiteral("?"), QString(), MsgIcon::Question, MsgButtons::YesNo),
        MsgAnswer::No);
    whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(platform.messageBox(QStringLiteral("?"), QString(), MsgIcon::Question,
                                  MsgButtons::OkCancel),
              MsgAnswer::Cancel);
}

TEST(QtPlatformMessageBox, EnterPressesTheFirstButtonUnlessAnotherIsNamed) {
    const struct {
        MsgButtons buttons;
        std::optional<MsgAnswer> named;
        QMessageBox::StandardButton shownDefault;
        MsgAnswer answer;
    } cases[] = {
        {MsgButtons::YesNo, std::nullopt, QMessageBox::Yes, MsgAnswer::Yes},
        {MsgButtons::YesNo, MsgAnswer::No, QMessageBox::No, MsgAnswer::No},
        {MsgButtons::YesNo, MsgAnswer::Yes, QMessageBox::Yes, MsgAnswer::Yes},
        {MsgButtons::OkCancel, std::nullopt, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Cancel, QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgButtons::Ok, std::nullopt, QMessageBox::Ok, MsgAnswer::Ok},
    };
    QtPlatform platform;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shownDefault));
        QAbstractButton* shownDefault = nullptr;
        bool isThatButton = false;
        whenShown<QMessageBox>([&](QMessageBox* box) {
            shownDefault = box->defaultButton();
            isThatButton = shownDefault == box->button(c.shownDefault);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(platform.messageBox(QStringLiteral("?"), QString(), MsgIcon::Exclamation,
                                      c.buttons, c.named),
                  c.answer);
        EXPECT_NE(shownDefault, nullptr);
        EXPECT_TRUE(isThatButton);
    }
}

TEST(QtPlatformMainWindow, ShowsTheStateBeforeABoxAndFocusesTheNameThroughItsHooks) {
    QtPlatform platform;
    // Without a window nothing is run, and the box still comes up.
    whenShown<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
    platform.messageBox(QStringLiteral("!"), QString(), MsgIcon::Information, MsgButtons::Ok);
    platform.focusNameField();

    QWidget window;
    window.show();
    int refreshes = 0;
    int focusRequests = 0;
    platform.setMainWindow(
        &window, [&refreshes] { ++refreshes; }, [&focusRequests] { ++focusRequests; });
    int refreshesSeen = -1;
    QWidget* parentSeen = nullptr;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        refreshesSeen = refreshes;
        parentSeen = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    platform.messageBox(QStringLiteral("!"), QString(), MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(refreshesSeen, 1);  // the window showed the state before the box came up
    EXPECT_EQ(parentSeen, &window);
    EXPECT_EQ(focusRequests, 0);
    platform.focusNameField();
    EXPECT_EQ(focusRequests, 1);
    EXPECT_EQ(refreshes, 1);
}

TEST(QtPlatformMessageBox, LineBreaksOfEveryKind) {
    EXPECT_EQ(messageBoxText(QStringLiteral("a\rb\r\nc\rd\r")), QStringLiteral("a\nb\nc\nd\n"));
}

TEST(QtPlatformFileDialog, TakesEverySettingOfCdo) {
    QTemporaryDir dir;
    FileDialogState cdo;
    cdo.title = QStringLiteral("Z.O.F. Speichern einer DATEBK3-Datei");
    cdo.filter = QStringLiteral("TXT-Dateien|*.txt| Alle Dateien|*.*");
    cdo.defaultExt = QStringLiteral("txt");
    cdo.fileName = dir.path() + QStringLiteral("\\NoName");
    cdo.flags = FileDialogState::OverwritePrompt;

    QFileDialog save;
    configureFileDialog(save, cdo, FileDialogMode::Save);
    EXPECT_TRUE(save.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(save.windowTitle(), cdo.title);
    EXPECT_EQ(save.nameFilters(), QStringList({"TXT-Dateien (*.txt)", "Alle Dateien (*)"}));
    EXPECT_EQ(save.defaultSuffix(), QStringLiteral("txt"));
    EXPECT_EQ(save.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(save.testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(QFileInfo(save.directory().path()).canonicalFilePath(),
              QFileInfo(dir.path()).canonicalFilePath());
    ASSERT_EQ(save.selectedFiles().size(), 1);
    // The proposed name, as the dialog would save it.
    EXPECT_EQ(QFileInfo(save.selectedFiles().first()).fileName(), QStringLiteral("NoName.txt"));

    cdo.flags = 0;
    QFileDialog noQuestion;
    configureFileDialog(noQuestion, cdo, FileDialogMode::Save);
    EXPECT_TRUE(noQuestion.testOption(QFileDialog::DontConfirmOverwrite));

    QFileDialog open;
    configureFileDialog(open, cdo, FileDialogMode::Open);
    EXPECT_EQ(open.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open.fileMode(), QFileDialog::ExistingFile);
}

// The list's folder was deleted since it was opened: the save dialog opens at the nearest
// folder above it that still exists, with the file's name, never at the working folder.
TEST(QtPlatformFileDialog, AProposalInAFolderThatIsGoneOpensAtItsNearestParent) {
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    FileDialogState cdo;
    cdo.defaultExt = QStringLiteral("txt");
    QFileDialog save;
    for (const QString& gone : {QStringLiteral("/Listen"), QStringLiteral("/Listen/2024/alt")}) {
        SCOPED_TRACE(gone.toStdString());
        cdo.fileName = dir.path() + gone + QStringLiteral("/liste.txt");
        configureFileDialog(save, cdo, FileDialogMode::Save);
        EXPECT_EQ(QFileInfo(save.directory().path()).canonicalFilePath(),
                  QFileInfo(dir.path()).canonicalFilePath());
        ASSERT_EQ(save.selectedFiles().size(), 1);
        EXPECT_EQ(QFileInfo(save.selectedFiles().first()).fileName(), QStringLiteral("liste.txt"));
    }
    QDir::setCurrent(workingFolder);
}

TEST(QtPlatformFileDialog, CancelFailsOrKeepsTheResults) {
    QtPlatform platform;
    FileDialogState cdo;
    cdo.fileName = QStringLiteral("/tmp/alt.txt");
    cdo.fileTitle = QStringLiteral("alt.txt");

    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_FALSE(platform.showFileDialog(cdo, FileDialogMode::Open));
    EXPECT_EQ(cdo.fileName, QStringLiteral("/tmp/alt.txt"));
    EXPECT_EQ(cdo.fileTitle, QStringLiteral("alt.txt"));

    cdo.cancelError = true;
    whenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    try {
        platform.showFileDialog(cdo, FileDialogMode::Save);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, 32755);
    }
    EXPECT_EQ(cdo.fileName, QStringLiteral("/tmp/alt.txt"));
}

TEST(QtPlatformFileDialog, ATypedNameGetsTheDefaultExtension) {
    QTemporaryDir dir;
    QtPlatform platform;
    FileDialogState cdo;
    cdo.filter = QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*");
    cdo.defaultExt = QStringLiteral("zof");
    cdo.fileName = dir.path() + QStringLiteral("/ZOF_Icon");

    whenShown<QFileDialog>([](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(QStringLiteral("Haus"));
        QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });
    ASSERT_TRUE(platform.showFileDialog(cdo, FileDialogMode::Save));
    EXPECT_EQ(QFileInfo(QFileInfo(cdo.fileName).absolutePath()).canonicalFilePath(),
              QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(cdo.fileName).isAbsolute());
    EXPECT_EQ(QFileInfo(cdo.fileName).fileName(), QStringLiteral("Haus.zof"));
    EXPECT_EQ(cdo.fileTitle, QStringLiteral("Haus.zof"));
}

// The list's save dialog with the memo databases' filter: a typed name gets ".pdb" while
// that filter is chosen, and ".txt" again when the user goes back to another; the dialog's
// next use starts at the first filter with the dialog's own default.
TEST(QtPlatformFileDialog, TheMemoDatabaseFilterGivesATypedNameItsExtension) {
    QTemporaryDir dir;
    QtPlatform platform;
    FileDialogState cdo;
    cdo.filter = QStringLiteral("TXT Files|*.txt| All files|*.*|Palm memo database (*.pdb)|*.pdb");
    cdo.defaultExt = QStringLiteral("txt");
    cdo.fileName = dir.path() + QStringLiteral("/NoName");

    const auto chooseFilterAndType = [](int index, const QString& name) {
        return [index, name](QFileDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->count(), 3);
            EXPECT_EQ(combo->itemText(2), QStringLiteral("Palm memo database (*.pdb)"));
            EXPECT_EQ(combo->currentIndex(), 0);
            // As the user picks it with the keyboard.
            QTest::keyClick(combo, Qt::Key_Home);
            for (int k = 0; k < index; ++k) {
                QTest::keyClick(combo, Qt::Key_Down);
            }
            EXPECT_EQ(combo->currentIndex(), index);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
            QMetaObject::invokeMethod(dialog, "accept");
        };
    };
    const struct {
        int filter;
        QString typed;
        QString saved;
    } cases[] = {
        {2, QStringLiteral("MemoDB"), QStringLiteral("MemoDB.pdb")},
        {0, QStringLiteral("Liste"), QStringLiteral("Liste.txt")},
        {2, QStringLiteral("Liste.txt"), QStringLiteral("Liste.txt")},
        {1, QStringLiteral("Alles"), QStringLiteral("Alles.txt")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        whenShown<QFileDialog>(chooseFilterAndType(c.filter, c.typed));
        ASSERT_TRUE(platform.showFileDialog(cdo, FileDialogMode::Save));
        EXPECT_EQ(cdo.fileTitle, c.saved);
        cdo.fileName = dir.path() + QStringLiteral("/NoName");
    }
}

// An existing memo database is written into, not replaced: the dialog leaves its question
// out for one and asks it for any other existing file, where the command says so; the
// filter the command names is the one chosen when the dialog opens.
TEST(QtPlatformFileDialog, AMemoDatabaseAsksNoReplaceQuestionAndItsFilterComesFirst) {
    QTemporaryDir dir;
    ASSERT_TRUE(writeBytes(dir.filePath("MemoDB.pdb"), palmtest::Database{}.bytes()));
    ASSERT_TRUE(writeBytes(dir.filePath("liste.txt"), "#aA=0000000000000000\r\n"));
    QtPlatform platform;
    FileDialogState cdo;
    cdo.filter = QStringLiteral("TXT|*.txt|Palm memo database (*.pdb)|*.pdb");
    cdo.defaultExt = QStringLiteral("txt");
    cdo.flags = FileDialogState::OverwritePrompt;
    cdo.memoDatabasesAskTheirOwn = true;
    cdo.filterIndex = 1;

    const auto choose = [&](const QString& name, bool expectQuestion) {
        cdo.fileName = dir.filePath(name);
        bool asked = false;
        // Qt's question, should it come, is answered Yes; the watch ends with this choice.
        QTimer boxWatch;
        boxWatch.setInterval(10);
        QObject::connect(&boxWatch, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                box->button(QMessageBox::Yes)->click();
            }
        });
        boxWatch.start();
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->currentText(), QStringLiteral("Palm memo database (*.pdb)"));
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        });
        EXPECT_TRUE(platform.showFileDialog(cdo, FileDialogMode::Save));
        EXPECT_EQ(cdo.fileTitle, name);
        QApplication::processEvents();
        EXPECT_EQ(asked, expectQuestion) << name.toStdString();
    };
    choose(QStringLiteral("MemoDB.pdb"), false);
    choose(QStringLiteral("liste.txt"), true);
    cdo.memoDatabasesAskTheirOwn = false;
    choose(QStringLiteral("MemoDB.pdb"), true);
}

int fileDialogs() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        count += qobject_cast<QFileDialog*>(widget) != nullptr;
    }
    return count;
}

// A closed dialog is not ended on the way to what the choice leads to (ending one writes
// Qt's dialog settings and waits for its file information thread): it stays, hidden, and
// serves the next use, so two are never alive at once; the results are taken before.
TEST(QtPlatformFileDialog, TheClosedDialogStaysForTheNextUse) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("liste.txt"));
    {
        QFile touch(file);
        ASSERT_TRUE(touch.open(QIODevice::WriteOnly));
    }
    QtPlatform platform;
    FileDialogState cdo;
    cdo.fileName = file;
    int shownAlongside = -1;
    whenShown<QFileDialog>([&shownAlongside](QFileDialog* dialog) {
        shownAlongside = fileDialogs();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ASSERT_TRUE(platform.showFileDialog(cdo, FileDialogMode::Open));
    EXPECT_EQ(shownAlongside, 1);
    EXPECT_EQ(QFileInfo(cdo.fileName).canonicalFilePath(), QFileInfo(file).canonicalFilePath());
    EXPECT_EQ(cdo.fileTitle, QStringLiteral("liste.txt"));
    EXPECT_EQ(fileDialogs(), 1) << "still there, hidden";

    whenShown<QFileDialog>([&shownAlongside](QFileDialog* dialog) {
        shownAlongside = fileDialogs();
        dialog->reject();
    });
    EXPECT_FALSE(platform.showFileDialog(cdo, FileDialogMode::Save));
    EXPECT_EQ(shownAlongside, 1) << "never two dialogs at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fileDialogs(), 1) << "the one dialog, hidden";
}

// One dialog serves every use, each use setting it up anew: nothing typed, no filter and
// no mode of an earlier use stays, and what the dialog draws over and over (the picture in
// front of the first heading, the buttons' icons) is the same picture each time, so it
// does not pile up in Qt's pixmap cache.
TEST(QtPlatformFileDialog, OneDialogForEveryUseSetUpAnewEachTime) {
    QtPlatform platform;
    FileDialogState cdo;
    cdo.filter = QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*");
    QPointer<QFileDialog> first;
    QStringList filters;
    QString typed;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    qint64 headerPicture = 0;
    QList<qint64> buttonIcons;
    const auto look = [&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        acceptMode = dialog->acceptMode();
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        const QIcon picture =
            qvariant_cast<QIcon>(view->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole));
        EXPECT_EQ(
            qvariant_cast<QIcon>(view->model()->headerData(0, Qt::Horizontal, Qt::DecorationRole))
                .cacheKey(),
            picture.cacheKey());
        headerPicture = picture.cacheKey();
        buttonIcons.clear();
        for (QAbstractButton* button :
             dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons()) {
            buttonIcons << button->icon().cacheKey();
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("getippt"));
        dialog->reject();
    };
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        first = dialog;
        look(dialog);
    });
    platform.showFileDialog(cdo, FileDialogMode::Open);
    ASSERT_TRUE(first);
    EXPECT_EQ(filters, (QStringList{"ZOF-Icon (*.zof)", "Alle Dateien (*)"}));
    const qint64 firstPicture = headerPicture;

    cdo.filter.clear();
    QList<qint64> saveIcons;
    for (const FileDialogMode mode :
         {FileDialogMode::Save, FileDialogMode::Open, FileDialogMode::Save, FileDialogMode::Open}) {
        whenShown<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog, first.data());
            look(dialog);
        });
        platform.showFileDialog(cdo, mode);
        EXPECT_EQ(filters, QStringList{"All Files (*)"});
        EXPECT_EQ(typed, QString());
        EXPECT_EQ(acceptMode,
                  mode == FileDialogMode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        EXPECT_EQ(headerPicture, firstPicture);
        if (mode == FileDialogMode::Save) {
            if (saveIcons.isEmpty()) {
                saveIcons = buttonIcons;
            }
            EXPECT_EQ(buttonIcons, saveIcons);
        }
    }
}

TEST(QtPlatformOther, WaitPointerIsBalanced) {
    QtPlatform platform;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitPointer outer(platform);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        try {
            WaitPointer inner(platform);
            throw Failure::of(75);
        } catch (const Failure&) {
        }
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        // Making the wait pointer ready leaves the one that is on as it is.
        preloadWaitPointer();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    preloadWaitPointer();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "and puts none on";
}

TEST(QtPlatformClipboard, PutsTextAndFailsWhenTheClipboardDoesNotTakeIt) {
    QtPlatform platform;
    platform.setClipboardText(QStringLiteral("DATEBK3\r\nA~Haus=0000000000000000\r\n"));
    EXPECT_EQ(platform.clipboardText(), QStringLiteral("DATEBK3\r\nA~Haus=0000000000000000\r\n"));
    platform.setClipboardText(QString());
    EXPECT_EQ(platform.clipboardText(), QString());

    // Another program takes the clipboard at once: the text did not land, and saying
    // nothing would let a cut drop the icon.
    QClipboard* clipboard = QGuiApplication::clipboard();
    QMetaObject::Connection grab;
    grab = QObject::connect(clipboard, &QClipboard::dataChanged, [&] {
        QObject::disconnect(grab);
        clipboard->setText(QStringLiteral("someone else's"));
    });
    try {
        platform.setClipboardText(QStringLiteral("8000000000000000"));
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.number, 521);
        EXPECT_EQ(failure.description, QStringLiteral("Can't open Clipboard"));
    }
    // Reading never fails; it gives what the clipboard holds.
    EXPECT_EQ(platform.clipboardText(), QStringLiteral("someone else's"));
}

TEST(QtPlatformOther, ProgramDirectoryHoldsTheExecutable) {
    QtPlatform platform;
    const QString dir = platform.programDirectory();
    EXPECT_TRUE(QFileInfo(dir).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(dir + QStringLiteral("/widgets_QtPlatform_test")));
}

TEST(QtPlatformOther, LaunchesWithoutAShell) {
    QTemporaryDir dir;
    QtPlatform platform;
    // A shell would split this name at the blank and run what follows the semicolon.
    const QString odd = dir.path() + QStringLiteral("/a b;touch c");
    ASSERT_TRUE(platform.launchProgram(QStringLiteral("touch"), {odd}));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(odd), 5000);
    EXPECT_FALSE(QFile::exists(dir.path() + QStringLiteral("/a")));
    EXPECT_FALSE(platform.launchProgram(dir.path() + QStringLiteral("/no-such-program"), {}));
}

TEST(QtPlatformImageDialog, ADialogOfItsOwnThatKeepsItsFolderAndHidesItsCompletionList) {
    QTemporaryDir dir;
    QtPlatform platform;
    ImageDialogRequest request{QStringLiteral("Z.O.F. Bild"),
                               FileDialogMode::Save,
                               {QStringLiteral("PNG (*.png)"), QStringLiteral("XBM (*.xbm)")},
                               QStringLiteral("Ecke.png"),
                               QString()};
    QPointer<QFileDialog> shown;
    QPointer<QWidget> popup;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        shown = dialog;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Z.O.F. Bild"));
        EXPECT_EQ(dialog->nameFilters(), request.filters);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("Ecke.png"));
        dialog->setDirectory(dir.path());
        dialog->selectNameFilter(QStringLiteral("XBM (*.xbm)"));
        edit->setText(QStringLiteral("Haus"));
        if (QCompleter* completer = edit->completer()) {
            popup = completer->popup();
            popup->show();
        }
        QMetaObject::invokeMethod(dialog, "accept");
    });
    FileDialogState cdo;
    cdo.fileName = QStringLiteral("/lists/Liste.txt");
    const std::optional<ImageDialogChoice> choice = platform.showImageDialog(request);
    ASSERT_TRUE(choice);
    EXPECT_EQ(QFileInfo(choice->path).fileName(), QStringLiteral("Haus"));
    EXPECT_EQ(choice->filter, 1);
    EXPECT_TRUE(!popup || !popup->isVisible());
    EXPECT_TRUE(shown.isNull());  // made for this showing alone

    // The next showing starts in the folder of the last choice; a cancel gives nothing.
    request.mode = FileDialogMode::Open;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(QFileInfo(dialog->directory().absolutePath()).canonicalFilePath(),
                  QFileInfo(dir.path()).canonicalFilePath());
        dialog->reject();
    });
    EXPECT_FALSE(platform.showImageDialog(request));
}

TEST(QtPlatformClipboard, AnImageGoesWithItsTextAndComesBackAsAPng) {
    QtPlatform platform;
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    platform.setClipboardImage(png, QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(platform.clipboardText(), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(platform.clipboardImage(), png);
    // An image put there by another program, without PNG bytes of its own.
    QGuiApplication::clipboard()->setImage(image);
    EXPECT_EQ(QImage::fromData(platform.clipboardImage()).convertToFormat(QImage::Format_RGB32),
              image);
    platform.setClipboardText(QStringLiteral("text"));
    EXPECT_TRUE(platform.clipboardImage().isEmpty());
}
