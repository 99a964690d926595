// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The strings of the texts that core/Texts.h declares and describes. They are defined here, in
// one place, rather than inline in the header: every file that includes the header would
// otherwise carry (and run at start) the code that makes all of them.
#include "core/Texts.h"

namespace texts {

const QString appTitle = QStringLiteral("Z.O.F. - Zofograf");
const QString titlePrefix = QStringLiteral("Z.O.F. - ");
const QString zof = QStringLiteral("Z.O.F.");
const QString zofNoDot = QStringLiteral("Z.O.F");
const QString nameTooLong = QStringLiteral("Der Icon-Name darf maximal 25 Zeichen lang sein.");
const Bilingual notImplemented{
    QStringLiteral("Diese Funktion ist leider noch nicht implemementiert."),
    QStringLiteral("This feature is not yet implemented.")};
const Bilingual nothingToDelete{QStringLiteral("Nix zu löschen."),
                                QStringLiteral("Nothing to delete.")};
const Bilingual deleteQuestion{QStringLiteral("Das aktuelle Icon löschen?"),
                               QStringLiteral("Deleting the current icon?")};
const Bilingual deleteListNote{
    QStringLiteral("Die Änderungen werden erst endgültig,\rwenn die geladende DATEBK3-Datei\r"
                   "gespeichert wird."),
    QStringLiteral("Changes will be final,\rif the current DATEBK3-File\rhas been saved.")};
const Bilingual resetName{QStringLiteral("Unbenannt"), QStringLiteral("unnamed")};
const Bilingual defaultName{QStringLiteral("Unbenannt"), QStringLiteral("Unnamed")};
const Bilingual previewCaption{QStringLiteral("Vorschau"), QStringLiteral("Preview")};
const Bilingual listChanged{
    QStringLiteral("Die geladene DATEBK3-Datei wurde geändert.\rMöchten Sie die Änderungen "
                   "speichern?"),
    QStringLiteral("The loaded DATEBK3 File has been changed.\rDo you want to save your "
                   "changes?")};
const Bilingual iconChanged{
    QStringLiteral("Das Icon wurde geändert.\rMöchten Sie die Änderungen speichern?"),
    QStringLiteral("The icon has been changed.\rDo you want to save your changes?")};
const QString notADatebkFile = QStringLiteral("Keine gültige DATEBK3-Datei.");
const Bilingual clipboardOverwrite{
    QStringLiteral("Die geladene Datebk3-Datei und/oder das aktuelle Icon wurden geändert.\r"
                   "Wenn Sie jetzt fortfahren, sind Ihre Änderungen verloren."),
    QStringLiteral("The current Datebk3 file and/or the current icon has been changed.\r"
                   "If you continue you will lose your changes.")};
const Bilingual noListInClipboard{
    QStringLiteral("Die Zwischenablage enthält keine gültige DATEBK3-Datei."),
    QStringLiteral("No valid DATEBK3 file in clipboard.")};
const Bilingual nameTheIcon{QStringLiteral("Bitte geben Sie einen Namen für das Icon ein."),
                            QStringLiteral("Name the Icon, please.")};
const Bilingual nameWithEquals{QStringLiteral("Der Icon-Name darf kein \"=\" enthalten."),
                               QStringLiteral("The icon name must not contain \"=\".")};
const Bilingual nameWithLineBreak{
    QStringLiteral("Der Icon-Name darf keinen Zeilenumbruch enthalten."),
    QStringLiteral("The icon name must not contain a line break.")};
const Bilingual browserIconChanged{
    QStringLiteral("Das aktuelle Icon wurde geändert.\rWollen Sie die Änderungen in der \r"
                   "DATEBK3-Datei speichern?"),
    QStringLiteral("The Icon has been changed.\rDo you want to save your changes\rin the "
                   "DATEBK3 file?")};
const QString fromClipboard = QStringLiteral("Aus Zwischenablage");
const QString browserHint = QStringLiteral("Klicken Sie auf ein Icon, um es zu bearbeiten.");
const Bilingual browserTitleOpen{QStringLiteral("Icons der geladenen DATEBK3-Datei"),
                                 QStringLiteral("Icons from loaded DATEBK3 File")};
const QString browserHintOpenEn = QStringLiteral("Click on an icon to edit it.");
const Bilingual browserTitleShow{QStringLiteral("Icons der geladenen DATEBK3-Datei"),
                                 QStringLiteral("Icons of loaded DATEBK3 file")};
const QString browserHintShowEn = QStringLiteral("Click an icon to edit it.");
const QString openListTitle = QStringLiteral("Z.O.F. Öffnen einers DATEBK3-Icondatei");
const QString openListFilter = QStringLiteral("TXT-Dateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
const Bilingual saveListTitle{QStringLiteral("Z.O.F. Speichern einer DATEBK3-Datei"),
                              QStringLiteral("Z.O.F. Saving DATEBK3 file")};
const Bilingual saveListFilter{QStringLiteral("TXT-Dateien|*.txt| Alle Dateien|*.*"),
                               QStringLiteral("TXT Files|*.txt| All files|*.*")};
const Bilingual untitledListTitle{QStringLiteral("Z.O.F. - Unbenannte Liste"),
                                  QStringLiteral("Z.O.F. - Untitled list")};
const Bilingual listFull{
    QStringLiteral("Die Liste ist voll: Eine DATEBK3-Datei kann höchstens 299 Icons "
                   "aufnehmen.\rLöschen Sie ein Icon, bevor Sie ein neues hinzufügen."),
    QStringLiteral("The list is full: a DATEBK3 file holds at most 299 icons.\rDelete an "
                   "icon before you add a new one.")};
const Bilingual nameNot1252{
    QStringLiteral("Der Icon-Name enthält das Zeichen \u201E%1\u201C (U+%2), das in einer "
                   "DATEBK3-Datei nicht gespeichert werden kann."),
    QStringLiteral("The icon name contains the character \u201C%1\u201D (U+%2), which cannot "
                   "be saved in a DATEBK3 file.")};
const Bilingual emptyListNotSaved{
    QStringLiteral("Die Liste enthält keine Icons. Eine leere DATEBK3-Datei kann nicht wieder "
                   "geöffnet werden und wird darum nicht gespeichert.\rFügen Sie ein Icon hinzu "
                   "(Strg+Umschalt+A), oder schließen Sie die Liste."),
    QStringLiteral("The list holds no icons. An empty DATEBK3 file cannot be opened again, so "
                   "it is not saved.\rAdd an icon (Ctrl+Shift+A), or close the list.")};
const Bilingual changedOnDisk{
    QStringLiteral("Die Datei \u201E%1\u201C wurde seit dem letzten Öffnen oder Speichern von "
                   "einem anderen Programm geändert, ersetzt oder entfernt.\rSoll sie trotzdem "
                   "überschrieben werden?"),
    QStringLiteral("The file \u201C%1\u201D was changed, replaced or removed by another program "
                   "since it was last opened or saved here.\rOverwrite it anyway?")};
const Bilingual deleteEntryQuestion{
    QStringLiteral("Soll das Icon %1 (\u201E%2\u201C) aus der Liste gelöscht werden?"),
    QStringLiteral("Delete icon %1 (\u201C%2\u201D) from the list?")};
const Bilingual menuInsertBefore{QStringLiteral("Icon des Editors &davor einfügen"),
                                 QStringLiteral("&Insert the editor's icon before")};
const Bilingual menuAppend{QStringLiteral("Icon des Editors am Ende &anhängen"),
                           QStringLiteral("&Append the editor's icon at the end")};
const Bilingual menuDelete{QStringLiteral("Icon &löschen..."), QStringLiteral("&Delete icon...")};
const Bilingual menuMoveEarlier{QStringLiteral("Eine Stelle nach &vorn"),
                                QStringLiteral("Move &earlier")};
const Bilingual menuMoveLater{QStringLiteral("Eine Stelle nach &hinten"),
                              QStringLiteral("Move &later")};
const Bilingual memoDatabaseFilter{QStringLiteral("Palm-Memodatenbank (*.pdb)|*.pdb"),
                                   QStringLiteral("Palm memo database (*.pdb)|*.pdb")};
const Bilingual backupZipFilter{QStringLiteral("ZIP-Sicherung (*.zip)|*.zip"),
                                QStringLiteral("Backup zip (*.zip)|*.zip")};
const Bilingual noIconMemo{
    QStringLiteral("%1 enthält kein DATEBK3-Memo. Die Liste ist leer; beim Speichern wird das "
                   "Memo hinzugefügt."),
    QStringLiteral("%1 holds no DATEBK3 memo. The list is empty; saving will add the memo.")};
const Bilingual handheldTooManyIcons{
    QStringLiteral("Die Liste hat %1 Icons: Eine Notiz des Datebook kann nur 52 Icons benennen "
                   "(die Kennbuchstaben \u201EA\u201C bis \u201Et\u201C)."),
    QStringLiteral("The list has %1 icons: a datebook note can name only 52 icons (the tag "
                   "letters \u201CA\u201D to \u201Ct\u201D).")};
const Bilingual handheldMemoTooLong{
    QStringLiteral("Der Memotext ist %1 Bytes lang: Der Memo-Editor des Handhelds kann höchstens "
                   "4096 Bytes bearbeiten."),
    QStringLiteral("The memo text is %1 bytes long: the handheld's memo editor cannot edit more "
                   "than 4,096 bytes.")};
const Bilingual handheldBadCodeLine{
    QStringLiteral("Icon %1 (\u201E%2\u201C): Die Codezeile \u201E%3\u201C besteht nicht aus genau "
                   "16 Hexadezimalziffern; jedes spätere Icon verschiebt sich."),
    QStringLiteral("Icon %1 (\u201C%2\u201D): the code line \u201C%3\u201D is not exactly 16 "
                   "hexadecimal digits; every later icon shifts.")};
const Bilingual handheldEqualsAfterList{
    QStringLiteral("Zeile %1 nach der Liste (\u201E%2\u201C) enthält \u201E=\u201C: Programme, "
                   "die nach jedem \u201E=\u201C 16 Zeichen lesen, halten sie für ein Icon."),
    QStringLiteral("Line %1 after the list (\u201C%2\u201D) holds \u201C=\u201D: readers that "
                   "take the 16 characters after every \u201C=\u201D would take it as an icon.")};
const Bilingual handheldSeveralIconMemos{
    QStringLiteral("Die Datenbank enthält %1 DATEBK3-Memos; geschrieben wird das erste "
                   "(Datensatz %2), das der Handheld liest."),
    QStringLiteral("The database holds %1 DATEBK3 memos; the first (record %2), which the "
                   "handheld reads, is written.")};
const Bilingual handheldNoIcons{
    QStringLiteral("Die Liste hat keine Einträge: Das DATEBK3-Memo wird keine Icons enthalten."),
    QStringLiteral("The list has no entries: the DATEBK3 memo will hold no icons.")};
const Bilingual severalIconMemosOpened{
    QStringLiteral("%1 enthält %2 DATEBK3-Memos. Angezeigt wird das erste (Datensatz %3), das "
                   "der Handheld liest; beim Speichern wird es geschrieben."),
    QStringLiteral("%1 holds %2 DATEBK3 memos. The first (record %3), which the handheld reads, "
                   "is shown, and saving writes it.")};
const Bilingual handheldMore{QStringLiteral("\u2026 und %1 weitere"),
                             QStringLiteral("\u2026 and %1 more")};
const Bilingual handheldQuestion{
    QStringLiteral("Die Prüfung für den Handheld hat in %1 gefunden:\r%2\rTrotzdem schreiben?"),
    QStringLiteral("The checks for the handheld found in %1:\r%2\rWrite anyway?")};
const Bilingual memoWriteQuestion{
    QStringLiteral("Die Icon-Liste in das DATEBK3-Memo von \u201E%1\u201C schreiben? Die "
                   "übrigen Memos (%2) bleiben, wie sie sind, und die Datenbank, wie sie war, "
                   "wird als \u201E%3\u201C aufbewahrt."),
    QStringLiteral("Write the icon list into the DATEBK3 memo of \u201C%1\u201D? The other "
                   "memos (%2) stay as they are, and the database as it was is kept as "
                   "\u201C%3\u201D.")};
const Bilingual memoWriteQuestionKept{
    QStringLiteral("Die Icon-Liste in das DATEBK3-Memo von \u201E%1\u201C schreiben? Die "
                   "übrigen Memos (%2) bleiben, wie sie sind; \u201E%3\u201C bewahrt die "
                   "Datenbank, wie sie vor dem ersten Speichern dieser Sitzung war."),
    QStringLiteral("Write the icon list into the DATEBK3 memo of \u201C%1\u201D? The other "
                   "memos (%2) stay as they are; \u201C%3\u201D keeps the database as it was "
                   "before this session's first save into it.")};
const Bilingual memoWriteFindings{QStringLiteral("Die Prüfung für den Handheld hat gefunden:\r%1"),
                                  QStringLiteral("The checks for the handheld found:\r%1")};
const Bilingual newMemoDatabaseQuestion{
    QStringLiteral("Die neue Datenbank \u201E%1\u201C enthält nur dieses Memo. Auf einem Handheld "
                   "oder Emulator installiert, ersetzt sie dort alle Memos. Um sie zu behalten, "
                   "speichern Sie in die MemoDB.pdb einer Sicherung. Trotzdem anlegen?"),
    QStringLiteral("The new database \u201C%1\u201D holds only this memo. Installed on a handheld "
                   "or an emulator, it replaces every memo there. To keep them, save into the "
                   "MemoDB.pdb of a backup. Create it anyway?")};
const Bilingual notAPalmDatabase{QStringLiteral("Keine gültige Palm-Datenbank: %1"),
                                 QStringLiteral("Not a valid Palm database: %1")};
const Bilingual pdbHeaderShort{QStringLiteral("der Kopf ist kürzer als 78 Bytes"),
                               QStringLiteral("the header is shorter than 78 bytes")};
const Bilingual pdbNameUnended{QStringLiteral("der Datenbankname hat kein Ende (NUL)"),
                               QStringLiteral("the database name has no terminating NUL")};
const Bilingual pdbResourceDatabase{QStringLiteral("es ist eine Ressourcendatenbank"),
                                    QStringLiteral("it is a resource database")};
const Bilingual pdbChainedList{QStringLiteral("die Datensatzliste verweist auf eine weitere"),
                               QStringLiteral("the record list points to a further one")};
const Bilingual pdbListPastEnd{
    QStringLiteral("die Datensatzliste mit %1 Einträgen reicht über das Dateiende hinaus"),
    QStringLiteral("the record list of %1 entries runs past the end of the file")};
const Bilingual pdbBlockOutside{
    QStringLiteral("%1 beginnt außerhalb der Datei (bei %2, die Datei hat %3 Bytes)"),
    QStringLiteral("%1 starts outside the file (at %2, the file has %3 bytes)")};
const Bilingual pdbBlockOverlaps{QStringLiteral("%1 beginnt bei %2, vor %3 (bei %4)"),
                                 QStringLiteral("%1 starts at %2, before %3 (at %4)")};
const Bilingual pdbRecordList{QStringLiteral("dem Ende der Datensatzliste"),
                              QStringLiteral("the end of the record list")};
const Bilingual pdbAppInfo{QStringLiteral("der AppInfo-Block"),
                           QStringLiteral("the AppInfo block")};
const Bilingual pdbSortInfo{QStringLiteral("der SortInfo-Block"),
                            QStringLiteral("the SortInfo block")};
const Bilingual pdbRecord{QStringLiteral("Datensatz %1"), QStringLiteral("record %1")};
const Bilingual pdbAppInfoBefore{QStringLiteral("dem AppInfo-Block"),
                                 QStringLiteral("the AppInfo block")};
const Bilingual pdbSortInfoBefore{QStringLiteral("dem SortInfo-Block"),
                                  QStringLiteral("the SortInfo block")};
const Bilingual pdbFull{
    QStringLiteral("Die Datenbank hat schon 65535 Datensätze, mehr kann sie nicht aufnehmen"),
    QStringLiteral("The database already holds 65535 records, as many as it can")};
const Bilingual memoTooManyLines{
    QStringLiteral("Das DATEBK3-Memo hat %1 Icon-Zeilen, eine Liste nimmt höchstens 299 auf; es "
                   "wird nicht geöffnet, damit kein Speichern Zeilen verliert"),
    QStringLiteral("The DATEBK3 memo has %1 icon lines, more than the 299 a list holds; it is "
                   "not opened, so that no save can drop lines")};
const Bilingual memoLineNoEntry{QStringLiteral("Zeile %1 des DATEBK3-Memos ist kein Icon-Eintrag"),
                                QStringLiteral("Line %1 of the DATEBK3 memo is not an icon entry")};
const Bilingual memoDatabaseTooLarge{
    QStringLiteral("Die Datei ist größer als %1 MiB, größer als jede Memodatenbank"),
    QStringLiteral("The file is larger than %1 MiB, larger than any memo database")};
const Bilingual notAMemoDatabase{
    QStringLiteral("Die Datei ist keine Palm-Memodatenbank und bleibt, wie sie ist"),
    QStringLiteral("The file is not a Palm memo database and is left as it is")};
const Bilingual zipDamaged{
    QStringLiteral("Die ZIP-Datei ist abgeschnitten oder beschädigt (%1) und bleibt, wie sie ist"),
    QStringLiteral("The zip file is cut off or damaged (%1) and is left as it is")};
const Bilingual zipEncryptedEntry{
    QStringLiteral("Der Eintrag %1 der ZIP-Datei ist verschlüsselt; sie bleibt, wie sie ist"),
    QStringLiteral("The entry %1 of the zip file is encrypted; the file is left as it is")};
const Bilingual zipEntryTooLarge{
    QStringLiteral("Der Eintrag %1 der ZIP-Datei wäre entpackt größer als %2 MiB, größer als "
                   "jede Memodatenbank"),
    QStringLiteral("The entry %1 of the zip file would unpack to more than %2 MiB, more than "
                   "any memo database")};
const Bilingual zipTooLarge{
    QStringLiteral(
        "Die ZIP-Datei ist größer als %1 MiB, größer als jede Sicherung eines Handhelds"),
    QStringLiteral("The zip file is larger than %1 MiB, larger than any backup of a handheld")};
const Bilingual zipWithoutMemoDatabase{
    QStringLiteral("Die ZIP-Datei enthält keine Palm-Memodatenbank und bleibt, wie sie ist"),
    QStringLiteral("The zip file holds no Palm memo database and is left as it is")};
const Bilingual zipLibraryMissing{
    QStringLiteral(
        "Die ZIP-Bibliothek %1 lässt sich nicht laden (%2); die Datei bleibt, wie sie ist"),
    QStringLiteral("The zip library %1 cannot be loaded (%2); the file is left as it is")};
const Bilingual folderNotWritable{QStringLiteral("In den Ordner %1 kann nicht geschrieben werden"),
                                  QStringLiteral("The folder %1 cannot be written")};
const Bilingual backupNotWritten{
    QStringLiteral("Die Sicherungskopie %1 kann nicht geschrieben werden (%2); nichts wurde "
                   "geschrieben"),
    QStringLiteral("The backup copy %1 cannot be written (%2); nothing was written")};
const Bilingual inPlaceCopyNotWritten{
    QStringLiteral("Die Datei %1 kann nur an ihrem Platz überschrieben werden, doch ihre "
                   "Sicherheitskopie kann im Ordner %2 nicht angelegt werden (%3); nichts wurde "
                   "geändert"),
    QStringLiteral("The file %1 can only be overwritten in place, but its safety copy cannot be "
                   "made in the folder %2 (%3); nothing was changed")};
const Bilingual inPlaceEarlierCopy{
    QStringLiteral("Ein abgebrochenes Speichern dieser Datei hat ihren früheren Inhalt in %1 "
                   "hinterlassen; nichts wurde geändert"),
    QStringLiteral("A save of this file that was cut off left its former content in %1; nothing "
                   "was changed")};
const Bilingual inPlaceFileAsItWas{QStringLiteral("%1. Die Datei ist, wie sie war."),
                                   QStringLiteral("%1. The file is as it was.")};
const Bilingual inPlaceFileNotRestored{
    QStringLiteral("%1. Die Datei konnte nicht wiederhergestellt werden; ihr früherer Inhalt "
                   "liegt in %2."),
    QStringLiteral("%1. The file could not be restored; its former content is kept in %2.")};
const Bilingual interruptedSaveQuestion{
    QStringLiteral("Das Speichern von %1 wurde abgebrochen; die Datei ist unvollständig.\r"
                   "Soll sie wiederhergestellt werden, wie sie vor dem Speichern war?"),
    QStringLiteral("Saving %1 was cut off; the file is incomplete.\rRestore it as it was "
                   "before that save?")};
const Bilingual interruptedSaveNotRestored{
    QStringLiteral("%1 kann nicht wiederhergestellt werden: %2"),
    QStringLiteral("%1 cannot be restored: %2")};
const Bilingual stepBackCaption{QStringLiteral("Schritt zurück"), QStringLiteral("Step back")};
const Bilingual stepForwardCaption{QStringLiteral("Schritt vor"), QStringLiteral("Step forward")};
const QString loadIconTitle = QStringLiteral("Z.O.F. Laden eines ZOF-Icons");
const Bilingual saveIconTitle{QStringLiteral("Z.O.F Speichern eines ZOF-Icons"),
                              QStringLiteral("Z.O.F Saving an ZOF-Icon")};
const Bilingual iconFilter{QStringLiteral("ZOF-Icon|*.zof| Alle Dateien|*.*"),
                           QStringLiteral("ZOF Icon|*.zof| All files|*.*")};
const QString defaultIconFileName = QStringLiteral("ZOF_Icon");
const Bilingual clipboardEmpty{QStringLiteral("Die Zwischenablage ist leer."),
                               QStringLiteral("The clipboard is empty.")};
const Bilingual clipboardUninterpretable{
    QStringLiteral("Kann den Inhalt der Zwischenablage nicht interpretieren."),
    QStringLiteral("Cannot interprete content of clipboard.")};
const QString languagePromptDe = QStringLiteral("Bitte wählen Sie Ihre Sprache aus.");
const QString languagePromptEn = QStringLiteral("Please select your language.");
const Bilingual aboutDescription{
    QStringLiteral("Ein Icon-Editor für die Palm Pilot Anwendung Datebook3."),
    QStringLiteral("An Icon Editor for the Palm Pilot application DATEBK3.")};
const QString aboutTitlePrefix = QStringLiteral("Info zu ");
const QString sysInfoUnavailable =
    QStringLiteral("Systeminformationen sind momentan nicht verfügbar");
const Bilingual aboutNotice{QStringLiteral("© 2026 Zofograf-Entwickler · GPL 3 oder neuer"),
                            QStringLiteral("© 2026 Zofograf developers · GPL 3 or later")};
const Bilingual invertCaption{QStringLiteral("&Invertieren"), QStringLiteral("&Invert")};
const Bilingual shiftLeftCaption{QStringLiteral("Nach &links verschieben"),
                                 QStringLiteral("Shift &left")};
const Bilingual shiftRightCaption{QStringLiteral("Nach &rechts verschieben"),
                                  QStringLiteral("Shift &right")};
const Bilingual shiftUpCaption{QStringLiteral("Nach &oben verschieben"),
                               QStringLiteral("Shift &up")};
const Bilingual shiftDownCaption{QStringLiteral("Nach &unten verschieben"),
                                 QStringLiteral("Shift &down")};
const Bilingual mirrorLeftRightCaption{QStringLiteral("Links und rechts &spiegeln"),
                                       QStringLiteral("&Mirror left to right")};
const Bilingual mirrorTopBottomCaption{QStringLiteral("Oben und unten s&piegeln"),
                                       QStringLiteral("Mirror &top to bottom")};
const Bilingual rotateClockwiseCaption{QStringLiteral("Im Uhrzeigersinn &drehen"),
                                       QStringLiteral("Rotate &clockwise")};
const Bilingual rotateAnticlockwiseCaption{QStringLiteral("&Gegen den Uhrzeigersinn drehen"),
                                           QStringLiteral("Rotate &anticlockwise")};
const Bilingual pixelName{QStringLiteral("Zeile %1, Spalte %2"),
                          QStringLiteral("Row %1, column %2")};
const Bilingual gridName{QStringLiteral("Raster"), QStringLiteral("Grid")};
const Bilingual browserListName{QStringLiteral("Icons der Liste"),
                                QStringLiteral("Icons of the list")};
const Bilingual resultListOpened{QStringLiteral("Liste „%1“ geöffnet, %2 Einträge"),
                                 QStringLiteral("Opened list %1, %2 entries")};
const Bilingual resultListRead{QStringLiteral("Liste gelesen, %1 Einträge"),
                               QStringLiteral("Read a list, %1 entries")};
const Bilingual resultListSaved{QStringLiteral("„%1“ gespeichert"), QStringLiteral("Saved %1")};
const Bilingual resultApplied{QStringLiteral("Icon %1 „%2“ übernommen"),
                              QStringLiteral("Applied to entry %1, %2")};
const Bilingual resultDeleted{QStringLiteral("Icon gelöscht"), QStringLiteral("Icon deleted")};
const Bilingual resultLoaded{QStringLiteral("%1, %2"), QStringLiteral("%1, %2")};
const Bilingual resultCodeLine{QStringLiteral("Codezeile %1"), QStringLiteral("Code line %1")};
const Bilingual thumbnailName{QStringLiteral("%1, Eintrag %2 von %3"),
                              QStringLiteral("%1, entry %2 of %3")};
const Bilingual thumbnailUnnamed{QStringLiteral("Eintrag %1 von %2"),
                                 QStringLiteral("Entry %1 of %2")};
const Bilingual previewRowName{QStringLiteral("Vorschau der Zeile %1"),
                               QStringLiteral("Preview of row %1")};
const Bilingual rowLabelDescription{QStringLiteral("Code der Zeile %1"),
                                    QStringLiteral("Code of row %1")};
const Bilingual describedRow{QStringLiteral("Zeile %1: %2"), QStringLiteral("Row %1: %2")};
const Bilingual pixelOn{QStringLiteral("an"), QStringLiteral("on")};
const Bilingual pixelOff{QStringLiteral("aus"), QStringLiteral("off")};
const Bilingual describeIconCaption{QStringLiteral("Icon &beschreiben"),
                                    QStringLiteral("Describe the ic&on")};
const Bilingual dropRefused{QStringLiteral("Bitte legen Sie genau eine Datei dieses Rechners ab."),
                            QStringLiteral("Please drop exactly one file of this computer.")};
const QString commandLineDescription =
    QStringLiteral("An icon editor for the Palm Pilot application DATEBK3.");
const QString commandLineFileName = QStringLiteral("file");
const QString commandLineFile = QStringLiteral(
    "A DATEBK3 icon list, a Palm memo database (.pdb) or a single icon (.zof), "
    "to open at the start.");
const QString commandLineTooManyFiles = QStringLiteral("Only one file can be opened.");
const ToolkitOption toolkitOptions[] = {
    {"platform", "name[:options]",
     "The toolkit's window system plugin: xcb (X11), wayland, offscreen, vnc, ..."},
    {"platformpluginpath", "path", "A folder to look for window system plugins in."},
    {"platformtheme", "theme", "The platform theme (file dialogs, colours)."},
    {"plugin", "plugin", "An additional generic plugin to load."},
    {"display", "display", "The X display to open (xcb), instead of $DISPLAY."},
    {"geometry", "geometry", "The main window's geometry (xcb), as WIDTHxHEIGHT+X+Y."},
    {"qwindowgeometry", "geometry", "The main window's geometry, as WIDTHxHEIGHT+X+Y."},
    {"qwindowtitle", "title", "The main window's title."},
    {"qwindowicon", "icon", "The main window's icon."},
    {"style", "style", "The widget style, as in -style fusion."},
    {"stylesheet", "file", "A Qt style sheet to apply to the windows."},
    {"session", "session", "The session to restore."},
    {"name", "name", "The application's name (xcb)."},
    {"title", "title", "The main window's title (xcb)."},
    {"visual", "visual", "The X visual to use (xcb)."},
    {"im", "server", "The X input method server (xcb)."},
    {"inputstyle", "style", "The X input method's style (xcb)."},
    {"reverse", "", "Lays the windows out from right to left."},
    {"nograb", "", "Never grabs the mouse or the keyboard (xcb)."},
    {"dograb", "", "Grabs the mouse and the keyboard even when run in a debugger (xcb)."},
    {"sync", "", "Talks to the X server synchronously, for debugging (xcb)."},
    {"widgetcount", "", "Prints how many widgets were left undestroyed at the end."},
};
const int toolkitOptionCount = int(sizeof toolkitOptions / sizeof toolkitOptions[0]);
const QString commandLineConvert = QStringLiteral(
    "'zofograf convert INPUT OUTPUT' converts a list without a window: see "
    "'zofograf convert --help'.");
const QString convertHelp = QStringLiteral(
    "Usage: zofograf convert INPUT OUTPUT\n"
    "       zofograf convert [OPTIONS] INPUT OUTPUT\n"
    "       zofograf convert --check INPUT\n"
    "\n"
    "Converts a DATEBK3 icon list without a window.\n"
    "\n"
    "INPUT   by its content: a picture (PNG, GIF, BMP, PBM/PGM/PPM by their signatures,\n"
    "        XBM by its #define NAME_width), a BDF font or a console font (PSF 1 or 2,\n"
    "        plain or gzipped) of glyphs that fit 8 x 8, a C header by its .h, a Palm\n"
    "        memo database (by its header, whatever its name: MemoDB.pdb,\n"
    "        MemosDB-PMem.pdb) holding a\n"
    "        DATEBK3 memo, a backup zip (by its signature) holding such a database, or\n"
    "        else a DATEBK3 icon list file.\n"
    "OUTPUT  by its extension, in any case: .png a picture, .xbm an X bitmap, .h a C\n"
    "        header, .bdf a bitmap font, .psf a console font (PSF 2), .psf.gz the same\n"
    "        gzipped; a Palm memo database when it is one or its name\n"
    "        ends in .pdb: the list is written into its DATEBK3 memo, every other memo\n"
    "        kept byte for byte and the file as it was kept as OUTPUT.bak (the older\n"
    "        backups moved on to OUTPUT.bak.1 to .bak.4); a new MemoDB is made only\n"
    "        with --new-database, since a handheld or an emulator that installs it\n"
    "        replaces all its memos by this one (exit status 3 without it);\n"
    "        a backup zip that holds one, or a new name ending in .zip: the database in\n"
    "        it is written so, every other entry kept as it was, with OUTPUT.bak;\n"
    "        otherwise a DATEBK3 icon list file (Windows-1252, CR LF, no header).\n"
    "        An existing OUTPUT is replaced only when its content is of the kind written,\n"
    "        or it is empty; any other file (a Palm application or database of another\n"
    "        kind, a zip, a picture of another format, a text that is no list) is left as\n"
    "        it is and named, with exit status 3.\n"
    "  --force         replace such an OUTPUT by what its name says\n"
    "  --new-database  make a new memo database where none is, rather than writing\n"
    "                  into the MemoDB.pdb of a backup\n"
    "\n"
    "Pictures written (.png, .xbm): one icon, or the list as a sheet, entries left to\n"
    "right, top to bottom.\n"
    "  --columns N     cells in a row, 1 to 299 (default 16)\n"
    "  --scale N       pixels per icon pixel, 1 to 64 (default 1)\n"
    "  --gap           one pixel between the cells\n"
    "  --transparent   black on transparent rather than on white (PNG)\n"
    "A PNG written here carries its layout and names and is read back whole.\n"
    "  --uint64        a C header of uint64_t constants, the top row the most\n"
    "                  significant byte, rather than uint8_t NAME[N][8]\n"
    "  --first N       the encoding of a font's first glyph (default 32)\n"
    "\n"
    "Pictures read: an 8 x 8 picture is one icon, a larger one a sheet of 8 x 8 cells\n"
    "(at most 4096 x 4096 pixels and 299 icons); empty cells at the end of its last row\n"
    "are dropped. --scale and --gap say how a sheet of another program is laid out.\n"
    "  --cell WxH      cells of W x H pixels, scaled down to 8 x 8 by area\n"
    "  --threshold N   a pixel is on when its grey is below N (default 128) and it is\n"
    "                  opaque (alpha at least 128)\n"
    "  --invert        light pixels are on rather than dark ones\n"
    "  --frames        every frame of an animated GIF, one after the other (without it\n"
    "                  the first, with a warning)\n"
    "\n"
    "--check INPUT writes nothing: it prints, one a line on standard output, what the\n"
    "handheld would not take: the entries past the first 52 (a note names its icon by\n"
    "one of 52 tag letters), the entries that hold the same icon, and the checks made\n"
    "before a memo database is written. Exit status 0 when there is nothing to say,\n"
    "4 when there is, 1 and 2 as below.\n"
    "\n"
    "Warnings and errors go to standard error, in German when LC_ALL, LC_MESSAGES or\n"
    "LANG (the first one set) begins with \"de\". On any failure OUTPUT is left as it was.\n"
    "\n"
    "Exit status: 0 written (warnings allowed), 1 usage error, 2 INPUT cannot be read or\n"
    "holds no list, 3 OUTPUT cannot be written.\n"
    "\n"
    "A file named \"convert\" is opened in the editor with: zofograf ./convert\n");
const Bilingual convertUsage{
    QStringLiteral("Aufruf: zofograf convert EINGABE AUSGABE (siehe zofograf convert --help)"),
    QStringLiteral("usage: zofograf convert INPUT OUTPUT (see zofograf convert --help)")};
const Bilingual convertUnknownOption{QStringLiteral("unbekannte Option %1"),
                                     QStringLiteral("unknown option %1")};
const Bilingual convertCannotRead{QStringLiteral("%1 kann nicht gelesen werden: %2"),
                                  QStringLiteral("cannot read %1: %2")};
const Bilingual convertCannotWrite{QStringLiteral("%1 kann nicht geschrieben werden: %2"),
                                   QStringLiteral("cannot write %1: %2")};
const Bilingual convertNoList{QStringLiteral("keine gültige DATEBK3-Liste"),
                              QStringLiteral("not a valid DATEBK3 list")};
const Bilingual convertNoMemo{QStringLiteral("die Memodatenbank hat kein DATEBK3-Memo"),
                              QStringLiteral("the memo database holds no DATEBK3 memo")};
const Bilingual convertEmptyFile{QStringLiteral("die Datei ist leer"),
                                 QStringLiteral("the file is empty")};
const Bilingual convertTooManyLines{QStringLiteral("die Datei hat mehr als 299 Zeilen"),
                                    QStringLiteral("the file has more than 299 lines")};
const Bilingual convertBadCode{QStringLiteral("eine Codezeile ist keine Hexadezimalzahl"),
                               QStringLiteral("a code line is not a hexadecimal number")};
const Bilingual pictureDamaged{
    QStringLiteral("das Bild ist beschädigt oder in keinem lesbaren Format"),
    QStringLiteral("the picture is damaged or in no format that can be read")};
const Bilingual pictureTooLarge{QStringLiteral("das Bild ist größer als 4096 x 4096 Pixel"),
                                QStringLiteral("the picture is larger than 4096 x 4096 pixels")};
const Bilingual pictureNotMultiple{
    QStringLiteral("Breite und Höhe des Bildes sind kein Vielfaches seiner Zelle"),
    QStringLiteral("the picture's width and height are not multiples of its cell")};
const Bilingual pictureTooManyCells{QStringLiteral("das Bild hat mehr als 299 Icons"),
                                    QStringLiteral("the picture holds more than 299 icons")};
const Bilingual pictureBrokenHeader{
    QStringLiteral("die Header-Datei enthält keine Icons in lesbarer Form"),
    QStringLiteral("the header holds no icons in a form that can be read")};
const Bilingual pictureSheetTooLarge{
    QStringLiteral("das Bild würde größer als 4096 x 4096 Pixel: weniger Spalten oder ein "
                   "kleinerer Maßstab"),
    QStringLiteral("the picture would be larger than 4096 x 4096 pixels: fewer columns or a "
                   "smaller scale")};
const Bilingual pictureTooMuchMemory{
    QStringLiteral("das Bild von %1 x %2 Pixeln bräuchte gelesen %3 MiB, mehr als die "
                   "erlaubten 64 MiB"),
    QStringLiteral("the picture of %1 x %2 pixels would take %3 MiB once decoded, more than "
                   "the 64 MiB allowed")};
const Bilingual convertBadValue{QStringLiteral("ungültiger Wert für %1: %2"),
                                QStringLiteral("invalid value for %1: %2")};
const Bilingual convertWarning{QStringLiteral("Warnung: %1"), QStringLiteral("warning: %1")};
const Bilingual convertOtherKind{QStringLiteral("die Datei ist %1, %2"),
                                 QStringLiteral("the file is %1, %2")};
const Bilingual convertForceHint{QStringLiteral("--force ersetzt sie"),
                                 QStringLiteral("--force replaces it")};
const Bilingual convertNewDatabase{
    QStringLiteral("die neue Datenbank \u201E%1\u201C enthält nur dieses Memo. Auf einem Handheld "
                   "oder Emulator installiert, ersetzt sie dort alle Memos. Um sie zu behalten, "
                   "schreiben Sie in die MemoDB.pdb einer Sicherung"),
    QStringLiteral("the new database \u201C%1\u201D holds only this memo. Installed on a handheld "
                   "or an emulator, it replaces every memo there. To keep them, write into the "
                   "MemoDB.pdb of a backup")};
const Bilingual convertNewDatabaseHint{QStringLiteral("--new-database legt sie trotzdem an"),
                                       QStringLiteral("--new-database makes it anyway")};
const Bilingual convertKindUnread{QStringLiteral("ihr Inhalt kann nicht gelesen werden (%1)"),
                                  QStringLiteral("its content cannot be read (%1)")};
const Bilingual convertNotMemoDatabase{QStringLiteral("keine Memodatenbank"),
                                       QStringLiteral("not a memo database")};
const Bilingual convertNotList{QStringLiteral("keine DATEBK3-Listendatei"),
                               QStringLiteral("not a DATEBK3 list file")};
const Bilingual convertNotPng{QStringLiteral("kein PNG-Bild"), QStringLiteral("not a PNG picture")};
const Bilingual convertNotXbm{QStringLiteral("kein XBM-Bild"),
                              QStringLiteral("not an XBM picture")};
const Bilingual convertNotCHeader{QStringLiteral("keine C-Header-Datei"),
                                  QStringLiteral("not a C header")};
const Bilingual convertNotBdf{QStringLiteral("keine BDF-Schrift"),
                              QStringLiteral("not a BDF font")};
const Bilingual fileKindEmpty{QStringLiteral("eine leere Datei"), QStringLiteral("an empty file")};
const Bilingual fileKindList{QStringLiteral("eine DATEBK3-Listendatei"),
                             QStringLiteral("a DATEBK3 list file")};
const Bilingual fileKindMemoDatabase{QStringLiteral("eine Palm-Memodatenbank"),
                                     QStringLiteral("a Palm memo database")};
const Bilingual fileKindPalmDatabase{QStringLiteral("eine Palm-Datenbank vom Typ %1, Ersteller %2"),
                                     QStringLiteral("a Palm database of type %1, creator %2")};
const Bilingual fileKindPalmDatabaseKnown{
    QStringLiteral("eine Palm-Datenbank vom Typ %1, Ersteller %2 (%3)"),
    QStringLiteral("a Palm database of type %1, creator %2 (%3)")};
const Bilingual palmApplication{QStringLiteral("ein Programm, .prc"),
                                QStringLiteral("an application, .prc")};
const Bilingual palmLibrary{QStringLiteral("eine gemeinsame Bibliothek"),
                            QStringLiteral("a shared library")};
const Bilingual palmPanel{QStringLiteral("ein Einstellungsfeld"),
                          QStringLiteral("a preferences panel")};
const Bilingual palmAddressBook{QStringLiteral("ein Adressbuch"),
                                QStringLiteral("an address book")};
const Bilingual palmDatebook{QStringLiteral("ein Kalender"), QStringLiteral("a datebook")};
const Bilingual palmToDoList{QStringLiteral("eine Aufgabenliste"), QStringLiteral("a to-do list")};
const Bilingual palmMemoPad{QStringLiteral("ein Merkzettel"), QStringLiteral("a memo pad")};
const Bilingual palmMail{QStringLiteral("ein Postfach"), QStringLiteral("a mailbox")};
const Bilingual fileKindZip{QStringLiteral("ein Zip-Archiv"), QStringLiteral("a zip archive")};
const Bilingual fileKindPng{QStringLiteral("ein PNG-Bild"), QStringLiteral("a PNG picture")};
const Bilingual fileKindGif{QStringLiteral("ein GIF-Bild"), QStringLiteral("a GIF picture")};
const Bilingual fileKindBmp{QStringLiteral("ein BMP-Bild"), QStringLiteral("a BMP picture")};
const Bilingual fileKindPnm{QStringLiteral("ein PBM/PGM/PPM-Bild"),
                            QStringLiteral("a PBM/PGM/PPM picture")};
const Bilingual fileKindXbm{QStringLiteral("ein XBM-Bild"), QStringLiteral("an XBM picture")};
const Bilingual fileKindCHeader{QStringLiteral("eine C-Header-Datei"),
                                QStringLiteral("a C header")};
const Bilingual fileKindBdf{QStringLiteral("eine BDF-Schrift"), QStringLiteral("a BDF font")};
const Bilingual fileKindPsf{QStringLiteral("eine PSF-Konsolenschrift"),
                            QStringLiteral("a PSF console font")};
const Bilingual fileKindText{QStringLiteral("eine Textdatei"), QStringLiteral("a text file")};
const Bilingual fileKindUnknown{QStringLiteral("eine Datei unbekannter Art"),
                                QStringLiteral("a file of unknown kind")};
// The access keys of the added menu entries are listed, with the menus' other keys, in
// docs/access-keys.md; each is unique within its menu in both languages.
const Bilingual copyAsImageCaption{QStringLiteral("Als Bild &kopieren"),
                                   QStringLiteral("Co&py as image")};
const Bilingual loadImageCaption{QStringLiteral("Bild l&aden..."),
                                 QStringLiteral("Load ima&ge...")};
const Bilingual saveAsImageCaption{QStringLiteral("Als Bild spei&chern..."),
                                   QStringLiteral("Sa&ve as image...")};
const Bilingual pasteImageCaption{QStringLiteral("Bild &einfügen"), QStringLiteral("Pa&ste image")};
const Bilingual appendFromImageCaption{QStringLiteral("&Bilder anhängen..."),
                                       QStringLiteral("Append &from image...")};
const Bilingual exportListCaption{QStringLiteral("Liste e&xportieren..."),
                                  QStringLiteral("E&xport list...")};
const Bilingual loadImageTitle{QStringLiteral("Z.O.F. Icon aus einem Bild laden"),
                               QStringLiteral("Z.O.F. Load an icon from an image")};
const Bilingual saveImageTitle{QStringLiteral("Z.O.F. Icon als Bild speichern"),
                               QStringLiteral("Z.O.F. Save the icon as an image")};
const Bilingual appendImageTitle{QStringLiteral("Z.O.F. Icons aus einem Bild anhängen"),
                                 QStringLiteral("Z.O.F. Append icons from an image")};
const Bilingual exportListTitle{QStringLiteral("Z.O.F. Liste exportieren"),
                                QStringLiteral("Z.O.F. Export the list")};
const Bilingual imagesFilterName{QStringLiteral("Bilder"), QStringLiteral("Images")};
const Bilingual allFilesFilter{QStringLiteral("Alle Dateien (*)"), QStringLiteral("All files (*)")};
const Bilingual pngFilter{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("PNG image (*.png)")};
const Bilingual xbmFilter{QStringLiteral("X-Bitmap (*.xbm)"), QStringLiteral("X bitmap (*.xbm)")};
const Bilingual headerFilter{QStringLiteral("C-Header (*.h)"), QStringLiteral("C header (*.h)")};
const Bilingual bdfFilter{QStringLiteral("BDF-Schrift (*.bdf)"),
                          QStringLiteral("BDF font (*.bdf)")};
const Bilingual psfFilter{QStringLiteral("PSF-Konsolenschrift (*.psf *.psf.gz)"),
                          QStringLiteral("PSF console font (*.psf *.psf.gz)")};
const Bilingual fontsFilterName{QStringLiteral("Schriften"), QStringLiteral("Fonts")};
const Bilingual convertNotPsf{QStringLiteral("keine PSF-Konsolenschrift"),
                              QStringLiteral("not a PSF console font")};
const Bilingual fontBroken{
    QStringLiteral("die Schrift ist beschädigt oder in keiner lesbaren Form"),
    QStringLiteral("the font is damaged or in no form that can be read")};
const Bilingual fontGlyphsTooLarge{QStringLiteral("die Schrift hat %1 größer als 8 x 8 Pixel"),
                                   QStringLiteral("the font has %1 larger than 8 x 8 pixels")};
const Bilingual fontTooManyGlyphs{
    QStringLiteral("die Schrift hat %1, mehr als die 299, die eine Liste aufnimmt"),
    QStringLiteral("the font has %1, more than the 299 a list holds")};
const Bilingual oneGlyph{QStringLiteral("1 Zeichen"), QStringLiteral("1 glyph")};
const Bilingual manyGlyphs{QStringLiteral("%1 Zeichen"), QStringLiteral("%1 glyphs")};
const Bilingual clipboardNoImage{QStringLiteral("Die Zwischenablage enthält kein Bild."),
                                 QStringLiteral("The clipboard holds no image.")};
const Bilingual imageNotRead{QStringLiteral("%1 kann nicht als Bild gelesen werden:\r%2"),
                             QStringLiteral("%1 cannot be read as an image:\r%2")};
const Bilingual imageNotWritten{QStringLiteral("%1 kann nicht geschrieben werden:\r%2"),
                                QStringLiteral("%1 cannot be written:\r%2")};
const Bilingual clipboardName{QStringLiteral("Die Zwischenablage"),
                              QStringLiteral("The clipboard")};
const Bilingual imageDoesNotFit{
    QStringLiteral("Das Bild enthält %1, in die Liste passen nur noch %2."),
    QStringLiteral("The picture holds %1; the list has room for only %2 more.")};
const Bilingual importTitle{QStringLiteral("Z.O.F. Bild einlesen"),
                            QStringLiteral("Z.O.F. Read the image")};
const Bilingual importPictureLine{QStringLiteral("%1: %2 x %3 Pixel"),
                                  QStringLiteral("%1: %2 x %3 pixels")};
const Bilingual importFontLine{
    QStringLiteral("%1: die Icons werden genommen, wie sie sind; die Optionen gelten nur für "
                   "Bilder."),
    QStringLiteral("%1: its icons are taken as they are; the options apply to pictures only.")};
const Bilingual importThreshold{QStringLiteral("&Schwellwert:"), QStringLiteral("&Threshold:")};
const Bilingual importThresholdTip{
    QStringLiteral("Ein Pixel ist dunkel, wenn sein Grau unter diesem Wert liegt (1 bis 255)"),
    QStringLiteral("A pixel is dark when its grey is below this value (1 to 255)")};
const Bilingual importLightIsOn{QStringLiteral("He&ll ist an"), QStringLiteral("&Light is on")};
const Bilingual importLightIsOnTip{
    QStringLiteral("Helle Pixel werden gesetzte Icon-Pixel, dunkle leere"),
    QStringLiteral("Light pixels become set icon pixels, dark ones empty")};
const Bilingual importCellWidth{QStringLiteral("Zellen&breite:"), QStringLiteral("Cell &width:")};
const Bilingual importCellHeight{QStringLiteral("Zellen&höhe:"), QStringLiteral("Cell &height:")};
const Bilingual importCellTip{
    QStringLiteral("Pixel des Bildes, die ein Icon ergeben, verkleinert auf 8 x 8"),
    QStringLiteral("Pixels of the picture that give one icon, scaled down to 8 x 8")};
const Bilingual importFramesLeftOut{
    QStringLiteral("Das Bild ist animiert: von seinen %1 wird nur das erste gelesen."),
    QStringLiteral("The picture is animated: of its %1 only the first is read.")};
const Bilingual importFirstIsLoaded{QStringLiteral("Geladen wird das erste Icon."),
                                    QStringLiteral("The first icon is loaded.")};
const Bilingual importPreviewName{QStringLiteral("Vorschau der Icons"),
                                  QStringLiteral("Preview of the icons")};
const Bilingual importRefused{QStringLiteral("Keine Icons: %1"), QStringLiteral("No icons: %1")};
const Bilingual importOk{QStringLiteral("&OK"), QStringLiteral("&OK")};
const Bilingual importCancel{QStringLiteral("&Abbrechen"), QStringLiteral("&Cancel")};
const Bilingual oneIcon{QStringLiteral("1 Icon"), QStringLiteral("1 icon")};
const Bilingual manyIcons{QStringLiteral("%1 Icons"), QStringLiteral("%1 icons")};
const Bilingual pictureFramesLeftOut{
    QStringLiteral("das Bild ist animiert: von seinen %1 wird nur das erste gelesen (--frames "
                   "liest alle)"),
    QStringLiteral("the picture is animated: of its %1 only the first is read (--frames reads "
                   "them all)")};
const Bilingual oneFrame{QStringLiteral("1 Bild"), QStringLiteral("1 frame")};
const Bilingual manyFrames{QStringLiteral("%1 Bildern"), QStringLiteral("%1 frames")};
const Bilingual convertFirstOutOfRange{
    QStringLiteral("ungültiger Wert für --first: %1 (0 bis %2 für %3)"),
    QStringLiteral("invalid value for --first: %1 (0 to %2 for %3)")};
const Bilingual lossNames{QStringLiteral("Namen verloren: %1"), QStringLiteral("names lost: %1")};
const Bilingual lossPrefixes{QStringLiteral("der Buchstabe nach dem # verloren: %1"),
                             QStringLiteral("the letter after the # lost: %1")};
const Bilingual lossCodeLines{
    QStringLiteral("die Codezeile, wie sie geschrieben ist, verloren (die 8 x 8 Pixel bleiben): "
                   "%1"),
    QStringLiteral("the code line as written lost (its 8 x 8 pixels stay): %1")};
const Bilingual lossTrailingEmpty{QStringLiteral("leer am Ende und verloren: %1"),
                                  QStringLiteral("empty at the end and lost: %1")};
const Bilingual oneEntry{QStringLiteral("1 Eintrag"), QStringLiteral("1 entry")};
const Bilingual manyEntries{QStringLiteral("%1 Einträge"), QStringLiteral("%1 entries")};
const Bilingual lossQuestion{
    QStringLiteral("%1 kann nicht alles aufnehmen:\r%2\rTrotzdem schreiben?"),
    QStringLiteral("%1 cannot keep everything:\r%2\rWrite it anyway?")};
const Bilingual convertLoss{QStringLiteral("%1: %2"), QStringLiteral("%1: %2")};

const Bilingual exportOptionsTitle{QStringLiteral("Optionen für %1"),
                                   QStringLiteral("Options for %1")};
const Bilingual exportScaleLabel{QStringLiteral("&Maßstab (Bildpixel je Iconpixel):"),
                                 QStringLiteral("&Scale (picture pixels per icon pixel):")};
const Bilingual exportScaleTip{
    QStringLiteral("So viele Pixel des Bildes wird jedes Pixel eines Icons breit und hoch (1 bis "
                   "64)"),
    QStringLiteral("How many pixels of the picture each pixel of an icon becomes across and "
                   "down (1 to 64)")};
const Bilingual exportColumnsLabel{QStringLiteral("&Spalten:"), QStringLiteral("&Columns:")};
const Bilingual exportColumnsTip{
    QStringLiteral("So viele Icons stehen in einer Reihe des Bildes (1 bis 299)"),
    QStringLiteral("How many icons stand in a row of the picture (1 to 299)")};
const Bilingual exportGapLabel{QStringLiteral("&Lücke von einem Pixel zwischen den Icons"),
                               QStringLiteral("&Gap of one pixel between the icons")};
const Bilingual exportGapTip{QStringLiteral("Eine Reihe weißer Pixel zwischen benachbarten Icons"),
                             QStringLiteral("A line of white pixels between neighbouring icons")};
const Bilingual exportTransparentLabel{
    QStringLiteral("&Durchsichtig statt weiß (Schwarz auf durchsichtigem Grund)"),
    QStringLiteral("&Transparent rather than white (black on transparent)")};
const Bilingual exportTransparentTip{
    QStringLiteral("Der Grund des Bildes durchsichtig statt weiß"),
    QStringLiteral("The picture's background transparent rather than white")};
const Bilingual exportSingleIcon{
    QStringLiteral("Ein einzelnes Icon hat keine Spalten und keine Lücke"),
    QStringLiteral("A single icon has no columns and no gap")};
const Bilingual exportNoTransparency{
    QStringLiteral("Dieses Format kennt keine durchsichtigen Pixel"),
    QStringLiteral("This format holds no transparent pixels")};
const Bilingual exportPreviewLabel{QStringLiteral("Vorschau:"), QStringLiteral("Preview:")};
const Bilingual exportPreviewSize{QStringLiteral("%1 x %2 Pixel"),
                                  QStringLiteral("%1 x %2 pixels")};
const Bilingual exportPreviewName{QStringLiteral("Vorschau, %1"), QStringLiteral("Preview, %1")};
const Bilingual exportCancel{QStringLiteral("Abbrechen"), QStringLiteral("Cancel")};

const Bilingual handheldViewCaption{QStringLiteral("Wie auf dem &Handheld"),
                                    QStringLiteral("As on the &handheld")};
const Bilingual handheldViewBrowserCaption{QStringLiteral("Wie auf dem Ha&ndheld"),
                                           QStringLiteral("As on the &handheld")};
const Bilingual copyForHandheldCaption{QStringLiteral("Für das Handheld &kopieren"),
                                       QStringLiteral("&Copy for the handheld")};
const Bilingual checkPastTagLetters{
    QStringLiteral("nach den ersten 52 Einträgen, in Notizen nicht verwendbar: Einträge %1"),
    QStringLiteral("past the first 52 entries, not usable in notes: entries %1")};
const Bilingual checkDuplicates{QStringLiteral("dasselbe Icon %2: Einträge %1"),
                                QStringLiteral("the same icon %2: entries %1")};
const Bilingual handheldCopyTooLong{
    QStringLiteral("Die Kopie für das Handheld wäre %1 Bytes lang; die Zwischenablage des "
                   "Handhelds nimmt höchstens 1000 Bytes.\rAbgeschnitten würden: Einträge %2."),
    QStringLiteral("The copy for the handheld would be %1 bytes long; the handheld's clipboard "
                   "takes at most 1,000 bytes.\rCut off would be: entries %2.")};
const Bilingual handheldCopyNotLatin1{
    QStringLiteral("Zeichen außerhalb von Latin-1, die die Zwischenablage des Handhelds "
                   "ersetzt, enthalten: Einträge %1."),
    QStringLiteral("Characters outside Latin-1, which the handheld's clipboard replaces, are "
                   "held by: entries %1.")};
const Bilingual handheldCopyWay{
    QStringLiteral("Nichts wurde kopiert. Speichern Sie die Liste stattdessen in die MemoDB.pdb "
                   "einer Sicherung."),
    QStringLiteral("Nothing was copied. Save the list into the MemoDB.pdb of a backup instead.")};
const Bilingual handheldWindowTitle{QStringLiteral("Wie auf dem Handheld"),
                                    QStringLiteral("As on the handheld")};
const Bilingual handheldHighDensity{QStringLiteral("Bildschirm &hoher Dichte (320 x 320)"),
                                    QStringLiteral("&High-density screen (320 x 320)")};
const Bilingual dayViewName{QStringLiteral("Tagesansicht"), QStringLiteral("Day view")};
const Bilingual dayViewAppointment{QStringLiteral("%1 %2, mit %3"),
                                   QStringLiteral("%1 %2, with %3")};
const Bilingual dayViewEditedIcon{QStringLiteral("dem bearbeiteten Icon"),
                                  QStringLiteral("the icon being edited")};
const Bilingual dayViewEntryIcon{QStringLiteral("dem Icon von Eintrag %1"),
                                 QStringLiteral("the icon of entry %1")};
const Bilingual dayViewTexts{QStringLiteral("Zahnarzt|Besprechung|Mittagessen|Sport"),
                             QStringLiteral("Dentist|Meeting|Lunch|Sports")};
const Bilingual dayViewDateFormat{QStringLiteral("d. MMM yy"), QStringLiteral("MMM d, yy")};
const Bilingual tagTableName{QStringLiteral("Kennbuchstaben der ersten 52 Einträge"),
                             QStringLiteral("Tag letters of the first 52 entries")};
const Bilingual tagCellName{QStringLiteral("%1: Eintrag %2, %3"),
                            QStringLiteral("%1: entry %2, %3")};
const Bilingual tagCellUnnamed{QStringLiteral("%1: Eintrag %2"), QStringLiteral("%1: entry %2")};
const Bilingual tagCellEmpty{QStringLiteral("%1: kein Eintrag"), QStringLiteral("%1: no entry")};
const Bilingual tagCellEdited{QStringLiteral("wird bearbeitet"), QStringLiteral("being edited")};
const Bilingual tagCellTwins{QStringLiteral("dasselbe Icon wie Eintrag %1"),
                             QStringLiteral("the same icon as entry %1")};
const Bilingual notUsableInNotes{QStringLiteral("In Notizen nicht verwendbar: Einträge %1"),
                                 QStringLiteral("Not usable in notes: entries %1")};
const Bilingual noEntriesPastLetters{QStringLiteral("Jeder Eintrag hat einen Kennbuchstaben."),
                                     QStringLiteral("Every entry has a tag letter.")};
const Bilingual duplicatesLine{QStringLiteral("Dasselbe Icon: Einträge %1"),
                               QStringLiteral("The same icon: entries %1")};
const Bilingual noDuplicates{QStringLiteral("Kein Icon steht doppelt in der Liste."),
                             QStringLiteral("No icon is in the list twice.")};
const Bilingual letterChanged{QStringLiteral("Eintrag %1 hat jetzt den Buchstaben %2, vorher %3"),
                              QStringLiteral("entry %1 now has letter %2, was %3")};
const Bilingual noLetter{QStringLiteral("keinen"), QStringLiteral("none")};
const Bilingual moreLetterChanges{QStringLiteral("und %1 weitere"), QStringLiteral("and %1 more")};

}  // namespace texts
