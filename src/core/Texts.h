#pragma once

#include <QString>
#include <vector>

// Every interface text of both languages, named by purpose, so that German and English can
// be read side by side. Language 1 is German, 2 English; texts that other language numbers
// reach are the English ones unless a command says otherwise. Line breaks in message texts
// are a single CR.

struct Bilingual {
    QString de;
    QString en;
    QString pick(int sprache) const { return sprache == 1 ? de : en; }
};

// A failure number as the messages write it: decimal with the sign place in front
// (" 62", "-1").
QString numberWithSignPlace(int number);

namespace texts {

inline const QString appTitle = QStringLiteral("Z.O.F. - Zofograf");
// The main window's title in front of the list's file name.
inline const QString titlePrefix = QStringLiteral("Z.O.F. - ");
inline const QString zof = QStringLiteral("Z.O.F.");
inline const QString zofNoDot = QStringLiteral("Z.O.F");

// ---- Icon and editor -------------------------------------------------------------------
inline const QString nameTooLong =
    QStringLiteral("Der Icon-Name darf maximal 25 Zeichen lang sein.");
inline const Bilingual notImplemented{
    QStringLiteral("Diese Funktion ist leider noch nicht implemementiert."),
    QStringLiteral("This feature is not yet implemented.")};
inline const Bilingual nothingToDelete{QStringLiteral("Nix zu löschen."),
                                       QStringLiteral("Nothing to delete.")};
inline const Bilingual deleteQuestion{QStringLiteral("Das aktuelle Icon löschen?"),
                                      QStringLiteral("Deleting the current icon?")};
inline const Bilingual deleteListNote{
    QStringLiteral("Die Änderungen werden erst endgültig,\rwenn die geladende DATEBK3-Datei\r"
                   "gespeichert wird."),
    QStringLiteral("Changes will be final,\rif the current DATEBK3-File\rhas been saved.")};
// The name field and preview caption after the editor is reset ...
inline const Bilingual resetName{QStringLiteral("Unbenannt"), QStringLiteral("unnamed")};
// ... and after a language switch.
inline const Bilingual defaultName{QStringLiteral("Unbenannt"), QStringLiteral("Unnamed")};
inline const Bilingual previewCaption{QStringLiteral("Vorschau"), QStringLiteral("Preview")};

// ---- Closing questions ---------------------------------------------------------------
inline const Bilingual listChanged{
    QStringLiteral("Die geladene DATEBK3-Datei wurde geändert.\rMöchten Sie die Änderungen "
                   "speichern?"),
    QStringLiteral("The loaded DATEBK3 File has been changed.\rDo you want to save your "
                   "changes?")};
inline const Bilingual iconChanged{
    QStringLiteral("Das Icon wurde geändert.\rMöchten Sie die Änderungen speichern?"),
    QStringLiteral("The icon has been changed.\rDo you want to save your changes?")};

// ---- DATEBK3 icon lists --------------------------------------------------------------
inline const QString notADatebkFile = QStringLiteral("Keine gültige DATEBK3-Datei.");
inline const Bilingual clipboardOverwrite{
    QStringLiteral("Die geladene Datebk3-Datei und/oder das aktuelle Icon wurden geändert.\r"
                   "Wenn Sie jetzt fortfahren, sind Ihre Änderungen verloren."),
    QStringLiteral("The current Datebk3 file and/or the current icon has been changed.\r"
                   "If you continue you will lose your changes.")};
inline const Bilingual noListInClipboard{
    QStringLiteral("Die Zwischenablage enthält keine gültige DATEBK3-Datei."),
    QStringLiteral("No valid DATEBK3 file in clipboard.")};
inline const Bilingual nameTheIcon{QStringLiteral("Bitte geben Sie einen Namen für das Icon ein."),
                                   QStringLiteral("Name the Icon, please.")};
inline const Bilingual nameWithEquals{QStringLiteral("Der Icon-Name darf kein \"=\" enthalten."),
                                      QStringLiteral("The icon name must not contain \"=\".")};
inline const Bilingual nameWithLineBreak{
    QStringLiteral("Der Icon-Name darf keinen Zeilenumbruch enthalten."),
    QStringLiteral("The icon name must not contain a line break.")};
inline const Bilingual browserIconChanged{
    QStringLiteral("Das aktuelle Icon wurde geändert.\rWollen Sie die Änderungen in der \r"
                   "DATEBK3-Datei speichern?"),
    QStringLiteral("The Icon has been changed.\rDo you want to save your changes\rin the "
                   "DATEBK3 file?")};
inline const QString fromClipboard = QStringLiteral("Aus Zwischenablage");
inline const QString browserHint = QStringLiteral("Klicken Sie auf ein Icon, um es zu bearbeiten.");
inline const Bilingual browserTitleOpen{QStringLiteral("Icons der geladenen DATEBK3-Datei"),
                                        QStringLiteral("Icons from loaded DATEBK3 File")};
inline const QString browserHintOpenEn = QStringLiteral("Click on an icon to edit it.");
inline const Bilingual browserTitleShow{QStringLiteral("Icons der geladenen DATEBK3-Datei"),
                                        QStringLiteral("Icons of loaded DATEBK3 file")};
inline const QString browserHintShowEn = QStringLiteral("Click an icon to edit it.");
inline const QString openListTitle = QStringLiteral("Z.O.F. Öffnen einers DATEBK3-Icondatei");
inline const QString openListFilter =
    QStringLiteral("TXT-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
inline const Bilingual saveListTitle{QStringLiteral("Z.O.F. Speichern einer DATEBK3-Datei"),
                                     QStringLiteral("Z.O.F. Saving DATEBK3 file")};
inline const Bilingual saveListFilter{QStringLiteral("TXT-Dateien|*.txt| Alle Dateien|*.*"),
                                      QStringLiteral("TXT Files|*.txt| All files|*.*")};

// Building and arranging the list: the browser's context menu, its questions and refusals.
inline const Bilingual untitledListTitle{QStringLiteral("Z.O.F. - Unbenannte Liste"),
                                         QStringLiteral("Z.O.F. - Untitled list")};
inline const Bilingual listFull{
    QStringLiteral("Die Liste ist voll: Eine DATEBK3-Datei kann höchstens 299 Icons "
                   "aufnehmen.\rLöschen Sie ein Icon, bevor Sie ein neues hinzufügen."),
    QStringLiteral("The list is full: a DATEBK3 file holds at most 299 icons.\rDelete an "
                   "icon before you add a new one.")};
// %1 the character, %2 its code point (four or more hexadecimal digits).
inline const Bilingual nameNot1252{
    QStringLiteral("Der Icon-Name enthält das Zeichen \u201E%1\u201C (U+%2), das in einer "
                   "DATEBK3-Datei nicht gespeichert werden kann."),
    QStringLiteral("The icon name contains the character \u201C%1\u201D (U+%2), which cannot "
                   "be saved in a DATEBK3 file.")};
// A list with no entries is not written to a list file: the reader refuses an empty file.
inline const Bilingual emptyListNotSaved{
    QStringLiteral("Die Liste enthält keine Icons. Eine leere DATEBK3-Datei kann nicht wieder "
                   "geöffnet werden und wird darum nicht gespeichert.\rFügen Sie ein Icon hinzu "
                   "(Strg+Umschalt+A), oder schließen Sie die Liste."),
    QStringLiteral("The list holds no icons. An empty DATEBK3 file cannot be opened again, so "
                   "it is not saved.\rAdd an icon (Ctrl+Shift+A), or close the list.")};
// Before a save over a file that another program changed since the editor read or wrote it:
// %1 the file's name.
inline const Bilingual changedOnDisk{
    QStringLiteral("Die Datei \u201E%1\u201C wurde seit dem letzten Öffnen oder Speichern von "
                   "einem anderen Programm geändert, ersetzt oder entfernt.\rSoll sie trotzdem "
                   "überschrieben werden?"),
    QStringLiteral("The file \u201C%1\u201D was changed, replaced or removed by another program "
                   "since it was last opened or saved here.\rOverwrite it anyway?")};
// %1 the entry's number, %2 its name.
inline const Bilingual deleteEntryQuestion{
    QStringLiteral("Soll das Icon %1 (\u201E%2\u201C) aus der Liste gelöscht werden?"),
    QStringLiteral("Delete icon %1 (\u201C%2\u201D) from the list?")};
inline const Bilingual menuInsertBefore{QStringLiteral("Icon des Editors &davor einfügen"),
                                        QStringLiteral("&Insert the editor's icon before")};
inline const Bilingual menuAppend{QStringLiteral("Icon des Editors am Ende &anhängen"),
                                  QStringLiteral("&Append the editor's icon at the end")};
inline const Bilingual menuDelete{QStringLiteral("Icon &löschen..."),
                                  QStringLiteral("&Delete icon...")};
inline const Bilingual menuMoveEarlier{QStringLiteral("Eine Stelle nach &vorn"),
                                       QStringLiteral("Move &earlier")};
inline const Bilingual menuMoveLater{QStringLiteral("Eine Stelle nach &hinten"),
                                     QStringLiteral("Move &later")};

// The step history: the first entries of the grid's and the browser's context menus.
inline const Bilingual stepBackCaption{QStringLiteral("Schritt zurück"),
                                       QStringLiteral("Step back")};
inline const Bilingual stepForwardCaption{QStringLiteral("Schritt vor"),
                                          QStringLiteral("Step forward")};

// ---- Single icons --------------------------------------------------------------------
inline const QString loadIconTitle = QStringLiteral("Z.O.F. Laden eines ZOF-Icons");
inline const Bilingual saveIconTitle{QStringLiteral("Z.O.F Speichern eines ZOF-Icons"),
                                     QStringLiteral("Z.O.F Saving an ZOF-Icon")};
inline const Bilingual iconFilter{QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*"),
                                  QStringLiteral("ZOF Icon|*.zof| All files|*.*")};
inline const QString defaultIconFileName = QStringLiteral("ZOF_Icon");
inline const Bilingual clipboardEmpty{QStringLiteral("Die Zwischenablage ist leer."),
                                      QStringLiteral("The clipboard is empty.")};
inline const Bilingual clipboardUninterpretable{
    QStringLiteral("Kann den Inhalt der Zwischenablage nicht interpretieren."),
    QStringLiteral("Cannot interprete content of clipboard.")};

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
inline const QString languagePromptDe = QStringLiteral("Bitte wählen Sie Ihre Sprache aus.");
inline const QString languagePromptEn = QStringLiteral("Please select your language.");
inline const Bilingual aboutDescription{
    QStringLiteral("Ein Icon-Editor für die Palm Pilot Anwendung Datebook3."),
    QStringLiteral("An Icon Editor for the Palm Pilot application DATEBK3.")};
inline const QString aboutTitlePrefix = QStringLiteral("Info zu ");
inline const QString sysInfoUnavailable =
    QStringLiteral("Systeminformationen sind momentan nicht verfügbar");
// The About window's notice line: the copyright and the licence (GPL-3.0-or-later).
inline const Bilingual aboutNotice{QStringLiteral("© 2026 Zofograf-Entwickler · GPL 3 oder neuer"),
                                   QStringLiteral("© 2026 Zofograf developers · GPL 3 or later")};

// ---- The grid's own menu, names for assistive tools, files from outside -------------
// The context menu of the grid, in its order.
inline const Bilingual invertCaption{QStringLiteral("&Invertieren"), QStringLiteral("&Invert")};
inline const Bilingual shiftLeftCaption{QStringLiteral("Nach &links verschieben"),
                                        QStringLiteral("Shift &left")};
inline const Bilingual shiftRightCaption{QStringLiteral("Nach &rechts verschieben"),
                                         QStringLiteral("Shift &right")};
inline const Bilingual shiftUpCaption{QStringLiteral("Nach &oben verschieben"),
                                      QStringLiteral("Shift &up")};
inline const Bilingual shiftDownCaption{QStringLiteral("Nach &unten verschieben"),
                                        QStringLiteral("Shift &down")};
inline const Bilingual mirrorLeftRightCaption{QStringLiteral("Links und rechts &spiegeln"),
                                              QStringLiteral("&Mirror left to right")};
inline const Bilingual mirrorTopBottomCaption{QStringLiteral("Oben und unten s&piegeln"),
                                              QStringLiteral("Mirror &top to bottom")};
inline const Bilingual rotateClockwiseCaption{QStringLiteral("Im Uhrzeigersinn &drehen"),
                                              QStringLiteral("Rotate &clockwise")};
inline const Bilingual rotateAnticlockwiseCaption{QStringLiteral("&Gegen den Uhrzeigersinn drehen"),
                                                  QStringLiteral("Rotate &anticlockwise")};
// A pixel of the grid: %1 the row counted from 1 at the top, %2 the column from 1 at the left.
inline const Bilingual pixelName{QStringLiteral("Zeile %1, Spalte %2"),
                                 QStringLiteral("Row %1, column %2")};
// A thumbnail of the browser to assistive tools: %1 its name, %2 its place counted from 1,
// %3 the number of entries; without a name only its place.
inline const Bilingual thumbnailName{QStringLiteral("%1, Eintrag %2 von %3"),
                                     QStringLiteral("%1, entry %2 of %3")};
inline const Bilingual thumbnailUnnamed{QStringLiteral("Eintrag %1 von %2"),
                                        QStringLiteral("Entry %1 of %2")};
// The preview of one row: %1 the row counted from 1 at the top.
inline const Bilingual previewRowName{QStringLiteral("Vorschau der Zeile %1"),
                                      QStringLiteral("Preview of row %1")};
// What a row label stands for: %1 the row counted from 1 at the top.
inline const Bilingual rowLabelDescription{QStringLiteral("Code der Zeile %1"),
                                           QStringLiteral("Code of row %1")};
inline const Bilingual dropRefused{
    QStringLiteral("Bitte legen Sie genau eine Datei dieses Rechners ab."),
    QStringLiteral("Please drop exactly one file of this computer.")};
// The command line's help (English, like the parser's own texts).
inline const QString commandLineDescription =
    QStringLiteral("An icon editor for the Palm Pilot application DATEBK3.");
inline const QString commandLineFileName = QStringLiteral("file");
inline const QString commandLineFile =
    QStringLiteral("A DATEBK3 icon list, or a single icon (.zof), to open at the start.");
inline const QString commandLineTooManyFiles = QStringLiteral("Only one file can be opened.");

// ---- Captions and tool tips of the main window ----------------------------------------
enum class TextKind { Caption, ToolTip };

struct ControlText {
    QString objectName;
    TextKind kind;
    Bilingual text;
};

// The texts that the two language switches set, in the order they set them: 23 menu
// captions, then 11 tool tips.
const std::vector<ControlText>& switchedTexts();

// The main window's own captions and tool tips, as it shows them before any language switch.
struct FormText {
    QString objectName;
    TextKind kind;
    QString text;
};
const std::vector<FormText>& formTexts();
// The form's own text of a control; empty when it has none of that kind.
QString formText(const QString& objectName, TextKind kind);

}  // namespace texts
