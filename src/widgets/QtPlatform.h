// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>

#include "commands/Platform.h"

class QFileDialog;
class QWidget;

// The platform seam on Qt Widgets: real message boxes, Qt's own file dialog, the system
// clipboard and the program's windows. Before it shows any modal window it refreshes the main
// window from the editor's state, so every change shows before the user is asked anything.
class QtPlatform : public Platform {
public:
    QtPlatform() = default;
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The main window that dialogs are centred on and the wait pointer covers; `refresh` shows
    // the editor's state in it (run before every modal window), `focusName` puts the keyboard
    // focus into its name field.
    void setMainWindow(QWidget* window, std::function<void()> refresh,
                       std::function<void()> focusName);

    MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                         MsgButtons buttons,
                         std::optional<MsgAnswer> defaultAnswer = std::nullopt) override;
    bool showFileDialog(FileDialogState& cdo, FileDialogMode mode) override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    std::optional<ImageDialogChoice> showImageDialog(const ImageDialogRequest& request) override;
    std::optional<PictureReadOptions> showImportOptions(
        const ImportOptionsRequest& request) override;
    void setClipboardImage(const QByteArray& png, const QString& text) override;
    QByteArray clipboardImage() override;
    void setWaitPointer(bool on) override;
    QString programDirectory() override;
    bool programDirectoryWritable() override;
    bool programInstalled() override;
    QString configDirectory() override;
    QString stateDirectory() override;
    QString homeDirectory() override;
    std::optional<int> showBrowser(const BrowserContent& content,
                                   const BrowserEditor& editor = {}) override;
    std::optional<SheetLayout> showExportOptions(const ExportOptionsRequest& request,
                                                 const SheetPreviewer& preview) override;
    int showLanguageWindow() override;
    void showAbout(int sprache, const std::function<void()>& sysInfo) override;
    void focusNameField() override;
    bool launchProgram(const QString& program, const QStringList& arguments) override;
    void setToolkitLanguage(int sprache) override;

private:
    void refreshWindow();
    QFileDialog& fileDialog();

    QWidget* mainWindow_ = nullptr;
    std::function<void()> refreshMainWindow_;
    std::function<void()> focusName_;
    // The one file dialog of the main window, made at its first use and kept: every new
    // Qt file dialog draws its icons anew and leaves their pixmaps in Qt's pixmap cache.
    QPointer<QFileDialog> fileDialog_;
    // The folder of the file last chosen in the image dialog: its own, apart from `cdo`'s.
    QString imageFolder_;
};

// Reads the wait pointer's pictures from the pointer theme (a file of some megabytes) while
// nothing waits for them, so that the first wait pointer shows at once: puts the pointer on
// and takes it off again before anything is drawn. Call it once the main window is up.
void preloadWaitPointer();

// The text of a message as the box shows it: every CR (or CR LF) line break as a new line.
QString messageBoxText(const QString& text);

// Hides the lists of matching names that typing into the dialog's fields brought up.
void hideCompletionList(QFileDialog& dialog);

// Sets up Qt's own (not the desktop's) file dialog from the settings of `cdo`: title,
// filters, default extension, proposed folder and name, overwrite question, and for an
// open dialog a file that must exist. Whatever an earlier use set is set anew, so one
// dialog serves every use.
void configureFileDialog(QFileDialog& dialog, const FileDialogState& cdo, FileDialogMode mode);
