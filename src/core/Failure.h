// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "core/Texts.h"

// A failure of the editor's operations: the number that tells the cases apart and a
// description for the user. Core code throws it; every command catches it at its own edge
// and words its message from number and description.
struct Failure {
    int number = 0;
    QString description;
    // The German wording of the description; empty for a text that stands in both languages
    // (a message that a library gave in its own words).
    QString descriptionDe;

    // The failure with its standard description, e.g. Failure::of(Failure::TypeMismatch).
    static Failure of(int number);
    // The failure with a description that stands in both languages.
    static Failure of(int number, const QString& description);
    // The failure with a description in both languages (from the table of causes).
    static Failure of(int number, const Bilingual& description);

    // The description for the interface language: German for language 1 where there is a
    // German wording, the description itself otherwise.
    QString describedIn(int sprache) const;
    // The description in both languages, as describedIn gives them.
    Bilingual descriptions() const { return {describedIn(1), describedIn(2)}; }

    enum Number : int {
        InvalidArgument = 5,      // an entry without "=" at position 3 or later
        SubscriptOutOfRange = 9,  // a list of 300 lines or more
        TypeMismatch = 13,        // a character pair that is not a hexadecimal number
        FileNotFound = 53,        // the file to read does not exist
        InputPastEnd = 62,        // an empty file: not even one line to read
        PathFileAccess = 75,      // a file or folder cannot be opened, read or written
        OutOfMemory = 7,          // an operation ran out of memory
        Internal = 51,            // an unexpected failure inside the program
        ClipboardLocked = 521,    // the clipboard cannot be written
        ClipboardSilent = 522,    // the program that holds the clipboard does not answer
        BadFileFormat = 321,      // a file that claims a format and breaks its rules
        DialogCancelled = 32755,  // the file dialog was cancelled
    };
};

// The standard description of a failure number, in both languages.
Bilingual standardDescription(int number);
