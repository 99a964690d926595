// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "commands/Platform.h"

// The scripted platform of the unit tests. Every message box, file dialog, browser and
// launch is recorded; answers come from queues that a test fills beforehand ("the next
// message box answers Yes", "the next save dialog picks this path"). A box or dialog with
// nothing queued answers OK/No/Cancel, and `unscripted` counts it so a test can insist
// that nothing unexpected was asked. Steered, it answers every box and browser at once from
// bytes instead, as the fuzz targets drive the commands with their input.
class FakePlatform : public Platform {
public:
    // Scripted: the queues below, then a dismissal, counted in `unscripted`; a fresh temporary
    // program folder and configuration folder of its own. Steered: the queues, then the
    // steering bytes; made thousands of times a second, it makes no folders: the program and
    // configuration folders are a path that does not exist, the program folder read-only.
    enum class Answering { Scripted, Steered };
    explicit FakePlatform(Answering answering = Answering::Scripted);

    struct Box {
        QString text;
        QString title;
        MsgIcon icon;
        MsgButtons buttons;
        int waitDepth = 0;                        // wait pointers on while the box was shown
        MsgAnswer defaultAnswer = MsgAnswer::Ok;  // the button Enter presses
    };
    struct DialogShown {
        FileDialogState settings;  // as the command set them, before the choice
        FileDialogMode mode;
    };
    struct Launch {
        QString program;
        QStringList arguments;
    };

    // ---- Script --------------------------------------------------------------------
    std::deque<MsgAnswer> answers;
    // A path chooses that file; std::nullopt cancels the dialog.
    std::deque<std::optional<QString>> fileChoices;
    // A slot clicks that thumbnail; std::nullopt closes the window with its close box.
    std::deque<std::optional<int>> browserClicks;
    // Edits asked for in the browser window before its click or close: the next showing
    // with an editor performs every edit queued, in order.
    std::deque<BrowserEdit> browserEdits;
    // A path chooses that file with filter 0, a choice says its filter; std::nullopt cancels.
    std::deque<std::optional<ImageDialogChoice>> imageChoices;
    // Options taken in the next picture options dialogs; std::nullopt cancels. With none
    // queued the dialog takes what it proposes (not counted as unscripted: every picture
    // read shows it).
    std::deque<std::optional<PictureReadOptions>> importAnswers;
    // The options dialog of a picture written: a layout is chosen with OK, std::nullopt
    // cancels; with nothing queued it takes the layout proposed, as OK at once does.
    std::deque<std::optional<SheetLayout>> exportLayouts;
    // Steered: once the queues above are empty, box k (counted from 0 over all boxes) answers
    // by bit 0 of steeredAnswers[k modulo its size]: clear, or no bytes, its first button (Yes
    // or OK), set its second (No or Cancel); browser k clicks by steeredClicks[k modulo its
    // size]: 0, no bytes or no thumbnails close it, c the thumbnail c - 1 modulo their number.
    QByteArray steeredAnswers;
    QByteArray steeredClicks;
    int languageChoice = 0;
    bool launchSucceeds = true;
    bool clipboardWritable = true;
    // False: the clipboard's holder does not answer, and reading text or image throws the
    // failure the real platform throws then.
    bool clipboardAnswers = true;
    // Runs before every modal window, as the real platform refreshes the main window then.
    std::function<void()> beforeModal;
    // The program directory: a fresh temporary folder of its own unless a test points it
    // elsewhere, so that no test writes a language file into a real folder.
    QString directory;
    // Whether the program directory counts as writable; an installed program's may not be.
    bool directoryWritable = true;
    // Whether the program counts as installed (the install's marker beside it).
    bool installed = false;
    // The user's configuration folder, not yet made, in a temporary folder of its own.
    QString config;
    // Only ever proposed, never written to.
    QString home = QStringLiteral("/home/user");
    // The program's state folder, not yet made, beside the configuration folder.
    QString state;

    // ---- Record --------------------------------------------------------------------
    std::vector<Box> boxes;
    std::vector<DialogShown> dialogs;
    std::vector<BrowserContent> browsers;
    std::vector<int> browserWaitDepths;  // wait pointers on while each browser was shown
    // What each edit handed back, in order: nothing when the list stayed as it was.
    std::vector<std::optional<BrowserContent>> editResults;
    int browsersWithEditor = 0;
    std::vector<Launch> launches;
    std::vector<int> aboutShown;         // the language of every About window
    std::function<void()> aboutSysInfo;  // what the last About window's Systeminfo runs
    int nameFocusRequests = 0;
    std::vector<int> toolkitLanguages;
    int languageWindowShown = 0;
    int unscripted = 0;
    int waitDepth = 0;  // wait pointers on now
    int waitShown = 0;  // wait pointers ever shown
    QString clipboard;
    QByteArray clipboardPng;  // the clipboard's image; set by a test to paste one
    int clipboardReads = 0;   // readings of the clipboard's text or image
    std::vector<ImageDialogRequest> imageDialogs;
    // Every options dialog shown, with what its preview gave for the options proposed and
    // for the options taken.
    std::vector<ImportOptionsRequest> importDialogs;
    std::vector<ImportPreview> importProposedPreviews;
    std::vector<ImportPreview> importTakenPreviews;
    // Every options dialog of a picture written, with what it showed of the layout proposed
    // and of the one it answered with.
    struct ExportOptionsShown {
        ExportOptionsRequest request;
        SheetPreview proposed;
        SheetPreview answered;
    };
    std::vector<ExportOptionsShown> exportOptions;

    // ---- Platform ------------------------------------------------------------------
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
    QString programDirectory() override { return directory; }
    bool programDirectoryWritable() override { return directoryWritable; }
    bool programInstalled() override { return installed; }
    QString configDirectory() override { return config; }
    QString homeDirectory() override { return home; }
    QString stateDirectory() override { return state; }
    std::optional<int> showBrowser(const BrowserContent& content,
                                   const BrowserEditor& editor = {}) override;
    std::optional<SheetLayout> showExportOptions(const ExportOptionsRequest& request,
                                                 const SheetPreviewer& preview) override;
    int showLanguageWindow() override;
    void showAbout(int sprache, const std::function<void()>& sysInfo) override;
    void focusNameField() override { ++nameFocusRequests; }
    bool launchProgram(const QString& program, const QStringList& arguments) override;
    void setToolkitLanguage(int sprache) override { toolkitLanguages.push_back(sprache); }

    // The texts of the boxes shown so far, in order.
    QStringList boxTexts() const;

private:
    void aboutToShowModal();

    Answering answering_;
    std::optional<QTemporaryDir> ownDirectory_;
    std::optional<QTemporaryDir> ownConfig_;
};
