// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "core/Control.h"

// Every interface text of both languages, named by purpose, so that German and English can
// be read side by side. Language 1 is German, 2 English; texts that other language numbers
// reach are the English ones unless a command says otherwise. Line breaks in message texts
// are a single CR.

struct Bilingual {
    QString de;
    QString en;
    QString pick(int sprache) const { return sprache == 1 ? de : en; }

    // Both texts with their %1, %2, ... filled as QString::arg fills them: an argument that
    // is itself a Bilingual gives each language its own wording, any other is the same in both.
    template <typename... Args>
    Bilingual arg(const Args&... args) const {
        return {de.arg(inLanguage(args, 1)...), en.arg(inLanguage(args, 2)...)};
    }

private:
    template <typename T>
    static const T& inLanguage(const T& argument, int /*sprache*/) {
        return argument;
    }
    static const QString& inLanguage(const Bilingual& argument, int sprache) {
        return sprache == 1 ? argument.de : argument.en;
    }
};

// A field's caption as the field's own accessible name: without its access key's ampersand
// and its trailing colon, so that a screen reader says "Columns", not "Columns:".
QString fieldName(const Bilingual& caption, int sprache);

// A failure number as the messages write it: decimal with the sign place in front
// (" 62", "-1").
QString numberWithSignPlace(int number);

