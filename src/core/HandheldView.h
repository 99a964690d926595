// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/IconList.h"

// The list as the handheld sees it. A datebook note names its icon by one tag letter, "A"
// plus the entry's place less one: entries 1 to 52 get "A" to "Z", "[", "\", "]", "^", "_",
// "`" and "a" to "t"; later entries cannot be named in a note at all.

inline constexpr int TagLetterCount = 52;

// The tag letter of entry `entry` (1 to 52); the null character for any other number.
QChar tagLetter(int entry);

// The entries that hold the same icon as another: code lines of 16 hexadecimal digits that
// are equal when case is ignored. Each group lists its entries in ascending order, the groups
// in the order of their first entries; an entry without such a code line is in none.
std::vector<std::vector<int>> duplicateGroups(const IconList& list);

// For each entry 1 to count() (at index entry - 1), the other entries of its group.
std::vector<std::vector<int>> iconTwins(const IconList& list);

// An entry whose tag letter a move changed: its place now, its letter now and before (the
// null character past 52).
struct LetterChange {
    int entry = 0;
    QChar now;
    QChar was;
};
// When `after` is `before` with one entry moved to another place (as IconList::move), every
// entry whose letter that changed, the moved one first; nothing for equal lists and for any
// other edit.
std::vector<LetterChange> letterChanges(const QStringList& before, const QStringList& after);

// The memo text that the handheld's clipboard would hold: "DATEBK3", LF, every entry and LF.
inline constexpr qsizetype HandheldClipboardLimit = 1000;
struct HandheldClipboardText {
    QString text;
    qsizetype bytes = 0;             // its length as Windows-1252 (one byte a character)
    std::vector<int> outsideLatin1;  // the entries that hold a character beyond U+00FF
};
HandheldClipboardText handheldClipboardText(const IconList& list);

// Entry numbers as the texts show them: ascending runs of three or more as "53-60", others
// separated by ", " ("3, 17, 40").
QString entryNumbers(const std::vector<int>& numbers);
// The entries past the tag letters: 53 to count().
std::vector<int> entriesPastTagLetters(const IconList& list);
