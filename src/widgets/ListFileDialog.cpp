// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ListFileDialog.h"

#include <QFileInfo>

void ListFileDialog::accept() {
    const bool asks = acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite);
    const QStringList files = selectedFiles();
    if (asks && asksItsOwn_ && !files.isEmpty() && QFileInfo(files.constFirst()).isFile() &&
        asksItsOwn_(files.constFirst())) {
        // Qt's own question left out for this one choice only.
        setOption(DontConfirmOverwrite, true);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, false);
        return;
    }
    QFileDialog::accept();
}
