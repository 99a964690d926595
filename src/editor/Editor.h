#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "datebk/IconList.h"
#include "editor/Platform.h"
#include "icon/Icon.h"

// The state of the main window and every command of its menus and toolbar, written against
// the platform seam only. The main window shows what this holds and refreshes after every
// command; `changed` tells it that something may have changed.
//
// The commands are spread over the folders of their subsystems:
//   editor/Editor.cpp               name limit, IconAnzeigen, AllesLöschen, undo, delete, sorry
//   datebk/ListCommands.cpp         open, save, close, copy, read and apply the list; browser
//   single/IconFileCommands.cpp     load and save a single-icon file
//   single/IconClipboardCommands.cpp  copy, cut and paste an icon
//   lang/LanguageCommands.cpp       start-up, the two language switches
//   editor/ClosingQuestions.cpp     the questions before the window closes
// No command lets a failure escape: each reports it in its own message.
class Editor {
public:
    explicit Editor(Platform& platform);

    // ---- State ---------------------------------------------------------------------
    int sprache = 1;  // 1 German, 2 English; other values show the form's own texts
    Icon icon;        // pixels, row texts, `codezeile`, code line label, `icongeaendert`
    QString name = QStringLiteral("Unbenannt");  // the text of the name field txtName
    QString iconname;  // the name field as recorded by the name limit; read by undo
    QString altcode;   // the undo source; empty: nothing to undo
    IconList zeilen;
    int nummer = 0;         // entry picked last in the browser; 0: none
    int browserNummer = 0;  // the browser window's own number, kept for the whole run
    bool dateigeladen = false;
    bool dateigeaendert = false;
    FileDialogState cdo;

    // What the window shows besides the icon.
    QString windowTitle = QStringLiteral("Z.O.F. - Zofograf");
    bool listControlsEnabled = false;    // six of the seven list controls
    bool showIconsEntryEnabled = false;  // mnuIconsDerDATEBK3DateiAnzeigen
    bool deutschChecked = true;
    bool englishChecked = true;
    QString lblName = QStringLiteral("Name");
    QString lblCodezeilebezeichnung = QStringLiteral("Code");
    QString lblVorschau = QStringLiteral("Vorschau");
    // Menu captions and tool tips by objectName, as the language switch last set them;
    // a control missing here keeps its caption or tool tip from the window's layout.
    QHash<QString, QString> captions;
    QHash<QString, QString> toolTips;

    // Notified after a command may have changed the state, and when a command moves the
    // input focus to the name field.
    std::function<void()> changed;
    std::function<void()> focusName;

    Platform& platform() { return platform_; }

    // ---- Icon (editor/Editor.cpp) -----------------------------------------------------
    void toggle(int row, int index);
    void allBlack();
    // Every change of the name field: more than 25 characters shows the limit message and
    // keeps the first 25; records `iconname`.
    void setName(const QString& text);
    // Shows a code line: pixels and row texts, then the label and `codezeile`. Throws the
    // failure of IconEinfügen with label, `codezeile` and `altcode` as they were.
    void IconAnzeigen(const QString& code);
    // Clears the icon and resets captions and the name field by language; no flag.
    void AllesLöschen();
    void undo();
    void deleteIcon();
    void sorry();

    // ---- DATEBK3 icon list (datebk/ListCommands.cpp) --------------------------------
    void openList();
    // Returns whether the list was written.
    bool saveList();
    void closeList();
    void copyList();
    void readListFromClipboard();
    void applyChanges();
    void showBrowser();

    // ---- Single icons (single/*.cpp) ------------------------------------------------
    void loadIcon();
    // Returns whether the icon file was written.
    bool saveIcon();
    void copyIcon();
    void cutIcon();
    void pasteIcon();

    // ---- Language and start-up (lang/LanguageCommands.cpp) --------------------------
    // The load handler of the main window, after centring: start state and language.
    void startUp();
    void switchToGerman();
    void switchToEnglish();
    void about();

    // ---- Closing (editor/ClosingQuestions.cpp) --------------------------------------
    // Asks about unsaved work; returns whether the window may close now.
    bool closeRequested();

    // The message box with the title "Z.O.F." unless another is given.
    MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons = MsgButtons::Ok,
                      const QString& title = QStringLiteral("Z.O.F."));

private:
    void notify();

    Platform& platform_;
};
