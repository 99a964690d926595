// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/QtPlatform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <utility>

#include "commands/MemoDatabaseFile.h"
#include "core/Failure.h"
#include "core/Texts.h"
#include "widgets/AboutWindow.h"
#include "widgets/BrowserWindow.h"
#include "widgets/ClipboardHolder.h"
#include "widgets/ExportOptionsDialog.h"
#include "widgets/FileDialogFilter.h"
#include "widgets/ImportOptionsDialog.h"
#include "widgets/KeptWindow.h"
#include "widgets/LanguageWindow.h"
#include "widgets/ListFileDialog.h"
#include "widgets/ToolkitLanguage.h"

namespace {

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Exclamation:
            return QMessageBox::Warning;
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Critical:
        case MsgIcon::Stop:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qtButton(MsgAnswer answer) {
    switch (answer) {
        case MsgAnswer::Cancel:
            return QMessageBox::Cancel;
        case MsgAnswer::Yes:
            return QMessageBox::Yes;
        case MsgAnswer::No:
            return QMessageBox::No;
        case MsgAnswer::Ok:
            break;
    }
    return QMessageBox::Ok;
}

// Gives the keyboard focus back to the window that had it once a modal window has closed;
// without a window manager nothing else would, and the shortcuts would go nowhere. Where no
// window had it (the browser opens right after the open dialog has gone), the main window
// gets it.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* mainWindow)
        : window_(QApplication::activeWindow() ? QApplication::activeWindow() : mainWindow) {}
    ~FocusReturn() {
        if (window_) {
            window_->activateWindow();
        }
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
};

// The file list of the dialog as Qt's file system model gives it, but for the blank picture in
// front of the first column's heading: the model makes a new one at every repaint of the
// heading, and each one would stay in Qt's pixmap cache under a key of its own. Here it is
// one picture for the whole run.
class SteadyHeaderModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage) {
            return data;
        }
        if (blank_.isNull()) {
            blank_ = QIcon(QPixmap::fromImage(qvariant_cast<QImage>(data)));
        }
        return blank_;
    }

private:
    mutable QIcon blank_;
};

// Sets the dialog's mode. Each setting makes the dialog's buttons anew, with new icons whose
// pixmaps would stay in Qt's pixmap cache: the mode is set only when it changes, and each
// button is given the icon it had the first time.
void setAcceptMode(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    if (dialog.acceptMode() == mode) {
        return;
    }
    dialog.setAcceptMode(mode);
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (box == nullptr) {
        return;
    }
    for (QAbstractButton* button : box->buttons()) {
        const QByteArray name = "zofIcon" + QByteArray::number(box->standardButton(button));
        const QVariant kept = box->property(name.constData());
        if (kept.isValid()) {
            button->setIcon(qvariant_cast<QIcon>(kept));
        } else {
            box->setProperty(name.constData(), QVariant::fromValue(button->icon()));
        }
    }
}

}  // namespace

void hideCompletionList(QFileDialog& dialog) {
    for (QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
        if (QCompleter* completer = edit->completer()) {
            if (completer->popup() != nullptr) {
                completer->popup()->hide();
            }
        }
    }
}

QString messageBoxText(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MsgAnswer QtPlatform::messageBox(const QString& text, const QString& title, MsgIcon icon,
                                 MsgButtons buttons, std::optional<MsgAnswer> defaultAnswer) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    QMessageBox box(mainWindow_);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(title.isEmpty() ? texts::appTitle : title);
    box.setIcon(qtIcon(icon));
    box.setTextFormat(Qt::PlainText);  // texts are never markup, whatever they hold
    box.setText(messageBoxText(text));
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setEscapeButton(QMessageBox::No);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
    }
    box.setDefaultButton(qtButton(defaultAnswer.value_or(firstAnswer(buttons))));
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgAnswer::Yes;
        case QMessageBox::No:
            return MsgAnswer::No;
        case QMessageBox::Cancel:
            return MsgAnswer::Cancel;
        case QMessageBox::Ok:
            return MsgAnswer::Ok;
        default:
            break;
    }
    return dismissAnswer(buttons);  // closed some other way
}

