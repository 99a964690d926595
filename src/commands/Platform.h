// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "commands/PictureFormat.h"
#include "core/Thumbnails.h"

// The one seam between the editor's commands and the desktop. The Qt implementation
// (QtPlatform) shows real windows; tests use a scripted double (tests/support).

enum class MsgIcon { None, Information, Exclamation, Question, Critical, Stop };
enum class MsgButtons { Ok, YesNo, OkCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The answer of a box closed without a button (Escape, the close box): the one that does
// nothing.
constexpr MsgAnswer dismissAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
            return MsgAnswer::No;
        case MsgButtons::OkCancel:
            return MsgAnswer::Cancel;
        case MsgButtons::Ok:
            break;
    }
    return MsgAnswer::Ok;
}

// The answer a box gives to Enter unless it names another: its first button.
constexpr MsgAnswer firstAnswer(MsgButtons buttons) {
    return buttons == MsgButtons::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
}

// The settings and last result of the main window's one file dialog `cdo`. Every setting
// stays from one use to the next; a command changes only those it names.
struct FileDialogState {
    QString title;
    QString filter;      // bar notation: "Description|*.ext|Description|*.*"
    QString defaultExt;  // appended when the chosen name has no extension
    QString fileName;    // proposed name before a showing, full chosen name after it
    int flags = 0;       // OverwritePrompt asks before an existing file is replaced
    bool cancelError = false;
    // With OverwritePrompt: an existing memo database (or a zip that holds one) is not asked
    // about by the dialog, since the save writes into it and asks its own question.
    bool memoDatabasesAskTheirOwn = false;
    // The filter chosen when the dialog opens: its number in `filter`, 0 the first.
    int filterIndex = 0;
    QString fileTitle;  // the chosen name without its folder; empty until the first choice

    static constexpr int OverwritePrompt = 2;
};

enum class FileDialogMode { Open, Save };

// A showing of the image file dialog, a dialog of its own: it never changes `cdo`.
struct ImageDialogRequest {
    QString title;
    FileDialogMode mode = FileDialogMode::Open;
    QStringList filters;   // in Qt's notation: "PNG image (*.png)"
    QString proposedName;  // a save's file name, without folder
    // The file that the list and icon dialog proposes or chose last (`cdo`'s): its folder is
    // where the image dialog opens until a picture has been chosen.
    QString listDialogFile;
};
// What the image file dialog chose: the file and the number of the filter it was chosen with.
struct ImageDialogChoice {
    QString path;
    int filter = 0;
};

// What a picture gives when read with some options: its icons, or why it gives none.
struct ImportPreview {
    std::vector<IconRows> icons;
    QString count;    // the icons as counted ("24 icons")
    QString refusal;  // not empty: why these options give nothing that can be taken
};

// A showing of the dialog that shows what a chosen picture gives before anything changes,
// with the options of its reading. Its texts come in the language `sprache`.
struct ImportOptionsRequest {
    int sprache = 2;
    QString fileName;  // the picture's, without folder
    // The options proposed (the last ones taken, the picture's own layout); `optionsApply`
    // false for a font or a header, whose icons are taken as they are.
    PictureReadOptions proposed;
    bool optionsApply = true;
    QSize pictureSize;  // in pixels, when the options apply
    QStringList notes;  // lines told beside the options (an animation's frames left out)
    // What the picture gives with these options.
    std::function<ImportPreview(const PictureReadOptions&)> preview;
};

// The options dialog of a picture about to be written: the layout proposed and what of it
// means something for that file.
struct ExportOptionsRequest {
    int sprache = 1;
    QString fileName;           // the file to be written, without its folder
    SheetLayout layout;         // proposed
    bool cells = true;          // more than one icon: the columns and the gap count
    bool transparency = false;  // the format holds transparent pixels
};
// A layout as the options dialog shows it: the picture as PNG bytes, or the reason it cannot
// be written in that layout.
struct SheetPreview {
    QByteArray png;  // empty when refused
    QString refusal;
};
using SheetPreviewer = std::function<SheetPreview(const SheetLayout&)>;

// An edit of the list that the user asks for in the open browser window.
struct BrowserEdit {
    enum class Kind {
        Insert,
        Append,
        Delete,
        Move,
        StepBack,
        StepForward,
        AppendFromImage,
        ExportList,
        CopyForHandheld
    };
    Kind kind = Kind::Append;
    int slot = 0;    // Insert: before this entry; Delete and Move: this entry
    int target = 0;  // Move: the place the entry goes to

    friend bool operator==(const BrowserEdit&, const BrowserEdit&) = default;
};

// Performs an edit while the browser window stays open: what the window shows from then
// on, or nothing when the list is unchanged (refused, or a question answered No).
using BrowserEditor = std::function<std::optional<BrowserContent>(const BrowserEdit&)>;

