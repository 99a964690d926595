// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/IconList.h"
#include "core/MemoDatabase.h"

// The DATEBK3 memo of a memo database: the memo whose text begins with the line "DATEBK3",
// which the datebook and the programs beside it on the handheld read their icons from.
// Its text is Windows-1252 and ends at its NUL (or the record's end); its lines end at LF or
// CR LF. Only the span from "DATEBK3" to the end of the list is the editor's: an empty line
// and whatever follows it belong to the user and are kept byte for byte.

// The first record, in record-list order, that is not deleted and whose text begins with
// "DATEBK3" and LF or CR LF; nothing when there is none.
std::optional<int> findIconMemo(const MemoDatabase& db);
// Every such record, in record-list order: the first is the one the handheld reads.
std::vector<int> iconMemoRecords(const MemoDatabase& db);

struct IconMemo {
    QStringList entries;    // the lines after "DATEBK3"
    qsizetype listEnd = 0;  // where the list's span ends in the record's data
    bool hasNul = false;    // whether the text ends at a NUL inside the record
};

// Reads the entries of a DATEBK3 memo's record data (as findIconMemo finds): the first line is
// skipped, an empty line ends the list, text after the last line end is a line. Throws Failure 321
// for more than 299 entry lines (a save could not keep them all) and for a line that is no icon
// entry: no "=" at position 3 or later, a CR inside, or longer than a list file's line.
IconMemo readIconMemo(const QByteArray& data);

// The memo text of the list: "DATEBK3", LF, then every entry and LF. Throws Failure 5
// naming a character that Windows-1252 cannot hold.
QByteArray iconMemoText(const IconList& list);

// The record data with the list's span replaced by `text`, everything after the span kept,
// and a NUL after it all when the old text had none.
QByteArray withIconMemoText(const QByteArray& data, const IconMemo& memo, const QByteArray& text);

// The text of a memo's record: its bytes before the NUL.
QByteArrayView memoText(QByteArrayView data);

// The icon list of a memo database's bytes: the entries of its DATEBK3 memo, or nothing when
// it has none; with `iconMemos`, every DATEBK3 memo's record there (iconMemoRecords). Throws
// Failure 321 for a database or memo that cannot be read.
std::optional<QStringList> iconListOfDatabase(QByteArrayView bytes,
                                              std::vector<int>* iconMemos = nullptr);

// The database with the list in its DATEBK3 memo, modified at `now`: the memo rewritten in
// place when there is one, otherwise added as a new memo in Unfiled. Gives the new record's
// data too. Throws what iconMemoText and addRecord throw.
struct IconMemoWrite {
    QByteArray bytes;
    QByteArray memoData;
};
IconMemoWrite writeIconMemo(MemoDatabase db, const IconList& list, quint32 now);

// What would go wrong on the handheld with this list in a memo of these data. The datebook
// names at most 52 icons in a note (the tag letters "A" to "t"); the handheld's memo editor
// edits at most 4096 bytes; a reader takes the 16 characters after each "=", so a code line
// of any other length or with other characters shifts every later icon.
// A reader that takes the 16 characters after every "=" of the memo (as HappyDays does) also
// reads a line of the user's text after the list as an icon when it holds an "=". Of several
// DATEBK3 memos the handheld reads the first; an empty list leaves the memo without icons.
struct HandheldFinding {
    enum class Kind {
        TooManyIcons,
        MemoTooLong,
        BadCodeLine,
        EqualsAfterList,
        SeveralIconMemos,
        NoIcons
    };
    Kind kind = Kind::TooManyIcons;
    // The entries, the text's bytes, the entry's number, the line's number in the memo
    // (counted from 1 at "DATEBK3"), or how many DATEBK3 memos the database holds.
    qsizetype number = 0;
    QString name;  // BadCodeLine: the entry's name and code line; EqualsAfterList: the line
    QString code;
    qsizetype record = 0;  // SeveralIconMemos: the record written, counted from 1
};
std::vector<HandheldFinding> handheldFindings(const IconList& list, QByteArrayView memoData);
// The findings of a write into a database whose DATEBK3 memos were `iconMemos` (as
// iconMemoRecords gave them): those above, then several such memos and, where it had one, an
// empty list.
std::vector<HandheldFinding> handheldFindings(const IconList& list, QByteArrayView memoData,
                                              const std::vector<int>& iconMemos);

// Whether a code line is what a handheld's reader takes: exactly 16 hexadecimal digits, in
// either case.
bool isCodeLine(const QString& code);

inline constexpr int HandheldMaxIcons = 52;
inline constexpr qsizetype HandheldMaxMemoText = 4096;
