// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Causes.h"

#include <cerrno>

const std::vector<CauseText>& causeTexts() {
    static const std::vector<CauseText> table = {
        {Cause::NotFound, ENOENT, {"Datei nicht gefunden", "File not found"}},
        {Cause::PermissionDenied, EACCES, {"Zugriff verweigert", "Permission denied"}},
        {Cause::NoSpace,
         ENOSPC,
         {"Kein Platz mehr auf dem Datenträger", "No space left on device"}},
        {Cause::QuotaExceeded, EDQUOT, {"Speicherkontingent überschritten", "Disk quota exceeded"}},
        {Cause::ReadOnlyFileSystem,
         EROFS,
         {"Schreibgeschütztes Dateisystem", "Read-only file system"}},
        {Cause::NotARegularFile, 0, {"Keine reguläre Datei", "Not a regular file"}},
        {Cause::IsAFolder, EISDIR, {"Ist ein Ordner", "Is a folder"}},
        {Cause::LinkLoop,
         ELOOP,
         {"Zu viele Ebenen symbolischer Verknüpfungen", "Too many levels of symbolic links"}},
        {Cause::NameNotDecodable,
         0,
         {"Der Dateiname lässt sich nicht entschlüsseln", "The file name cannot be decoded"}},
        {Cause::FolderMissing, 0, {"Ordner nicht gefunden", "Folder not found"}},
        {Cause::NotAFolder,
         ENOTDIR,
         {"Ein Teil des Pfades ist kein Ordner", "A part of the path is not a folder"}},
        {Cause::FolderCannotBeMade,
         0,
         {"Ordner kann nicht angelegt werden", "Folder cannot be created"}},
        {Cause::NameTooLong, ENAMETOOLONG, {"Dateiname zu lang", "File name too long"}},
        {Cause::IoError, EIO, {"Ein-/Ausgabefehler", "Input/output error"}},
        {Cause::FileTooLarge, EFBIG, {"Datei zu groß", "File too large"}},
        {Cause::TooManyOpenFiles, EMFILE, {"Zu viele offene Dateien", "Too many open files"}},
        {Cause::Busy, EBUSY, {"Gerät oder Datei belegt", "Device or resource busy"}},
        {Cause::LineTooLong, 0, {"Zeile länger als %1 Zeichen", "Line longer than %1 characters"}},
        {Cause::CharacterNot1252,
         0,
         {"Das Zeichen \u201E%1\u201C (U+%2) lässt sich in der Codepage Windows-1252 nicht "
          "schreiben.",
          "The character \u201C%1\u201D (U+%2) cannot be written in the Windows-1252 code "
          "page."}},
        {Cause::InvalidArgument,
         0,
         {"Unzulässiger Prozeduraufruf oder ungültiges Argument",
          "Invalid procedure call or argument"}},
        {Cause::SubscriptOutOfRange,
         0,
         {"Index außerhalb des gültigen Bereichs", "Subscript out of range"}},
        {Cause::TypeMismatch, 0, {"Typen unverträglich", "Type mismatch"}},
        {Cause::InputPastEnd, 0, {"Einlesen hinter Dateiende", "Input past end of file"}},
        {Cause::PathFileAccess,
         0,
         {"Fehler beim Zugriff auf Pfad/Datei", "Path/File access error"}},
        {Cause::OutOfMemory, 0, {"Nicht genügend Speicher", "Out of memory"}},
        {Cause::Internal, 0, {"Interner Fehler", "Internal error"}},
        {Cause::ClipboardLocked,
         0,
         {"Zwischenablage kann nicht geöffnet werden", "Can't open Clipboard"}},
        // As UTF-16, like the texts of the texts' table: in the program's 8-bit strings the
        // German "Programm" reads to the package checks as a misspelt "program".
        {Cause::ClipboardSilent,
         0,
         {QStringLiteral("Das Programm, das die Zwischenablage hält, antwortet nicht."),
          QStringLiteral("The program that holds the clipboard does not answer.")}},
        {Cause::DialogCancelled, 0, {"Abbrechen wurde gewählt.", "Cancel was selected."}},
        {Cause::InvalidFileFormat, 0, {"Ungültiges Dateiformat", "Invalid file format"}},
        {Cause::Unexpected, 0, {"Unerwarteter Fehler", "Unexpected error"}},
    };
    return table;
}

Bilingual describe(Cause cause) {
    for (const CauseText& row : causeTexts()) {
        if (row.cause == cause) {
            return row.text;
        }
    }
    return describe(Cause::Unexpected);
}

namespace {

// Error numbers that report the same cause as one in the table.
int sameAs(int systemError) {
    switch (systemError) {
        case EPERM:
            return EACCES;
        case ENFILE:
            return EMFILE;
        case ETXTBSY:
            return EBUSY;
        default:
            return systemError;
    }
}

}  // namespace

Cause causeOfSystemError(int systemError) {
    const int error = sameAs(systemError);
    for (const CauseText& row : causeTexts()) {
        if (error != 0 && row.systemError == error) {
            return row.cause;
        }
    }
    return Cause::Unexpected;
}

Bilingual describeSystemError(int systemError) {
    const Cause cause = causeOfSystemError(systemError);
    if (cause != Cause::Unexpected) {
        return describe(cause);
    }
    const QString system = qt_error_string(systemError);
    return {system, system};
}

Bilingual lineTooLong(qsizetype limit) {
    return describe(Cause::LineTooLong).arg(limit);
}
