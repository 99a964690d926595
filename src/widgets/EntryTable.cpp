// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/EntryTable.h"

#include <algorithm>
#include <cstring>

#include "commands/EditingCommands.h"
#include "commands/Editor.h"
#include "commands/HistoryCommands.h"
#include "commands/IconClipboardCommands.h"
#include "commands/IconFileCommands.h"
#include "commands/LanguageCommands.h"
#include "commands/ListCommands.h"
#include "commands/ListEditCommands.h"
#include "commands/PictureCommands.h"
#include "commands/TransformCommands.h"
#include "core/ControlNames.h"
#include "core/IconDescription.h"
#include "core/IconTransforms.h"
#include "core/Texts.h"

Place toolbarAt(int left, const char* picture) {
    return {Where::Toolbar, Control{}, left, picture};
}
Place menuOfBar() {
    return {Where::MenuBar};
}
Place submenuOf(Control menu) {
    return {Where::Submenu, menu};
}
Place entryOf(Control menu) {
    return {Where::Menu, menu};
}
Place windowShortcut() {
    return {Where::WindowKeys};
}
Place gridMenuEntry() {
    return {Where::GridMenu};
}
Place browserMenuEntry() {
    return {Where::BrowserMenu};
}
Place browserShortcut() {
    return {Where::BrowserKeys};
}

namespace {

// The command that applies one whole-picture operation to the icon.
Command transforming(IconRows (*operation)(const IconRows&)) {
    return [operation](Editor& editor) { transformIcon(editor, operation); };
}

// The grid menu's row of the operation called `name`, with the line above it.
Entry transformEntry(const char* name, Line line) {
    const auto found =
        std::find_if(iconTransforms.begin(), iconTransforms.end(),
                     [name](const IconTransform& t) { return std::strcmp(t.name, name) == 0; });
    Q_ASSERT(found != iconTransforms.end());
    return {found->control,  gridMenuEntry(),           line, {QKeySequence(found->key)},
            &found->caption, transforming(found->apply)};
}

// The icon's eight rows as patterns, one line a row, for a screen reader.
QString describedIcon(const Editor& editor) {
    return describedRows(editor.icon.rows(), editor.sprache).join(QLatin1Char('\n'));
}

// The browser's edits, at the thumbnail `slot` where the menu opened.
using Kind = BrowserEdit::Kind;
BrowserEdit stepBackInList(int) {
    return {Kind::StepBack, 0, 0};
}
BrowserEdit stepForwardInList(int) {
    return {Kind::StepForward, 0, 0};
}
BrowserEdit insertBefore(int slot) {
    return {Kind::Insert, slot, 0};
}
BrowserEdit appendToList(int) {
    return {Kind::Append, 0, 0};
}
BrowserEdit deleteEntry(int slot) {
    return {Kind::Delete, slot, 0};
}
BrowserEdit moveEarlier(int slot) {
    return {Kind::Move, slot, slot - 1};
}
BrowserEdit moveLater(int slot) {
    return {Kind::Move, slot, slot + 1};
}
BrowserEdit appendFromImage(int) {
    return {Kind::AppendFromImage, 0, 0};
}
BrowserEdit exportList(int) {
    return {Kind::ExportList, 0, 0};
}
BrowserEdit copyListForHandheld(int) {
    return {Kind::CopyForHandheld, 0, 0};
}

QList<QKeySequence> keys(QKeyCombination key) {
    return {QKeySequence(key)};
}

}  // namespace

