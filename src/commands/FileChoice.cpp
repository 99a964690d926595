// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/FileChoice.h"

#include <QFileInfo>

#include "core/Failure.h"

bool chooseFile(Platform& platform, FileDialogState& cdo, FileDialogMode mode) {
    try {
        return platform.showFileDialog(cdo, mode) && !cdo.fileName.isEmpty();
    } catch (const Failure& failure) {
        if (failure.number == Failure::DialogCancelled) {
            return false;
        }
        throw;
    }
}

void takeAsChosen(FileDialogState& cdo, const QString& path) {
    cdo.fileName = path;
    cdo.fileTitle = QFileInfo(path).fileName();
}