void configureFileDialog(QFileDialog& dialog, const FileDialogState& cdo, FileDialogMode mode) {
    // Qt's own dialog behaves the same on every desktop, and tests can drive it.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(cdo.title);
    if (mode == FileDialogMode::Open) {
        setAcceptMode(dialog, QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        setAcceptMode(dialog, QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite,
                         (cdo.flags & FileDialogState::OverwritePrompt) == 0);
    }
    if (auto* lists = dynamic_cast<ListFileDialog*>(&dialog)) {
        lists->setAsksItsOwn(cdo.memoDatabasesAskTheirOwn && mode == FileDialogMode::Save
                                 ? std::function<bool(const QString&)>(savesAsMemoDatabase)
                                 : nullptr);
    }
    const QStringList filters = nameFiltersFromBarNotation(cdo.filter);
    // Without filters of its own the dialog shows every file, as a new dialog does.
    dialog.setNameFilters(
        filters.isEmpty() ? QStringList{QCoreApplication::translate("QFileDialog", "All Files (*)")}
                          : filters);
    // The list's own kind of file first, where the command names one.
    const int chosenFilter =
        cdo.filterIndex >= 0 && cdo.filterIndex < filters.size() ? cdo.filterIndex : 0;
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters[chosenFilter]);
    }
    dialog.setDefaultSuffix(chosenFilter == 0
                                ? cdo.defaultExt
                                : defaultSuffixFor(cdo.filter, chosenFilter, cdo.defaultExt));
    // A filter for one extension of its own (the memo databases' "*.pdb") gives a typed name
    // that extension while it is chosen. The follower of the previous use goes first.
    const QString followerName = QStringLiteral("zofSuffixFollower");
    delete dialog.findChild<QObject*>(followerName, Qt::FindDirectChildrenOnly);
    auto* follower = new QObject(&dialog);
    follower->setObjectName(followerName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, follower,
                     [&dialog, filter = cdo.filter, ext = cdo.defaultExt](const QString& chosen) {
                         const int index = int(dialog.nameFilters().indexOf(chosen));
                         dialog.setDefaultSuffix(defaultSuffixFor(filter, index, ext));
                     });
    const ProposedName proposed = splitProposedName(cdo.fileName);
    // A folder deleted since it was chosen opens at the nearest one above it that is left:
    // the dialog would otherwise stay at the working folder, and a save land there.
    const QString folder = nearestExistingFolder(proposed.folder);
    if (!folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    if (!proposed.name.isEmpty()) {
        dialog.selectFile(proposed.name);
    } else if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        name->clear();  // nothing typed at an earlier use stays
    }
}

QtPlatform::~QtPlatform() {
    delete fileDialog_;  // already gone when the main window took it along
}

QFileDialog& QtPlatform::fileDialog() {
    QWidget* parent = mainWindow_;
    if (fileDialog_ && fileDialog_->parentWidget() != parent) {
        delete fileDialog_;
    }
    if (!fileDialog_) {
        fileDialog_ = new ListFileDialog(parent);
        // Only Qt's own dialog has a model of its own; the proxy is set before it is shown.
        fileDialog_->setOption(QFileDialog::DontUseNativeDialog, true);
        fileDialog_->setProxyModel(new SteadyHeaderModel(fileDialog_));
        // The dialog is hidden, not ended, after each use; the list of matching names that
        // typing a path opened would stay on the screen with the keyboard. Connected once.
        QObject::connect(fileDialog_, &QDialog::finished, fileDialog_,
                         [dialog = fileDialog_] { hideCompletionList(*dialog); });
    }
    return *fileDialog_;
}

bool QtPlatform::showFileDialog(FileDialogState& cdo, FileDialogMode mode) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    // The same dialog serves every use: it is not ended after a choice, so the end's work
    // (writing Qt's dialog settings, waiting for its file information thread) comes only
    // once, with the main window.
    QFileDialog& dialog = fileDialog();
    configureFileDialog(dialog, cdo, mode);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    releaseFocusConnection(dialog);
    const QStringList chosen = accepted ? dialog.selectedFiles() : QStringList();
    if (chosen.isEmpty()) {
        if (cdo.cancelError) {
            throw Failure::of(Failure::DialogCancelled);
        }
        return false;
    }
    cdo.fileName = chosen.constFirst();
    cdo.fileTitle = QFileInfo(cdo.fileName).fileName();
    return true;
}

void QtPlatform::setClipboardText(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text, QClipboard::Clipboard);
    // Qt reports no failure of its own (on X11 it only warns when the program cannot become
    // the clipboard's owner), so the text is read back: what the clipboard gives now is what
    // other programs get. Line ends are left out of the comparison, as some desktops convert
    // them on the way.
    auto withoutLineEnds = [](QString t) { return t.remove(QLatin1Char('\r')); };
    if (withoutLineEnds(clipboard->text(QClipboard::Clipboard)) != withoutLineEnds(text)) {
        throw Failure::of(Failure::ClipboardLocked);
    }
}

namespace {

// Qt's X clipboard would wait 5 s for each request to a holder that does not answer, and ask
// again for each format; the holder is asked once beforehand, with one bound for the command.
void requireAnsweringHolder() {
    if (!clipboardHolderAnswers(std::chrono::seconds(2))) {
        throw Failure::of(Failure::ClipboardSilent);
    }
}

}  // namespace

