// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

// An icon entry split into its name and code line.
struct EntryParts {
    QString name;
    QString code;
};

// Whether a text starts like a DATEBK3 list: "#a" or "DATEBK", case exact.
bool headerTest(QStringView text);

// Splits "<two prefix characters><name>=<code line>" at the first "="; throws Failure 5 when
// there is none or it stands at position 1 or 2. Later "=" belong to the code line.
EntryParts splitEntry(const QString& entry);

// One change of the order of the list's entries, as the list edits give it back, so that a
// number that points at an entry (the one picked last) can follow that entry.
struct ListChange {
    enum class Kind { Insert, Remove, Move };
    Kind kind = Kind::Insert;
    int from = 0;  // Insert: the new entry's place; Remove: the removed entry; Move: old place
    int to = 0;    // Move: the new place

    // Where the entry that stood at `number` stands after the change: 0 stays 0 (no entry),
    // a removed entry gives 0.
    int follow(int number) const;
};

// A new entry of the list: the prefix "#a", the name, "=", the code line.
QString makeEntry(const QString& name, const QString& code);

// The DATEBK3 icon list `zeilen`: 301 slots. Slot 0 takes an apply made while no entry was
// picked, slots 1 to N the entries as read, slot N + 1 the end marker "***"; later slots
// keep what earlier lists left there and are never read. Every walk stops at the first end
// marker. A reader fills a copy of the table and takes it over only when the whole text was
// read, so a failed read changes nothing and an end marker always stands within slot 300.
class IconList {
public:
    static constexpr int SlotCount = 301;
    static constexpr int MaxEntries = 299;
    static const QString EndMarker;

    // Called for each entry that the file reader has stored and split: slot, name, code.
    // A failure it throws ends the reading like a failure of the reader.
    using EntryCallback = std::function<void(int slot, const QString& name, const QString& code)>;

    // Starts as an empty list: the end marker in slot 1.
    IconList();

    const QString& slot(int k) const { return slots_[k]; }
    // The number of entries: the slots before the first end marker, at most 300.
    int count() const;

    // Reads a list file (8-bit Windows-1252; lines end at CR or CR LF), line by line and no
    // further than it needs (the first bytes for the header test, 300 lines). Returns false, with
    // nothing changed, when the first line fails the header test; `accepted` then has not
    // run. Otherwise calls `accepted` once the header test has passed (a seam for tests that
    // tell a refused header from a later failure), hands each entry to `onEntry` and takes
    // the new list over. Throws Failure 62 (no line), 5 (an entry without a valid "=", or a
    // line longer than LineReader::MaxLineLength, read no further than that), 9 (300 lines
    // or more), whatever a read or a callback throws; the list stays as it was.
    bool readFile(QIODevice& file, const EntryCallback& onEntry = {},
                  const std::function<void()>& accepted = {});

    // Reads clipboard text (lines separated by CR LF only; a leading "DATEBK" line is the
    // header). Returns false, with nothing changed, when the text fails the header test or an
    // entry is longer than LineReader::MaxLineLength (no file could hold it). Stops at an
    // empty line or the last CR LF, and after 299 entries.
    bool readText(const QString& text);

    // Takes these entries as the list, unchecked (a memo's lines, checked by their reader).
    // More than 299 throw Failure 9 with nothing changed.
    void assign(const QStringList& entries);

    // The list file's bytes: every entry followed by CR LF. Throws Failure 5 naming a
    // character that Windows-1252 cannot hold; nothing is returned then.
    QByteArray fileBytes() const;

    // The clipboard text: "DATEBK3", CR LF, then every entry with CR LF.
    QString text() const;

    // Slot n becomes its old first two characters, the name, "=", the code line. Checks
    // neither n against the list nor the name; a slot outside 0 to 300 throws Failure 9.
    void replace(int n, const QString& name, const QString& code);

    // The edits of the list. Each keeps the end marker right after the last entry and
    // throws Failure 9, with nothing changed, for a place outside the list (or, for an
    // insert, a full list of 299 entries).
    bool isFull() const { return count() >= MaxEntries; }
    // Puts `entry` before entry k; k = count() + 1 appends it.
    ListChange insert(int k, const QString& entry);
    ListChange append(const QString& entry) { return insert(count() + 1, entry); }
    // Takes entry k out; the later entries move up one place.
    ListChange remove(int k);
    // Takes entry `from` out and puts it in at place `to` (both 1 to count()); the entries
    // between move one place towards `from`.
    ListChange move(int from, int to);

    // Entries `start` to `start + count - 1` become `entries`, as they stand; the end marker
    // follows the last entry. Throws Failure 9, with nothing changed, for a place outside the
    // list or a list of more than 299 entries.
    void splice(int start, int count, const std::vector<QString>& entries);
    // Whether both lists hold the same entries in the same order.
    bool sameEntries(const IconList& other) const;
    // Changes with every change of the table; a copy keeps it. Two lists of one revision hold
    // the same slots, so a look for a change costs nothing when there was none.
    std::uint64_t revision() const { return revision_; }

private:
    void changed();

    std::array<QString, SlotCount> slots_;
    std::uint64_t revision_ = ++lastRevision_;
    static std::atomic<std::uint64_t> lastRevision_;
};
