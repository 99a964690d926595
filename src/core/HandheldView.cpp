// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/HandheldView.h"

#include <QHash>
#include <algorithm>

#include "core/Failure.h"
#include "core/IconMemo.h"

namespace {

// The entry's code line in upper case when it is one a reader takes; empty otherwise.
QString comparableCode(const QString& entry) {
    try {
        const QString code = splitEntry(entry).code;
        return isCodeLine(code) ? code.toUpper() : QString();
    } catch (const Failure&) {
        return {};
    }
}

}  // namespace

QChar tagLetter(int entry) {
    return entry >= 1 && entry <= TagLetterCount ? QChar(u'A' + (entry - 1)) : QChar();
}

std::vector<std::vector<int>> duplicateGroups(const IconList& list) {
    QHash<QString, std::size_t> groupOf;
    std::vector<std::vector<int>> groups;
    for (int k = 1; k <= list.count(); ++k) {
        const QString code = comparableCode(list.slot(k));
        if (code.isEmpty()) {
            continue;
        }
        const auto found = groupOf.constFind(code);
        if (found == groupOf.constEnd()) {
            groupOf.insert(code, groups.size());
            groups.push_back({k});
        } else {
            groups[*found].push_back(k);
        }
    }
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [](const std::vector<int>& g) { return g.size() < 2; }),
                 groups.end());
    return groups;
}

std::vector<std::vector<int>> iconTwins(const IconList& list) {
    std::vector<std::vector<int>> twins(static_cast<std::size_t>(list.count()));
    for (const std::vector<int>& group : duplicateGroups(list)) {
        for (const int k : group) {
            for (const int other : group) {
                if (other != k) {
                    twins[static_cast<std::size_t>(k - 1)].push_back(other);
                }
            }
        }
    }
    return twins;
}

std::vector<LetterChange> letterChanges(const QStringList& before, const QStringList& after) {
    if (before.size() != after.size()) {
        return {};
    }
    qsizetype first = 0;
    while (first < before.size() && before[first] == after[first]) {
        ++first;
    }
    qsizetype last = before.size() - 1;
    while (last > first && before[last] == after[last]) {
        --last;
    }
    if (first >= last) {
        return {};
    }
    // The entry at `first` went to `last` (the others one place back), or the one at `last`
    // came to `first` (the others one place on).
    const auto span = [](const QStringList& l, qsizetype from, qsizetype to) {
        return l.mid(from, to - from + 1);
    };
    const bool movedOn = after[last] == before[first] &&
                         span(after, first, last - 1) == span(before, first + 1, last);
    const bool movedBack = after[first] == before[last] &&
                           span(after, first + 1, last) == span(before, first, last - 1);
    if (!movedOn && !movedBack) {
        return {};
    }
    const int from = static_cast<int>((movedOn ? first : last) + 1);
    const int to = static_cast<int>((movedOn ? last : first) + 1);
    std::vector<LetterChange> changes;
    const auto add = [&changes](int now, int was) {
        if (tagLetter(now) != tagLetter(was)) {
            changes.push_back({now, tagLetter(now), tagLetter(was)});
        }
    };
    add(to, from);
    const int step = from < to ? -1 : 1;  // where each entry between them goes
    for (int k = std::min(from, to); k <= std::max(from, to); ++k) {
        if (k != from) {
            add(k + step, k);
        }
    }
    return changes;
}

HandheldClipboardText handheldClipboardText(const IconList& list) {
    HandheldClipboardText copy;
    copy.text = QStringLiteral("DATEBK3\n");
    for (int k = 1; k <= list.count(); ++k) {
        const QString& entry = list.slot(k);
        copy.text += entry;
        copy.text += QLatin1Char('\n');
        if (std::any_of(entry.begin(), entry.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
            copy.outsideLatin1.push_back(k);
        }
    }
    // A character beyond Latin-1 is one that the handheld's clipboard cannot take; every other
    // one is one byte.
    copy.bytes = copy.text.size();
    return copy;
}

QString entryNumbers(const std::vector<int>& numbers) {
    QStringList parts;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) {
            ++j;
        }
        if (j >= i + 2) {
            parts << QStringLiteral("%1-%2").arg(numbers[i]).arg(numbers[j]);
            i = j + 1;
        } else {
            parts << QString::number(numbers[i]);
            ++i;
        }
    }
    return parts.join(QStringLiteral(", "));
}

std::vector<int> entriesPastTagLetters(const IconList& list) {
    std::vector<int> past;
    for (int k = TagLetterCount + 1; k <= list.count(); ++k) {
        past.push_back(k);
    }
    return past;
}