namespace texts {

extern const QString appTitle;
// The main window's title in front of the list's file name.
extern const QString titlePrefix;
extern const QString zof;
extern const QString zofNoDot;

// ---- Icon and editor -------------------------------------------------------------------
extern const QString nameTooLong;
extern const Bilingual notImplemented;
extern const Bilingual nothingToDelete;
extern const Bilingual deleteQuestion;
extern const Bilingual deleteListNote;
// The name field and preview caption after the editor is reset ...
extern const Bilingual resetName;
// ... and after a language switch.
extern const Bilingual defaultName;
extern const Bilingual previewCaption;

// ---- Closing questions ---------------------------------------------------------------
extern const Bilingual listChanged;
extern const Bilingual iconChanged;

// ---- DATEBK3 icon lists --------------------------------------------------------------
extern const QString notADatebkFile;
extern const Bilingual clipboardOverwrite;
extern const Bilingual noListInClipboard;
extern const Bilingual nameTheIcon;
extern const Bilingual nameWithEquals;
extern const Bilingual nameWithLineBreak;
extern const Bilingual browserIconChanged;
extern const QString fromClipboard;
extern const QString browserHint;
extern const Bilingual browserTitleOpen;
extern const QString browserHintOpenEn;
extern const Bilingual browserTitleShow;
extern const QString browserHintShowEn;
extern const QString openListTitle;
extern const QString openListFilter;
extern const Bilingual saveListTitle;
extern const Bilingual saveListFilter;

// Building and arranging the list: the browser's context menu, its questions and refusals.
extern const Bilingual untitledListTitle;
extern const Bilingual listFull;
// %1 the character, %2 its code point (four or more hexadecimal digits).
extern const Bilingual nameNot1252;
// A list with no entries is not written to a list file: the reader refuses an empty file.
extern const Bilingual emptyListNotSaved;
// Before a save over a file that another program changed since the editor read or wrote it:
// %1 the file's name.
extern const Bilingual changedOnDisk;
// %1 the entry's number, %2 its name.
extern const Bilingual deleteEntryQuestion;
extern const Bilingual menuInsertBefore;
extern const Bilingual menuAppend;
extern const Bilingual menuDelete;
extern const Bilingual menuMoveEarlier;
extern const Bilingual menuMoveLater;

// Palm memo databases (MemoDB.pdb): the dialogs' filter, the notes and the refusals.
// The filter after the list filters; the open dialog shows the German one in both languages.
extern const Bilingual memoDatabaseFilter;
// The filter after the memo database's: a backup zip that holds one.
extern const Bilingual backupZipFilter;
// %1 the database's file name.
extern const Bilingual noIconMemo;
// The checks for the handheld: %1 the number of entries.
extern const Bilingual handheldTooManyIcons;
// %1 the memo text's length in bytes.
extern const Bilingual handheldMemoTooLong;
// %1 the entry's number, %2 its name, %3 its code line.
extern const Bilingual handheldBadCodeLine;
// %1 the line's number in the memo, %2 the line.
extern const Bilingual handheldEqualsAfterList;
// %1 how many DATEBK3 memos, %2 the record written (counted from 1).
extern const Bilingual handheldSeveralIconMemos;
extern const Bilingual handheldNoIcons;
// Opening: %1 the database's file name, %2 how many DATEBK3 memos, %3 the record shown.
extern const Bilingual severalIconMemosOpened;
// %1 how many findings are not named.
extern const Bilingual handheldMore;
// %1 the database's file name, %2 the findings, one a line.
extern const Bilingual handheldQuestion;
// Before a save writes into an existing memo database: %1 its file name, %2 how many other
// memos it holds, %3 the backup's file name; with a backup kept by this save, and without
// (an earlier save of this run kept it).
extern const Bilingual memoWriteQuestion;
extern const Bilingual memoWriteQuestionKept;
// The findings in that box: %1 the findings, one a line.
extern const Bilingual memoWriteFindings;
// Before a new database is made, which a handheld takes in place of all its memos: %1 its
// file name.
extern const Bilingual newMemoDatabaseQuestion;
// Why bytes are no valid Palm database; %1 the reason below.
extern const Bilingual notAPalmDatabase;
extern const Bilingual pdbHeaderShort;
extern const Bilingual pdbNameUnended;
extern const Bilingual pdbResourceDatabase;
extern const Bilingual pdbChainedList;
// %1 the number of records.
extern const Bilingual pdbListPastEnd;
// %1 the block, %2 its offset, %3 the file's size.
extern const Bilingual pdbBlockOutside;
// %1 the block, %2 its offset, %3 the block before it, %4 where that one starts or ends.
extern const Bilingual pdbBlockOverlaps;
extern const Bilingual pdbRecordList;
extern const Bilingual pdbAppInfo;
extern const Bilingual pdbSortInfo;
// %1 the record's number, counted from 1.
extern const Bilingual pdbRecord;
extern const Bilingual pdbAppInfoBefore;
extern const Bilingual pdbSortInfoBefore;
extern const Bilingual pdbFull;
// %1 the number of entry lines.
extern const Bilingual memoTooManyLines;
// %1 the line's number in the memo, counted from 1 at the "DATEBK3" line.
extern const Bilingual memoLineNoEntry;
// %1 the limit in MiB.
extern const Bilingual memoDatabaseTooLarge;
extern const Bilingual notAMemoDatabase;
// Backup zips: %1 libzip's reason, in its own words.
extern const Bilingual zipDamaged;
// %1 the entry's name.
extern const Bilingual zipEncryptedEntry;
// %1 the entry's name, %2 the limit in MiB.
extern const Bilingual zipEntryTooLarge;
// %1 the limit in MiB.
extern const Bilingual zipTooLarge;
extern const Bilingual zipWithoutMemoDatabase;
// %1 the library's file name, %2 the loader's reason.
extern const Bilingual zipLibraryMissing;
// %1 the folder.
extern const Bilingual folderNotWritable;
// %1 the backup's file name, %2 the reason. Nothing else is written then.
extern const Bilingual backupNotWritten;
// A save in place: %1 the file's name, %2 the state folder, %3 the reason. Nothing changed.
extern const Bilingual inPlaceCopyNotWritten;
// %1 the copy's file, left by a save in place that was cut off. Nothing changed.
extern const Bilingual inPlaceEarlierCopy;
// After a failed save in place: %1 the cause; the old bytes were written back.
extern const Bilingual inPlaceFileAsItWas;
// %1 the cause, %2 the copy's file that still holds the old bytes.
extern const Bilingual inPlaceFileNotRestored;
// At start, for a save in place that was cut off: %1 the file. Yes restores it.
extern const Bilingual interruptedSaveQuestion;
// %1 the file, %2 the reason why it could not be restored.
extern const Bilingual interruptedSaveNotRestored;
// The step history: the first entries of the grid's and the browser's context menus.
extern const Bilingual stepBackCaption;
extern const Bilingual stepForwardCaption;

// ---- Single icons --------------------------------------------------------------------
extern const QString loadIconTitle;
extern const Bilingual saveIconTitle;
extern const Bilingual iconFilter;
extern const QString defaultIconFileName;
extern const Bilingual clipboardEmpty;
extern const Bilingual clipboardUninterpretable;

// ---- Failure messages ----------------------------------------------------------------
// Opening a list or loading an icon file (German in both languages).
QString windowsFailure(const QString& description, int number);
// Saving a list.
QString windowsFailureSave(const QString& description, int number);
// Copying to the clipboard and saving an icon file.
QString windowsFailureCopy(const QString& description, int number);
// Pasting an icon.
QString windowsFailurePaste(const QString& description, int number);
// Writing the language file: the description, CR, the number.
QString languageFileFailure(const QString& description, int number);
// The descriptions that these messages hold come from the table of causes (core/Causes.h).

// ---- Start-up, language window, About window ----------------------------------------
extern const QString languagePromptDe;
extern const QString languagePromptEn;
extern const Bilingual aboutDescription;
extern const QString aboutTitlePrefix;
extern const QString sysInfoUnavailable;
// The About window's notice line: the copyright and the licence (GPL-3.0-or-later).
extern const Bilingual aboutNotice;

// ---- The grid's own menu, names for assistive tools, files from outside -------------
// The context menu of the grid, in its order.
extern const Bilingual invertCaption;
extern const Bilingual shiftLeftCaption;
extern const Bilingual shiftRightCaption;
extern const Bilingual shiftUpCaption;
extern const Bilingual shiftDownCaption;
extern const Bilingual mirrorLeftRightCaption;
extern const Bilingual mirrorTopBottomCaption;
extern const Bilingual rotateClockwiseCaption;
extern const Bilingual rotateAnticlockwiseCaption;
// A pixel of the grid: %1 the row counted from 1 at the top, %2 the column from 1 at the left.
extern const Bilingual pixelName;
// The grid of pixels and the browser's list of thumbnails, to assistive tools.
extern const Bilingual gridName;
extern const Bilingual browserListName;
// What a command did, spoken by screen readers: the list opened (%1 its file's name, %2 the
// number of entries; without a file only the number), the list saved (%1 its file's name),
// the icon applied to its entry (%1 the entry's number, %2 its name), the icon deleted, an
// icon loaded (%1 its name, %2 its code line), and the icon's new code line (%1).
extern const Bilingual resultListOpened;
extern const Bilingual resultListRead;
extern const Bilingual resultListSaved;
extern const Bilingual resultApplied;
extern const Bilingual resultDeleted;
extern const Bilingual resultLoaded;
extern const Bilingual resultCodeLine;
// A thumbnail of the browser to assistive tools: %1 its name, %2 its place counted from 1,
// %3 the number of entries; without a name only its place.
extern const Bilingual thumbnailName;
extern const Bilingual thumbnailUnnamed;
// The preview of one row: %1 the row counted from 1 at the top.
extern const Bilingual previewRowName;
// What a row label stands for: %1 the row counted from 1 at the top.
extern const Bilingual rowLabelDescription;
// The icon described row by row (IconDescription): %1 the row counted from 1 at the top, %2 its
// runs of pixels; the words for a pixel on and off.
extern const Bilingual describedRow;
extern const Bilingual pixelOn;
extern const Bilingual pixelOff;
// The grid's menu entry (and key D) that has screen readers speak those rows.
extern const Bilingual describeIconCaption;
extern const Bilingual dropRefused;
// The command line's help (English, like the parser's own texts).
extern const QString commandLineDescription;
extern const QString commandLineFileName;
extern const QString commandLineFile;
extern const QString commandLineTooManyFiles;
// One of the toolkit's own options that the command line accepts and leaves to the toolkit:
// its name, the name of its value (empty for an option without one) and what it does, as
// --help-all lists it.
struct ToolkitOption {
    const char* name;
    const char* valueName;
    const char* description;
};
extern const ToolkitOption toolkitOptions[];
extern const int toolkitOptionCount;
// `zofograf convert`: its help (English, like the rest of the command line's help) and its
// messages on standard error in the language of the environment.
extern const QString commandLineConvert;
extern const QString convertHelp;
extern const Bilingual convertUsage;
// %1 the option.
extern const Bilingual convertUnknownOption;
// %1 the file, %2 why.
extern const Bilingual convertCannotRead;
extern const Bilingual convertCannotWrite;
// Why an input holds no list.
extern const Bilingual convertNoList;
extern const Bilingual convertNoMemo;
extern const Bilingual convertEmptyFile;
extern const Bilingual convertTooManyLines;
extern const Bilingual convertBadCode;
// Why a picture or a C header gives no icons.
extern const Bilingual pictureDamaged;
extern const Bilingual pictureTooLarge;
extern const Bilingual pictureNotMultiple;
extern const Bilingual pictureTooManyCells;
extern const Bilingual pictureBrokenHeader;
extern const Bilingual pictureSheetTooLarge;
// %1 x %2 the picture's size in pixels, %3 the MiB its decoded image would take.
extern const Bilingual pictureTooMuchMemory;
// %1 the option, %2 its value.
extern const Bilingual convertBadValue;
// %1 the warning.
extern const Bilingual convertWarning;
// An OUTPUT of another kind than the one written: "the file is %1, %2; --force replaces
// it", %1 what it is (fileKind...), %2 what it is not (convertNot...).
extern const Bilingual convertOtherKind;
extern const Bilingual convertForceHint;
// An OUTPUT that would be a new memo database: "the new database ... backup; --new-database
// makes it anyway", %1 its file name.
extern const Bilingual convertNewDatabase;
extern const Bilingual convertNewDatabaseHint;
// An OUTPUT whose content cannot be read to tell its kind: %1 why.
extern const Bilingual convertKindUnread;
extern const Bilingual convertNotMemoDatabase;
extern const Bilingual convertNotList;
extern const Bilingual convertNotPng;
extern const Bilingual convertNotXbm;
extern const Bilingual convertNotCHeader;
extern const Bilingual convertNotBdf;

// ---- Kinds of file (describedFileKind), each with its article ---------------------------
extern const Bilingual fileKindEmpty;
extern const Bilingual fileKindList;
extern const Bilingual fileKindMemoDatabase;
// %1 the type, %2 the creator; ...Known: %3 the program's word below.
extern const Bilingual fileKindPalmDatabase;
extern const Bilingual fileKindPalmDatabaseKnown;
extern const Bilingual palmApplication;
extern const Bilingual palmLibrary;
extern const Bilingual palmPanel;
extern const Bilingual palmAddressBook;
extern const Bilingual palmDatebook;
extern const Bilingual palmToDoList;
extern const Bilingual palmMemoPad;
extern const Bilingual palmMail;
extern const Bilingual fileKindZip;
extern const Bilingual fileKindPng;
extern const Bilingual fileKindGif;
extern const Bilingual fileKindBmp;
extern const Bilingual fileKindPnm;
extern const Bilingual fileKindXbm;
extern const Bilingual fileKindCHeader;
extern const Bilingual fileKindBdf;
extern const Bilingual fileKindPsf;
extern const Bilingual fileKindText;
extern const Bilingual fileKindUnknown;

// ---- Pictures in the editor -------------------------------------------------------------
// Entries of the grid's and the browser's context menus.
extern const Bilingual copyAsImageCaption;
extern const Bilingual loadImageCaption;
extern const Bilingual saveAsImageCaption;
extern const Bilingual pasteImageCaption;
extern const Bilingual appendFromImageCaption;
extern const Bilingual exportListCaption;
// The image dialogs' titles and filters.
extern const Bilingual loadImageTitle;
extern const Bilingual saveImageTitle;
extern const Bilingual appendImageTitle;
extern const Bilingual exportListTitle;
// The name in front of the patterns of the formats that the open dialog lists.
extern const Bilingual imagesFilterName;
extern const Bilingual allFilesFilter;
extern const Bilingual pngFilter;
extern const Bilingual xbmFilter;
extern const Bilingual headerFilter;
extern const Bilingual bdfFilter;
extern const Bilingual psfFilter;
// The filter of fonts in the open dialog, its patterns from the formats.
extern const Bilingual fontsFilterName;
extern const Bilingual convertNotPsf;
// Why a font gives no icons; %1 its glyphs as counted.
extern const Bilingual fontBroken;
extern const Bilingual fontGlyphsTooLarge;
extern const Bilingual fontTooManyGlyphs;
extern const Bilingual oneGlyph;
extern const Bilingual manyGlyphs;
// Messages of the picture commands.
extern const Bilingual clipboardNoImage;
// %1 the file, %2 why.
extern const Bilingual imageNotRead;
extern const Bilingual imageNotWritten;
extern const Bilingual clipboardName;
// %1 the icons of the picture as `counted` gives them, %2 the room left in the list.
extern const Bilingual imageDoesNotFit;

// The dialog of a chosen picture's options: its title, the line naming the picture (%1 its
// file, %2 x %3 its size) or the font or header (%1), the captions of its controls with their
// tool tips, what it says of an animation (%1 its frames as counted) and of a load, the
// preview's name, the line of a refusal (%1 why) and its buttons.
extern const Bilingual importTitle;
extern const Bilingual importPictureLine;
extern const Bilingual importFontLine;
extern const Bilingual importThreshold;
extern const Bilingual importThresholdTip;
extern const Bilingual importLightIsOn;
extern const Bilingual importLightIsOnTip;
extern const Bilingual importCellWidth;
extern const Bilingual importCellHeight;
extern const Bilingual importCellTip;
extern const Bilingual importFramesLeftOut;
extern const Bilingual importFirstIsLoaded;
extern const Bilingual importPreviewName;
extern const Bilingual importRefused;
extern const Bilingual importOk;
extern const Bilingual importCancel;

// `count` with its noun in the right number: `one` for 1, `many` (with %1) otherwise.
QString counted(int count, const Bilingual& one, const Bilingual& many, int sprache);
Bilingual counted(int count, const Bilingual& one, const Bilingual& many);
extern const Bilingual oneIcon;
extern const Bilingual manyIcons;
// %1 the picture's frames (all of them) as counted.
extern const Bilingual pictureFramesLeftOut;
extern const Bilingual oneFrame;
extern const Bilingual manyFrames;
// %1 the value given, %2 the last first encoding allowed, %3 the icons as counted.
extern const Bilingual convertFirstOutOfRange;
// What a kind of file written cannot keep of the list: each with the entries as counted.
extern const Bilingual lossNames;
extern const Bilingual lossPrefixes;
extern const Bilingual lossCodeLines;
extern const Bilingual lossTrailingEmpty;
extern const Bilingual oneEntry;
extern const Bilingual manyEntries;
// %1 the file written, %2 the losses, one a line.
extern const Bilingual lossQuestion;
// %1 the file written, %2 one loss.
extern const Bilingual convertLoss;

// ---- The options dialog of a picture written -----------------------------------------------
// %1 the file written.
extern const Bilingual exportOptionsTitle;
// The fields' labels with their access keys, and their tool tips.
extern const Bilingual exportScaleLabel;
extern const Bilingual exportScaleTip;
extern const Bilingual exportColumnsLabel;
extern const Bilingual exportColumnsTip;
extern const Bilingual exportGapLabel;
extern const Bilingual exportGapTip;
extern const Bilingual exportTransparentLabel;
extern const Bilingual exportTransparentTip;
// The tool tips of a field that means nothing for the file written.
extern const Bilingual exportSingleIcon;
extern const Bilingual exportNoTransparency;
// The preview: its label, its size (%1 wide, %2 high) and its accessible name (%1 the size or
// why there is none).
extern const Bilingual exportPreviewLabel;
extern const Bilingual exportPreviewSize;
extern const Bilingual exportPreviewName;
extern const Bilingual exportCancel;

// ---- The list as on the handheld ---------------------------------------------------------
// Entries of the grid's and the browser's context menus.
extern const Bilingual handheldViewCaption;         // the grid's
extern const Bilingual handheldViewBrowserCaption;  // the browser's
extern const Bilingual copyForHandheldCaption;
// The check of a list: %1 the numbers of the entries ("53-60", "3, 17"), %2 the code line.
extern const Bilingual checkPastTagLetters;
extern const Bilingual checkDuplicates;
// The copy for the handheld refused: %1 its bytes, %2 the entries cut off or holding them.
extern const Bilingual handheldCopyTooLong;
extern const Bilingual handheldCopyNotLatin1;
extern const Bilingual handheldCopyWay;
// The window: its title, the density switch, the day view and the icon table.
extern const Bilingual handheldWindowTitle;
extern const Bilingual handheldHighDensity;
extern const Bilingual dayViewName;
// %1 the time, %2 the text, %3 the icon ("the icon being edited", "entry 2")
extern const Bilingual dayViewAppointment;
extern const Bilingual dayViewEditedIcon;
extern const Bilingual dayViewEntryIcon;
// The sample appointments' texts and the date's form.
extern const Bilingual dayViewTexts;  // four texts separated by "|"
extern const Bilingual dayViewDateFormat;
extern const Bilingual tagTableName;
// %1 the letter, %2 the entry, %3 its name
extern const Bilingual tagCellName;
extern const Bilingual tagCellUnnamed;  // %1 the letter, %2 the entry
extern const Bilingual tagCellEmpty;    // %1 the letter
extern const Bilingual tagCellEdited;
extern const Bilingual tagCellTwins;      // %1 the other entries
extern const Bilingual notUsableInNotes;  // %1 the entries
extern const Bilingual noEntriesPastLetters;
extern const Bilingual duplicatesLine;  // %1 one group's entries
extern const Bilingual noDuplicates;
// %1 the entry, %2 its letter now, %3 before
extern const Bilingual letterChanged;
extern const Bilingual noLetter;
extern const Bilingual moreLetterChanges;  // %1 how many more

// ---- Captions and tool tips of the main window ----------------------------------------
enum class TextKind { Caption, ToolTip };

struct ControlText {
    Control control;
    TextKind kind;
    Bilingual text;
};

// The texts that the two language switches set, in the order they set them: 23 menu
// captions, then 11 tool tips.
const std::vector<ControlText>& switchedTexts();

// The main window's own captions and tool tips, as it shows them before any language switch.
struct FormText {
    Control control;
    TextKind kind;
    QString text;
};
const std::vector<FormText>& formTexts();
// The form's own text of a control; empty when it has none of that kind.
QString formText(Control control, TextKind kind);

}  // namespace texts