class Platform {
public:
    virtual ~Platform() = default;

    // A modal message box; lines of `text` are separated by a single CR. An empty title
    // shows the application title. `defaultAnswer` is the button that Enter presses, the
    // first one (firstAnswer) when none is named. Returns the button pressed.
    virtual MsgAnswer messageBox(const QString& text, const QString& title, MsgIcon icon,
                                 MsgButtons buttons,
                                 std::optional<MsgAnswer> defaultAnswer = std::nullopt) = 0;

    // Shows `cdo` as an open or save dialog. Returns true when a file was chosen (then
    // `fileName` and `fileTitle` hold it); on a cancel throws Failure 32755 when
    // `cancelError` is set, else returns false with the results unchanged.
    virtual bool showFileDialog(FileDialogState& cdo, FileDialogMode mode) = 0;

    // The system clipboard as plain text. Putting throws Failure when it cannot be written;
    // getting gives the empty text when the clipboard holds no text, and throws Failure
    // ClipboardSilent, after a wait of at most 2 s, when the program that holds the
    // clipboard does not answer.
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;

    // The picture's options, shown modally with a preview of what each gives: the options
    // taken (never ones whose preview is refused), or nothing when it was cancelled.
    virtual std::optional<PictureReadOptions> showImportOptions(
        const ImportOptionsRequest& request) = 0;

    // The image file dialog: the file chosen, or nothing when it was cancelled. It opens in
    // the folder of the last file chosen in it, at first where the list and icon dialog would
    // open; the folder that dialog opens in stays as it was. It gives the focus back when it
    // closes.
    virtual std::optional<ImageDialogChoice> showImageDialog(const ImageDialogRequest& request) = 0;

    // An image on the clipboard as PNG bytes, with `text` in the same clipboard data for a
    // text paste; throws Failure when the clipboard cannot be written.
    virtual void setClipboardImage(const QByteArray& png, const QString& text) = 0;
    // The clipboard's image as the bytes of a picture file (PNG); empty when it holds none.
    // Throws Failure ClipboardSilent, as getting the text does, for a holder that does not
    // answer.
    virtual QByteArray clipboardImage() = 0;

    // The wait pointer over the main window; use WaitPointer rather than calling this.
    virtual void setWaitPointer(bool on) = 0;

    // The directory that holds the executable (symbolic links resolved).
    virtual QString programDirectory() = 0;
    // Whether this user may create and replace files in that directory.
    virtual bool programDirectoryWritable() = 0;
    // Whether the program was installed (by its package or cmake --install): the install's
    // marker lies at ../share/zofograf/installed from the program's directory. An installed
    // program never writes beside itself, whoever runs it.
    virtual bool programInstalled() = 0;
    // The user's own configuration folder of this program; it may not exist yet.
    virtual QString configDirectory() = 0;
    // The user's home folder.
    virtual QString homeDirectory() = 0;
    // The program's own folder in the user's state folder ($XDG_STATE_HOME, else
    // ~/.local/state), where a save in place keeps the file as it was; it may not exist yet.
    virtual QString stateDirectory() = 0;

    // The browser window, shown modally: the slot of the thumbnail clicked, or nothing when
    // the window was closed by its close box. With an editor the window offers the list
    // edits and shows what each one hands back; without one it only shows the list.
    virtual std::optional<int> showBrowser(const BrowserContent& content,
                                           const BrowserEditor& editor = {}) = 0;

    // The language window, shown modally: 1 German, 2 English, 0 closed otherwise.
    virtual int showLanguageWindow() = 0;

    // The About window, shown modally, with the description of the language; its Systeminfo
    // button runs `sysInfo`.
    virtual void showAbout(int sprache, const std::function<void()>& sysInfo) = 0;

    // Moves the keyboard focus to the main window's name field.
    virtual void focusNameField() = 0;

    // Starts a program on its own, without a shell; false when it cannot be started.
    virtual bool launchProgram(const QString& program, const QStringList& arguments) = 0;

    // The options dialog of a picture about to be written, shown modally, with the picture of
    // each layout from `preview`: the layout chosen with OK (never one that `preview` refuses),
    // or nothing when it was cancelled. It gives the focus back when it closes.
    virtual std::optional<SheetLayout> showExportOptions(const ExportOptionsRequest& request,
                                                         const SheetPreviewer& preview) = 0;

    // Loads Qt's own German texts (dialog buttons) while German is on, drops them otherwise.
    virtual void setToolkitLanguage(int sprache) = 0;
};

// Shows the wait pointer for as long as it lives, also when a failure leaves the scope.
class WaitPointer {
public:
    explicit WaitPointer(Platform& platform) : platform_(platform) {
        platform_.setWaitPointer(true);
    }
    ~WaitPointer() { platform_.setWaitPointer(false); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    Platform& platform_;
};
