// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/IconMemo.h"

#include <algorithm>

#include "core/Codepage.h"
#include "core/Failure.h"
#include "core/LineReader.h"
#include "core/Texts.h"

namespace {

const QByteArrayView kHeader = "DATEBK3";

// The length of the "DATEBK3" line with its line end, or 0 when the text does not begin so.
qsizetype headerLength(QByteArrayView text) {
    if (!text.startsWith(kHeader)) {
        return 0;
    }
    const QByteArrayView rest = text.sliced(kHeader.size());
    if (rest.startsWith("\n")) {
        return kHeader.size() + 1;
    }
    if (rest.startsWith("\r\n")) {
        return kHeader.size() + 2;
    }
    return 0;
}

[[noreturn]] void refuse(const Bilingual& reason, const QString& arg) {
    throw Failure::of(Failure::BadFileFormat, reason.arg(arg));
}

bool isIconEntry(const QString& line) {
    if (line.size() > LineReader::MaxLineLength || line.contains(QLatin1Char('\r'))) {
        return false;
    }
    try {
        splitEntry(line);
    } catch (const Failure&) {
        return false;
    }
    return true;
}

}  // namespace

bool isCodeLine(const QString& code) {
    if (code.size() != 16) {
        return false;
    }
    return std::all_of(code.begin(), code.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

QByteArrayView memoText(QByteArrayView data) {
    const qsizetype nul = data.indexOf('\0');
    return nul < 0 ? data : data.first(nul);
}

std::optional<int> findIconMemo(const MemoDatabase& db) {
    const std::vector<int> found = iconMemoRecords(db);
    return found.empty() ? std::nullopt : std::optional<int>(found.front());
}

std::vector<int> iconMemoRecords(const MemoDatabase& db) {
    std::vector<int> found;
    for (int k = 0; k < db.recordCount(); ++k) {
        const PalmRecord& record = db.record(k);
        if ((record.attributes & MemoDatabase::Deleted) == 0 &&
            headerLength(memoText(record.data)) > 0) {
            found.push_back(k);
        }
    }
    return found;
}

IconMemo readIconMemo(const QByteArray& data) {
    const QByteArrayView text = memoText(data);
    IconMemo memo;
    memo.hasNul = text.size() < data.size();
    qsizetype pos = headerLength(text);
    qsizetype lineNumber = 1;
    std::vector<QByteArrayView> lines;
    while (pos < text.size()) {
        const qsizetype lf = text.indexOf('\n', pos);
        QByteArrayView line = text.sliced(pos, (lf < 0 ? text.size() : lf) - pos);
        if (lf >= 0 && line.endsWith('\r')) {
            line.chop(1);
        }
        if (line.isEmpty()) {
            break;  // the empty line ends the list; it and what follows are the user's
        }
        lines.push_back(line);
        pos = lf < 0 ? text.size() : lf + 1;
    }
    memo.listEnd = pos;
    if (lines.size() > IconList::MaxEntries) {
        refuse(texts::memoTooManyLines, QString::number(lines.size()));
    }
    for (const QByteArrayView line : lines) {
        ++lineNumber;
        QString entry = decode1252(line);
        if (!isIconEntry(entry)) {
            refuse(texts::memoLineNoEntry, QString::number(lineNumber));
        }
        memo.entries << std::move(entry);
    }
    return memo;
}

QByteArray iconMemoText(const IconList& list) {
    QByteArray text = kHeader.toByteArray() + '\n';
    for (int k = 1; k <= list.count(); ++k) {
        text += encode1252(list.slot(k));
        text += '\n';
    }
    return text;
}

QByteArray withIconMemoText(const QByteArray& data, const IconMemo& memo, const QByteArray& text) {
    QByteArray result = text + data.mid(memo.listEnd);
    if (!memo.hasNul) {
        result += '\0';
    }
    return result;
}

std::optional<QStringList> iconListOfDatabase(QByteArrayView bytes, std::vector<int>* iconMemos) {
    const MemoDatabase db = MemoDatabase::parse(bytes);
    const std::vector<int> found = iconMemoRecords(db);
    if (iconMemos) {
        *iconMemos = found;
    }
    if (found.empty()) {
        return std::nullopt;
    }
    return readIconMemo(db.record(found.front()).data).entries;
}

IconMemoWrite writeIconMemo(MemoDatabase db, const IconList& list, quint32 now) {
    const QByteArray text = iconMemoText(list);
    IconMemoWrite write;
    if (const std::optional<int> k = findIconMemo(db)) {
        const QByteArray& old = db.record(*k).data;
        write.memoData = withIconMemoText(old, readIconMemo(old), text);
        db.replaceRecordData(*k, write.memoData);
    } else {
        write.memoData = text + '\0';
        db.addRecord(write.memoData);
    }
    db.markModified(now);
    write.bytes = db.bytes();
    return write;
}

std::vector<HandheldFinding> handheldFindings(const IconList& list, QByteArrayView memoData) {
    using Kind = HandheldFinding::Kind;
    std::vector<HandheldFinding> findings;
    if (list.count() > HandheldMaxIcons) {
        findings.push_back({Kind::TooManyIcons, list.count(), {}, {}});
    }
    const qsizetype textSize = memoText(memoData).size();
    if (textSize > HandheldMaxMemoText) {
        findings.push_back({Kind::MemoTooLong, textSize, {}, {}});
    }
    for (int k = 1; k <= list.count(); ++k) {
        EntryParts parts{list.slot(k), QString()};
        try {
            parts = splitEntry(list.slot(k));
        } catch (const Failure&) {
            // No "=": a reader finds no code line here at all.
        }
        if (!isCodeLine(parts.code)) {
            findings.push_back({Kind::BadCodeLine, k, parts.name, parts.code, 0});
        }
    }
    // The user's lines after the list (from the empty line that ends it): each one with an
    // "=" is an icon to such a reader.
    const QByteArrayView text = memoText(memoData);
    bool afterList = false;
    qsizetype lineNumber = 0;
    for (qsizetype pos = 0; pos < text.size();) {
        const qsizetype lf = text.indexOf('\n', pos);
        QByteArrayView line = text.sliced(pos, (lf < 0 ? text.size() : lf) - pos);
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        ++lineNumber;
        afterList = afterList || (lineNumber > 1 && line.isEmpty());
        if (afterList && line.contains('=')) {
            findings.push_back({Kind::EqualsAfterList, lineNumber, decode1252(line), {}, 0});
        }
        pos = lf < 0 ? text.size() : lf + 1;
    }
    return findings;
}

std::vector<HandheldFinding> handheldFindings(const IconList& list, QByteArrayView memoData,
                                              const std::vector<int>& memos) {
    using Kind = HandheldFinding::Kind;
    std::vector<HandheldFinding> findings = handheldFindings(list, memoData);
    if (memos.size() > 1) {
        findings.push_back({Kind::SeveralIconMemos, qsizetype(memos.size()), {}, {}, memos[0] + 1});
    }
    if (!memos.empty() && list.count() == 0) {
        findings.push_back({Kind::NoIcons, 0, {}, {}, 0});
    }
    return findings;
}