const std::vector<Entry>& entryTable() {
    using C = Control;
    const QList<QKeySequence> none;
    static const std::vector<Entry> table = {
        // control, where, line before, shortcut, caption, command, when

        // The toolbar, left to right; its tool tips are the language switch's.
        {C::cmdÄnderungenÜbernehmen, toolbarAt(120, ":/icons/apply.svg"), noLine, none, nullptr,
         applyChanges, When::WithList},
        {C::cmdUndo, toolbarAt(600, ":/icons/undo.svg"), noLine, none, nullptr, undo},
        {C::cmdAusschneiden, toolbarAt(1140, ":/icons/cut.svg"), noLine, none, nullptr, cutIcon},
        {C::cmdInClipBoard, toolbarAt(1590, ":/icons/copy.svg"), noLine, none, nullptr, copyIcon},
        {C::cmdEinfügen, toolbarAt(2070, ":/icons/paste.svg"), noLine, none, nullptr, pasteIcon},
        {C::cmdAllesLöschen, toolbarAt(2550, ":/icons/delete.svg"), noLine, none, nullptr,
         deleteIcon},
        {C::cmdBrowser, toolbarAt(3090, ":/icons/browser.svg"), noLine, none, nullptr, showBrowser,
         When::WithList},
        {C::cmdDATEBK3inZwischenablageKopieren, toolbarAt(3570, ":/icons/list-to-clipboard.svg"),
         noLine, none, nullptr, copyList, When::WithList},
        {C::cmdDATEBK3AusZwischenablageEinfügen, toolbarAt(4050, ":/icons/list-from-clipboard.svg"),
         noLine, none, nullptr, readListFromClipboard},

        // The menu bar; its captions are the language switch's.
        {C::mnuDatei, menuOfBar(), noLine, none, nullptr, {}},
        {C::mnuDATEBK3IcondateiLaden, entryOf(C::mnuDatei), noLine, keys(Qt::CTRL | Qt::Key_O),
         nullptr, openList},
        {C::mnuDATEBK3IcondateiSpeichern, entryOf(C::mnuDatei), noLine, keys(Qt::CTRL | Qt::Key_S),
         nullptr, saveList, When::WithList},
        {C::mnuDATEBK3IcondateiSchließen, entryOf(C::mnuDatei), noLine, none, nullptr, closeList,
         When::WithList},
        {C::mnuIconLaden, entryOf(C::mnuDatei), noLine, none, nullptr, loadIcon},
        {C::mnuIconSpeichern, entryOf(C::mnuDatei), noLine, none, nullptr, saveIcon},
        {C::mnuQuit, entryOf(C::mnuDatei), lineNamed(C::mnuTrennstrich2), none, nullptr,
         CloseWindow{}},

        {C::mnuBearbeiten, menuOfBar(), noLine, none, nullptr, {}},
        {C::mnuUndo, entryOf(C::mnuBearbeiten), noLine, none, nullptr, undo},
        // Enabled all the time, while its button is not.
        {C::mnuÄnderungenÜbernehmen, entryOf(C::mnuBearbeiten), noLine, keys(Qt::CTRL | Qt::Key_U),
         nullptr, applyChanges},
        {C::mnuDATEBK3DateiAusDerZwischenablageEinlesen, entryOf(C::mnuBearbeiten), noLine, none,
         nullptr, readListFromClipboard},
        {C::mnuDATEBK3IcondateiInDieZwischenablageKopieren, entryOf(C::mnuBearbeiten), noLine, none,
         nullptr, copyList, When::WithList},
        {C::mnuAusschneiden, entryOf(C::mnuBearbeiten), lineNamed(C::mnuTrennstrich1),
         keys(Qt::CTRL | Qt::Key_X), nullptr, cutIcon},
        {C::mnuKopieren, entryOf(C::mnuBearbeiten), noLine, keys(Qt::CTRL | Qt::Key_C), nullptr,
         copyIcon},
        {C::mnuEinfügen, entryOf(C::mnuBearbeiten), noLine, keys(Qt::CTRL | Qt::Key_V), nullptr,
         pasteIcon},

        {C::mnuTools, menuOfBar(), noLine, none, nullptr, {}},
        // Runs the browser command like cmdBrowser, so that the entry does what it says.
        {C::mnuIconsDerDATEBK3DateiAnzeigen, entryOf(C::mnuTools), noLine, none, nullptr,
         showBrowser, When::WithListFile},
        {C::mnuAllesSchwarz, entryOf(C::mnuTools), noLine, none, nullptr, allBlack},
        {C::mnuAlleslöschen, entryOf(C::mnuTools), noLine, none, nullptr, deleteIcon},
        // The form has always carried these entries, hidden, and keeps them with their names
        // and captions for whatever finds them by name: Invertieren, Nach links and Nach oben
        // do nothing, Nach rechts and Nach unten say that the feature is not there. The grid's
        // menu is where the icon is inverted and shifted.
        {C::mnuInvertieren, entryOf(C::mnuTools), noLine, none, nullptr, {}, When::Hidden},
        {C::mnuVerschieben, submenuOf(C::mnuTools), noLine, none, nullptr, {}, When::Hidden},
        {C::mnuNachLinks, entryOf(C::mnuVerschieben), noLine, none, nullptr, {}},
        {C::mnuNachRechts, entryOf(C::mnuVerschieben), noLine, none, nullptr, sorry},
        {C::mnuNachOben, entryOf(C::mnuVerschieben), noLine, none, nullptr, {}},
        {C::mnuNachUnten, entryOf(C::mnuVerschieben), noLine, none, nullptr, sorry},

        {C::mnuExtras, menuOfBar(), noLine, none, nullptr, {}},
        {C::mnuDeutsch, entryOf(C::mnuExtras), noLine, none, nullptr, switchToGerman,
         When::Checkable},
        {C::mnuEnglish, entryOf(C::mnuExtras), noLine, none, nullptr, switchToEnglish,
         When::Checkable},

        {C::mnuFragezeichen, menuOfBar(), noLine, none, nullptr, {}},
        {C::mnuInfo, entryOf(C::mnuFragezeichen), noLine, none, nullptr, about},

        // The step history as every editor has it, and appending the icon to the list:
        // shortcuts of the window wherever the focus is, shown in no menu bar entry.
        {C::stepBackShortcut, windowShortcut(), noLine, keys(Qt::CTRL | Qt::Key_Z), nullptr,
         stepBack},
        {C::stepForwardShortcut,
         windowShortcut(),
         noLine,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         nullptr,
         stepForward},
        {C::appendIconShortcut, windowShortcut(), noLine, keys(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
         nullptr, appendIcon},
        // The window "As on the handheld", wherever the focus is (the name field included):
        // F7 is no letter that a field would take.
        {C::handheldViewShortcut, windowShortcut(), noLine, keys(Qt::Key_F7), nullptr,
         ShowHandheldWindow{}},

        // The grid's context menu; its keys work while the grid has the focus. The two steps'
        // keys are the window's shortcuts above, which the menu only shows.
        {C::mnuRasterSchrittZurueck, gridMenuEntry(), noLine, keys(Qt::CTRL | Qt::Key_Z),
         &texts::stepBackCaption, stepBack, When::CanStepBack},
        {C::mnuRasterSchrittVor, gridMenuEntry(), noLine, keys(Qt::CTRL | Qt::Key_Y),
         &texts::stepForwardCaption, stepForward, When::CanStepForward},
        // The whole-picture operations carry their entry, key and caption themselves.
        transformEntry("invert", withLine),
        transformEntry("shiftLeft", withLine),
        transformEntry("shiftRight", noLine),
        transformEntry("shiftUp", noLine),
        transformEntry("shiftDown", noLine),
        transformEntry("mirrorLeftRight", withLine),
        transformEntry("mirrorTopBottom", noLine),
        transformEntry("rotateClockwise", withLine),
        transformEntry("rotateAnticlockwise", noLine),
        {C::mnuRasterAlsBildKopieren, gridMenuEntry(), withLine, none, &texts::copyAsImageCaption,
         copyIconAsImage},
        {C::mnuRasterBildEinfuegen, gridMenuEntry(), noLine, none, &texts::pasteImageCaption,
         pasteIconImage},
        {C::mnuRasterBildLaden, gridMenuEntry(), withLine, none, &texts::loadImageCaption,
         loadIconImage},
        {C::mnuRasterAlsBildSpeichern, gridMenuEntry(), noLine, none, &texts::saveAsImageCaption,
         saveIconAsImage},
        {C::mnuRasterIconBeschreiben, gridMenuEntry(), withLine, keys(Qt::Key_D),
         &texts::describeIconCaption, describedIcon},
        // Its key is the window's shortcut above. Its access key H is also the mirror's key,
        // which the open menu leaves to the access key (GridInput).
        {C::mnuRasterWieAufDemHandheld, gridMenuEntry(), withLine, keys(Qt::Key_F7),
         &texts::handheldViewCaption, ShowHandheldWindow{}},

        // The browser's context menu, at a thumbnail or outside one. Its steps' keys are the
        // browser's shortcuts below, which the menu only shows.
        {C::browserStepBack, browserMenuEntry(), noLine, keys(Qt::CTRL | Qt::Key_Z),
         &texts::stepBackCaption, stepBackInList, When::CanStepBack},
        {C::browserStepForward, browserMenuEntry(), noLine, keys(Qt::CTRL | Qt::Key_Y),
         &texts::stepForwardCaption, stepForwardInList, When::CanStepForward},
        {C::browserInsert, browserMenuEntry(), withLine, none, &texts::menuInsertBefore,
         insertBefore, When::OnThumbnail},
        {C::browserAppend, browserMenuEntry(), noLine, none, &texts::menuAppend, appendToList},
        {C::browserDelete, browserMenuEntry(), withLine, none, &texts::menuDelete, deleteEntry,
         When::OnThumbnail},
        {C::browserMoveEarlier, browserMenuEntry(), withLine, none, &texts::menuMoveEarlier,
         moveEarlier, When::OnThumbnailNotFirst},
        {C::browserMoveLater, browserMenuEntry(), noLine, none, &texts::menuMoveLater, moveLater,
         When::OnThumbnailNotLast},
        {C::browserAppendFromImage, browserMenuEntry(), withLine, none,
         &texts::appendFromImageCaption, appendFromImage},
        {C::browserExportList, browserMenuEntry(), noLine, none, &texts::exportListCaption,
         exportList, When::WithThumbnails},
        // The window is the main window's: a browser without one under it offers only the copy.
        // The key is the browser's shortcut below.
        {C::browserHandheldView, browserMenuEntry(), withLine, keys(Qt::Key_F7),
         &texts::handheldViewBrowserCaption, ShowHandheldWindow{}},
        {C::browserCopyForHandheld, browserMenuEntry(), noLine, none,
         &texts::copyForHandheldCaption, copyListForHandheld},

        // The history's keys in the browser, as in the main window; there they step through
        // the list's edits.
        {C::browserStepBackShortcut, browserShortcut(), noLine, keys(Qt::CTRL | Qt::Key_Z), nullptr,
         stepBackInList},
        {C::browserStepForwardShortcut,
         browserShortcut(),
         noLine,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         nullptr,
         stepForwardInList},
        // And F7 as in the main window.
        {C::browserHandheldShortcut, browserShortcut(), noLine, keys(Qt::Key_F7), nullptr,
         ShowHandheldWindow{}},
    };
    return table;
}

std::vector<const Entry*> entriesAt(Where where) {
    std::vector<const Entry*> rows;
    for (const Entry& entry : entryTable()) {
        if (entry.place.where == where) {
            rows.push_back(&entry);
        }
    }
    return rows;
}

bool ContextMenuLines::lineBefore(const Entry& entry, bool shown) {
    asked_ = asked_ || entry.lineBefore.drawn;
    if (!shown) {
        return false;
    }
    const bool line = asked_ && anyShown_;
    asked_ = false;
    anyShown_ = true;
    return line;
}
