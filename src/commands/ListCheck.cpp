// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/ListCheck.h"

#include "commands/MemoDatabaseFile.h"
#include "core/Failure.h"
#include "core/HandheldView.h"
#include "core/IconMemo.h"
#include "core/Texts.h"

QStringList listCheckFindings(const IconList& list, QByteArrayView memoData,
                              const std::vector<int>& iconMemos, int sprache) {
    QStringList lines;
    const std::vector<int> past = entriesPastTagLetters(list);
    if (!past.empty()) {
        lines << texts::checkPastTagLetters.pick(sprache).arg(entryNumbers(past));
    }
    for (const std::vector<int>& group : duplicateGroups(list)) {
        const QString code = splitEntry(list.slot(group.front())).code.toUpper();
        lines << texts::checkDuplicates.pick(sprache).arg(entryNumbers(group), code);
    }
    QByteArray written;
    if (memoData.isEmpty() && iconMemos.empty()) {
        try {
            written = iconMemoText(list);
        } catch (const Failure& failure) {
            // The memo cannot be written at all: a character beyond Windows-1252.
            lines << failure.describedIn(sprache);
            return lines;
        }
        memoData = written;
    }
    std::vector<HandheldFinding> findings = handheldFindings(list, memoData, iconMemos);
    std::erase_if(findings, [](const HandheldFinding& f) {
        return f.kind == HandheldFinding::Kind::TooManyIcons;
    });
    lines << wordedFindings(findings, sprache);
    return lines;
}
