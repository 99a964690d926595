// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IconList.h"

#include <algorithm>
#include <atomic>

#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/LineReader.h"

const QString IconList::EndMarker = QStringLiteral("***");

std::atomic<std::uint64_t> IconList::lastRevision_{0};

void IconList::changed() {
    revision_ = ++lastRevision_;
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The next line of a list file. A line longer than any entry is meant to be makes the file
// no valid list: Failure 5, as for a line without "=".
bool nextLine(LineReader& reader, QByteArray& line) {
    try {
        return reader.next(line);
    } catch (const LineTooLong& tooLong) {
        throw Failure::of(Failure::InvalidArgument,
                          Bilingual{tooLong.descriptionDe, tooLong.description});
    }
}

}  // namespace

bool headerTest(QStringView text) {
    return text.startsWith(u"#a") || text.startsWith(u"DATEBK");
}

EntryParts splitEntry(const QString& entry) {
    const qsizetype p = entry.indexOf(QLatin1Char('='));
    if (p < 2) {
        throw Failure::of(Failure::InvalidArgument);
    }
    return EntryParts{entry.mid(2, p - 2), entry.mid(p + 1)};
}

IconList::IconList() {
    slots_[1] = EndMarker;
}

int IconList::count() const {
    int k = 1;
    while (k < SlotCount && slots_[k] != EndMarker) {
        ++k;
    }
    return k - 1;
}

bool IconList::readFile(QIODevice& file, const EntryCallback& onEntry,
                        const std::function<void()>& accepted) {
    LineReader reader(file);
    if (reader.atEnd()) {
        throw Failure::of(Failure::InputPastEnd);
    }
    // The header test looks at six characters at most.
    if (!headerTest(decode1252(reader.lineStart(6)))) {
        return false;
    }
    if (accepted) {
        accepted();
    }
    IconList next = *this;
    int k = 1;
    QByteArray line;
    while (nextLine(reader, line)) {
        if (k == SlotCount) {
            throw Failure::of(Failure::SubscriptOutOfRange);
        }
        next.slots_[k] = decode1252(line);
        const EntryParts parts = splitEntry(next.slots_[k]);
        if (onEntry) {
            onEntry(k, parts.name, parts.code);
        }
        ++k;
    }
    if (k == SlotCount) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    next.slots_[k] = EndMarker;
    slots_ = std::move(next.slots_);
    changed();
    return true;
}

bool IconList::readText(const QString& original) {
    if (!headerTest(original)) {
        return false;
    }
    const QString text = original.startsWith(u"DATEBK") ? original : kCrLf + original;
    IconList next = *this;
    // Positions are 0-based here: every pass skips to just after the next CR LF, and the
    // piece runs from there to the CR LF after it.
    qsizetype s = 0;
    int n = 0;
    for (;;) {
        const qsizetype p = text.indexOf(kCrLf, s);
        s = (p < 0 ? -1 : p) + 2;
        const qsizetype q = text.indexOf(kCrLf, s);
        if (q < 0 || q == s) {
            break;
        }
        if (n == MaxEntries) {
            break;
        }
        if (q - s > LineReader::MaxLineLength) {
            return false;  // longer than any line that the list file reader takes
        }
        ++n;
        next.slots_[n] = text.mid(s, q - s);
    }
    next.slots_[n + 1] = EndMarker;
    slots_ = std::move(next.slots_);
    changed();
    return true;
}

void IconList::assign(const QStringList& entries) {
    if (entries.size() > MaxEntries) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    int k = 1;
    for (const QString& entry : entries) {
        slots_[k++] = entry;
    }
    slots_[k] = EndMarker;
    changed();
}

QByteArray IconList::fileBytes() const {
    QByteArray bytes;
    for (int k = 1; k < SlotCount && slots_[k] != EndMarker; ++k) {
        bytes += encode1252(slots_[k]);
        bytes += "\r\n";
    }
    return bytes;
}

QString IconList::text() const {
    QString text = QStringLiteral("DATEBK3") + kCrLf;
    for (int k = 1; k < SlotCount && slots_[k] != EndMarker; ++k) {
        text += slots_[k];
        text += kCrLf;
    }
    return text;
}

void IconList::replace(int n, const QString& name, const QString& code) {
    if (n < 0 || n >= SlotCount) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    slots_[n] = slots_[n].left(2) + name + QLatin1Char('=') + code;
    changed();
}

int ListChange::follow(int number) const {
    if (number <= 0) {
        return number;
    }
    switch (kind) {
        case Kind::Insert:
            return number >= from ? number + 1 : number;
        case Kind::Remove:
            if (number == from) {
                return 0;
            }
            return number > from ? number - 1 : number;
        case Kind::Move:
            if (number == from) {
                return to;
            }
            if (from < to && number > from && number <= to) {
                return number - 1;
            }
            if (to < from && number >= to && number < from) {
                return number + 1;
            }
            return number;
    }
    return number;
}

QString makeEntry(const QString& name, const QString& code) {
    return QStringLiteral("#a") + name + QLatin1Char('=') + code;
}

ListChange IconList::insert(int k, const QString& entry) {
    const int n = count();
    if (n >= MaxEntries || k < 1 || k > n + 1) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    // The end marker moves up with the entries from k on.
    for (int i = n + 1; i >= k; --i) {
        slots_[i + 1] = slots_[i];
    }
    slots_[k] = entry;
    changed();
    return ListChange{ListChange::Kind::Insert, k, k};
}

ListChange IconList::remove(int k) {
    const int n = count();
    if (k < 1 || k > n) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    for (int i = k; i <= n; ++i) {
        slots_[i] = slots_[i + 1];  // slot n + 1 holds the end marker
    }
    changed();
    return ListChange{ListChange::Kind::Remove, k, k};
}

ListChange IconList::move(int from, int to) {
    const int n = count();
    if (from < 1 || from > n || to < 1 || to > n) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    QString moving = slots_[from];
    if (from < to) {
        for (int i = from; i < to; ++i) {
            slots_[i] = slots_[i + 1];
        }
    } else {
        for (int i = from; i > to; --i) {
            slots_[i] = slots_[i - 1];
        }
    }
    slots_[to] = std::move(moving);
    changed();
    return ListChange{ListChange::Kind::Move, from, to};
}

void IconList::splice(int start, int count, const std::vector<QString>& entries) {
    const int n = this->count();
    const int added = static_cast<int>(entries.size());
    if (start < 1 || count < 0 || start + count > n + 1 || n - count + added > MaxEntries) {
        throw Failure::of(Failure::SubscriptOutOfRange);
    }
    // The entries after the replaced ones, and the end marker, move by the difference.
    std::vector<QString> tail(slots_.begin() + start + count,
                              slots_.begin() + std::min(n + 2, SlotCount));
    int k = start;
    for (const QString& entry : entries) {
        slots_[k++] = entry;
    }
    for (QString& entry : tail) {
        slots_[k++] = std::move(entry);
    }
    changed();
}

bool IconList::sameEntries(const IconList& other) const {
    const int n = count();
    if (n != other.count()) {
        return false;
    }
    for (int k = 1; k <= n; ++k) {
        if (slots_[k] != other.slots_[k]) {
            return false;
        }
    }
    return true;
}
