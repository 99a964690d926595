// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/HandheldCopy.h"

#include "commands/Editor.h"
#include "commands/Report.h"
#include "core/Failure.h"
#include "core/HandheldView.h"
#include "core/Texts.h"

void copyForHandheld(Editor& editor) {
    const HandheldClipboardText copy = handheldClipboardText(editor.zeilen);
    QStringList why;
    if (copy.bytes > HandheldClipboardLimit) {
        // The entries whose line does not end within the limit.
        std::vector<int> cut;
        qsizetype end = QStringLiteral("DATEBK3\n").size();
        for (int k = 1; k <= editor.zeilen.count(); ++k) {
            end += editor.zeilen.slot(k).size() + 1;
            if (end > HandheldClipboardLimit) {
                cut.push_back(k);
            }
        }
        why << texts::handheldCopyTooLong.pick(editor.sprache)
                   .arg(QString::number(copy.bytes), entryNumbers(cut));
    }
    if (!copy.outsideLatin1.empty()) {
        why << texts::handheldCopyNotLatin1.pick(editor.sprache)
                   .arg(entryNumbers(copy.outsideLatin1));
    }
    if (!why.isEmpty()) {
        why << texts::handheldCopyWay.pick(editor.sprache);
        editor.message(why.join(QLatin1Char('\r')), MsgIcon::Exclamation);
        return;
    }
    try {
        editor.platform().setClipboardText(copy.text);
    } catch (const Failure& failure) {
        reportFailure(editor, failure, FailureWording::Copy);
    }
}
