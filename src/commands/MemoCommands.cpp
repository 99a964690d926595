// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/MemoCommands.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

#include "commands/ChangedOnDisk.h"
#include "commands/Editor.h"
#include "commands/MemoDatabaseFile.h"
#include "commands/UserFolders.h"
#include "core/MemoDatabase.h"
#include "core/SafeWriter.h"
#include "core/TextFile.h"
#include "core/Texts.h"

namespace {

// The question box names this many findings, then says how many more there are.
constexpr int kFindingsNamed = 10;

// The findings as the lines of a box: at most kFindingsNamed of them, then how many more.
QString findingLines(Editor& editor, const MemoDatabaseSave& save) {
    const QStringList worded = wordedFindings(save.findings, editor.sprache);
    QStringList lines;
    for (const QString& finding :
         worded.first(std::min<qsizetype>(worded.size(), kFindingsNamed))) {
        lines << QStringLiteral("- ") + finding;
    }
    if (worded.size() > kFindingsNamed) {
        lines << texts::handheldMore.pick(editor.sprache).arg(worded.size() - kFindingsNamed);
    }
    return lines.join(QLatin1Char('\r'));
}

// Asks whether to write although the handheld will not take everything; true when there is
// nothing to ask or the answer is Yes (No is the default).
bool mayWriteForHandheld(Editor& editor, const MemoDatabaseSave& save) {
    if (save.findings.empty()) {
        return true;
    }
    const QString text = texts::handheldQuestion.pick(editor.sprache)
                             .arg(QFileInfo(save.path).fileName(), findingLines(editor, save));
    return editor.message(text, MsgIcon::Exclamation, MsgButtons::YesNo, texts::zof,
                          MsgAnswer::No) == MsgAnswer::Yes;
}

// Asks before the list is written into an existing database, in one box: whether another
// program changed the file since, what is written and what stays, the backup that is kept,
// and the findings for the handheld. Yes is the default unless there are findings.
bool mayWriteIntoDatabase(Editor& editor, const MemoDatabaseSave& save, bool keepsBackup) {
    const int sprache = editor.sprache;
    const QString name = QFileInfo(save.path).fileName();
    // A zip's memo as the window's title names it: the zip, then its entry.
    const QString memoOf =
        save.zipEntry.isEmpty() ? name : name + QStringLiteral(": ") + save.zipEntry;
    QStringList parts;
    if (changedSince(editor.listFile, save.path)) {
        // Only the note of the question about a changed file: this box asks it.
        parts << texts::changedOnDisk.pick(sprache).section(QLatin1Char('\r'), 0, 0).arg(name);
    }
    const Bilingual& question =
        keepsBackup ? texts::memoWriteQuestion : texts::memoWriteQuestionKept;
    parts << question.pick(sprache).arg(memoOf, QString::number(save.otherMemos),
                                        name + QStringLiteral(".bak"));
    if (!save.findings.empty()) {
        parts << texts::memoWriteFindings.pick(sprache).arg(findingLines(editor, save));
    }
    return editor.message(parts.join(QLatin1Char('\r')),
                          save.findings.empty() ? MsgIcon::Question : MsgIcon::Exclamation,
                          MsgButtons::YesNo, texts::zof,
                          save.findings.empty() ? MsgAnswer::Yes : MsgAnswer::No) == MsgAnswer::Yes;
}

// Asks before a new database is made: installed, it takes the place of all the memos on the
// handheld. True when a database is written into or the answer is Yes; No is the default,
// as Enter must not lose the memos.
bool mayMakeNewDatabase(Editor& editor, const MemoDatabaseSave& save) {
    if (save.previous) {
        return true;
    }
    const QString text =
        texts::newMemoDatabaseQuestion.pick(editor.sprache).arg(QFileInfo(save.path).fileName());
    return editor.message(text, MsgIcon::Exclamation, MsgButtons::YesNo, texts::zof,
                          MsgAnswer::No) == MsgAnswer::Yes;
}

}  // namespace

std::optional<QByteArray> writeListTo(Editor& editor, const QString& path, QString* zipEntry) {
    if (refusesEmptyListFile(editor, path)) {
        return std::nullopt;
    }
    if (!savesAsMemoDatabase(path)) {
        if (!mayOverwrite(editor, editor.listFile, path)) {
            return std::nullopt;
        }
        QByteArray bytes = editor.zeilen.fileBytes();
        // A file the user may write in a folder the user may not write is written in place.
        writeFileSafely(path, bytes, inPlaceSaves(editor.platform()));
        return bytes;
    }
    MemoDatabaseSave save =
        prepareMemoDatabaseSave(editor.zeilen, path, palmTime(QDateTime::currentDateTime()));
    // One backup a run: the file as it was before the editor first wrote into it, not the
    // editor's own earlier save.
    const QString key = QFileInfo(path).absoluteFilePath();
    const bool keepsBackup = !editor.memoBackupsKept.contains(key);
    const bool mayWrite = save.previous ? mayWriteIntoDatabase(editor, save, keepsBackup)
                                        : mayOverwrite(editor, editor.listFile, path) &&
                                              mayMakeNewDatabase(editor, save) &&
                                              mayWriteForHandheld(editor, save);
    if (!mayWrite) {
        return std::nullopt;
    }
    commitMemoDatabaseSave(save, keepsBackup);
    editor.memoBackupsKept.insert(key);
    if (zipEntry) {
        *zipEntry = save.zipEntry;
    }
    return std::move(save.bytes);
}

bool refusesEmptyListFile(Editor& editor, const QString& path) {
    if (editor.zeilen.count() > 0 || savesAsMemoDatabase(path)) {
        return false;
    }
    editor.message(texts::emptyListNotSaved.pick(editor.sprache), MsgIcon::Exclamation);
    return true;
}

void noteMissingIconMemo(Editor& editor, const QString& fileTitle) {
    editor.message(texts::noIconMemo.pick(editor.sprache).arg(fileTitle), MsgIcon::Information);
}

void noteSeveralIconMemos(Editor& editor, const QString& fileTitle,
                          const std::vector<int>& iconMemos) {
    editor.message(texts::severalIconMemosOpened.pick(editor.sprache)
                       .arg(fileTitle, QString::number(iconMemos.size()),
                            QString::number(iconMemos.front() + 1)),
                   MsgIcon::Information);
}
