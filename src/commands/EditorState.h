// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include "commands/KnownFile.h"
#include "commands/PictureFormats.h"
#include "commands/Platform.h"
#include "core/Control.h"
#include "core/Icon.h"
#include "core/IconList.h"
#include "core/Texts.h"

// The state of the main window, as plain members that the commands change and the window
// shows. The window refreshes from it after every command, and the platform refreshes the
// window before it shows any modal window; the commands themselves never notify anyone.
// The step history records and restores this state alone, apart from the editor that holds it.
struct EditorState {
    int sprache = 1;  // 1 German, 2 English; other values show the form's own texts
    Icon icon;        // pixels, row texts, `codezeile`, code line label, `icongeaendert`
    QString name = texts::resetName.de;  // the text of the name field txtName
    QString iconname;  // the name field as recorded by the name limit; read by undo
    QString altcode;   // the undo source; empty: nothing to undo
    IconList zeilen;
    int nummer = 0;         // entry picked last in the browser; 0: none
    int browserNummer = 0;  // the browser window's own number, kept for the whole run
    bool dateigeladen = false;
    bool dateigeaendert = false;
    FileDialogState cdo;
    // The list file and the icon file as the editor last read or wrote them, so that a save
    // over one that another program changed since asks first.
    KnownFile listFile;
    KnownFile iconFile;
    // Whether the loaded list is the one last read from or written to `listFile` (not one
    // read from the clipboard since).
    bool listInFile = false;
    // The memo databases (absolute paths) whose ".bak" this run has kept: only the first
    // save into one keeps the file as it was.
    QSet<QString> memoBackupsKept;

    // What the window shows besides the icon.
    QString windowTitle = texts::appTitle;
    bool listControlsEnabled = false;    // six of the seven list controls
    bool showIconsEntryEnabled = false;  // mnuIconsDerDATEBK3DateiAnzeigen
    bool deutschChecked = true;
    bool englishChecked = true;
    QString lblName = QStringLiteral("Name");
    QString lblCodezeilebezeichnung = QStringLiteral("Code");
    QString lblVorschau = texts::previewCaption.de;
    // Menu captions and tool tips by control, as the language switch last set them;
    // a control missing here keeps its caption or tool tip from the window's layout.
    QHash<Control, QString> captions;
    QHash<Control, QString> toolTips;

    // The image library that the picture commands read and write through; the main window
    // gives the program's own when none is set.
    const PictureFormats* pictures = nullptr;
};
