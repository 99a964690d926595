// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

#include "core/Texts.h"

// Why an operation failed, in the words the user reads: one table of both languages for every
// description of a failure that the program gives, whether the system reported the cause (an
// errno value) or the program found it itself.

enum class Cause {
    // Causes of a file or folder operation.
    NotFound,            // the file does not exist (a link whose target is missing included)
    PermissionDenied,    // this user may not read or write it
    NoSpace,             // the disk is full
    QuotaExceeded,       // the user's share of the disk is used up
    ReadOnlyFileSystem,  // the disk is mounted read-only
    NotARegularFile,     // a pipe or a device stands where a file should be
    IsAFolder,           // a folder stands where a file should be
    LinkLoop,            // symbolic links that point at each other, or too many in a row
    NameNotDecodable,    // a name on disk that is not valid text in the system's encoding
    FolderMissing,       // the folder that should hold the file does not exist
    NotAFolder,          // a part of the path that should be a folder is a file
    FolderCannotBeMade,  // a folder the program needs could not be made
    NameTooLong,         // the name is longer than the file system allows
    IoError,             // the disk or the device reported an error
    FileTooLarge,        // the file would grow beyond what the system allows
    TooManyOpenFiles,    // the program or the system has no file handle left
    Busy,                // the file or the device is in use
    LineTooLong,         // a line longer than the readers take: %1 the limit
    CharacterNot1252,    // a character a list file cannot hold: %1 it, %2 its code point
    // The standard descriptions of the failure numbers (Failure::Number).
    InvalidArgument,
    SubscriptOutOfRange,
    TypeMismatch,
    InputPastEnd,
    PathFileAccess,
    OutOfMemory,
    Internal,
    ClipboardLocked,
    ClipboardSilent,
    DialogCancelled,
    InvalidFileFormat,
    Unexpected,
};

struct CauseText {
    Cause cause;
    int systemError;  // the errno value that reports it, 0 for a cause the program finds
    Bilingual text;
};

// The table itself, one row per cause, for walking it.
const std::vector<CauseText>& causeTexts();

// The description of a cause in both languages.
Bilingual describe(Cause cause);

// The cause that the system's error number reports, Cause::Unexpected when the table has none.
Cause causeOfSystemError(int systemError);

// The description of the system's error number: the table's for a cause it knows, otherwise
// the system's own text, the same in both languages.
Bilingual describeSystemError(int systemError);

// The description of a line longer than the readers take, with the limit.
Bilingual lineTooLong(qsizetype limit);