QString QtPlatform::clipboardText() {
    requireAnsweringHolder();
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

std::optional<ImageDialogChoice> QtPlatform::showImageDialog(const ImageDialogRequest& request) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    // Qt's file dialogs share one last visited folder: a dialog made without a folder opens
    // there, and each dialog's end writes it to Qt's settings for the next run's first one.
    // So the list dialog is made before this one can move it, and it is set back to the list
    // dialog's folder before this one ends.
    QFileDialog& lists = fileDialog();
    // A dialog of its own for each showing: the settings and last result of `cdo` stay as the
    // list and icon commands left them.
    QFileDialog dialog(mainWindow_, request.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(request.filters);
    const bool save = request.mode == FileDialogMode::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString folder = nearestExistingFolder(imageFolder_);
    if (folder.isEmpty()) {  // where the list dialog would open
        folder = nearestExistingFolder(splitProposedName(request.listDialogFile).folder);
    }
    if (folder.isEmpty()) {
        folder = nearestExistingFolder(lists.directory().absolutePath());
    }
    dialog.setDirectory(folder.isEmpty() ? homeDirectory() : folder);
    if (save) {
        dialog.selectFile(request.proposedName);
    }
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [&dialog] { hideCompletionList(dialog); });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    releaseFocusConnection(dialog);
    lists.setDirectory(lists.directory().absolutePath());
    const QStringList chosen = accepted ? dialog.selectedFiles() : QStringList();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    // The file's own folder: a path typed whole leaves the dialog where it was.
    imageFolder_ = QFileInfo(chosen.constFirst()).absolutePath();
    return ImageDialogChoice{chosen.constFirst(),
                             int(request.filters.indexOf(dialog.selectedNameFilter()))};
}

void QtPlatform::setClipboardImage(const QByteArray& png, const QString& text) {
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setText(text);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data, QClipboard::Clipboard);
    // As with text alone: what the clipboard gives back is what other programs get.
    if (clipboard->text(QClipboard::Clipboard) != text) {
        throw Failure::of(Failure::ClipboardLocked);
    }
}

QByteArray QtPlatform::clipboardImage() {
    requireAnsweringHolder();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr) {
        return {};
    }
    if (data->hasFormat(QStringLiteral("image/png"))) {
        return data->data(QStringLiteral("image/png"));
    }
    if (!data->hasImage()) {
        return {};
    }
    // An image of another kind, passed on as a PNG without compression: the image reader
    // checks its size like that of any other picture.
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setCompression(0);
    return writer.write(image) ? bytes : QByteArray();
}

void QtPlatform::setWaitPointer(bool on) {
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void preloadWaitPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

QString QtPlatform::programDirectory() {
    const QString executable =
        QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    if (executable.isEmpty()) {
        return QCoreApplication::applicationDirPath();
    }
    return QFileInfo(executable).absolutePath();
}

bool QtPlatform::programDirectoryWritable() {
    // Asks the system for this user's right, so a read-only mount counts as well.
    return QFileInfo(programDirectory()).isWritable();
}

bool QtPlatform::programInstalled() {
    return QFileInfo(programDirectory() + QStringLiteral("/../share/zofograf/installed")).isFile();
}

QString QtPlatform::configDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString QtPlatform::stateDirectory() {
    // As the XDG base directories say: a relative $XDG_STATE_HOME is ignored. (Qt 6.4 knows no
    // state location of its own.)
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    const QString base =
        QDir::isAbsolutePath(state) ? state : QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/zofograf");
}

QString QtPlatform::homeDirectory() {
    return QDir::homePath();
}

std::optional<int> QtPlatform::showBrowser(const BrowserContent& content,
                                           const BrowserEditor& editor) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    BrowserEditor refreshing;
    if (editor) {
        // Every edit shows in the main window too (title, list controls) while the browser
        // stays open.
        refreshing = [this, editor](const BrowserEdit& edit) {
            std::optional<BrowserContent> next = editor(edit);
            refreshWindow();
            return next;
        };
    }
    return runBrowserWindow(mainWindow_, content, refreshing);
}

std::optional<PictureReadOptions> QtPlatform::showImportOptions(
    const ImportOptionsRequest& request) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    return runImportOptionsDialog(mainWindow_, request);
}

std::optional<SheetLayout> QtPlatform::showExportOptions(const ExportOptionsRequest& request,
                                                         const SheetPreviewer& preview) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    return runExportOptionsDialog(mainWindow_, request, preview);
}

int QtPlatform::showLanguageWindow() {
    refreshWindow();
    return runLanguageWindow(mainWindow_);
}

void QtPlatform::showAbout(int sprache, const std::function<void()>& sysInfo) {
    refreshWindow();
    const FocusReturn focus(mainWindow_);
    runAboutWindow(mainWindow_, sprache, sysInfo);
}

void QtPlatform::setMainWindow(QWidget* window, std::function<void()> refresh,
                               std::function<void()> focusName) {
    mainWindow_ = window;
    refreshMainWindow_ = std::move(refresh);
    focusName_ = std::move(focusName);
}

void QtPlatform::focusNameField() {
    if (focusName_) {
        focusName_();
    }
}

void QtPlatform::refreshWindow() {
    if (refreshMainWindow_) {
        refreshMainWindow_();
    }
}

bool QtPlatform::launchProgram(const QString& program, const QStringList& arguments) {
    // Started directly, never through a shell, so no character of a path is interpreted.
    return QProcess::startDetached(program, arguments);
}

void QtPlatform::setToolkitLanguage(int sprache) {
    applyToolkitLanguage(sprache);
}
