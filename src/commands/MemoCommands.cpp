// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/MemoCommands.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>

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

// Asks whether to write although the handheld will not take everything; true when there is
// nothing to ask or the answer is Yes.
bool mayWriteForHandheld(Editor& editor, const MemoDatabaseSave& save) {
    if (save.findings.empty()) {
        return true;
    }
    const QStringList worded = wordedFindings(save.findings, editor.sprache);
    QStringList lines;
    for (const QString& finding :
         worded.first(std::min<qsizetype>(worded.size(), kFindingsNamed))) {
        lines << QStringLiteral("- ") + finding;
    }
    if (worded.size() > kFindingsNamed) {
        lines << texts::handheldMore.pick(editor.sprache).arg(worded.size() - kFindingsNamed);
    }
    const QString text = texts::handheldQuestion.pick(editor.sprache)
                             .arg(QFileInfo(save.path).fileName(), lines.join(QLatin1Char('\r')));
    return editor.message(text, MsgIcon::Exclamation, MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

std::optional<QByteArray> writeListTo(Editor& editor, const QString& path, QString* zipEntry) {
    if (refusesEmptyListFile(editor, path)) {
        return std::nullopt;
    }
    if (!savesAsMemoDatabase(path)) {
        QByteArray bytes = editor.zeilen.fileBytes();
        // A file the user may write in a folder the user may not write is written in place.
        writeFileSafely(path, bytes, inPlaceSaves(editor.platform()));
        return bytes;
    }
    MemoDatabaseSave save =
        prepareMemoDatabaseSave(editor.zeilen, path, palmTime(QDateTime::currentDateTime()));
    if (!mayWriteForHandheld(editor, save)) {
        return std::nullopt;
    }
    // One backup a run: the file as it was before the editor first wrote into it, not the
    // editor's own earlier save.
    const QString key = QFileInfo(path).absoluteFilePath();
    commitMemoDatabaseSave(save, !editor.memoBackupsKept.contains(key));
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
