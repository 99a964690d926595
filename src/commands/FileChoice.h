// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commands/Platform.h"

// Shows `cdo` as the open or save dialog; false when the user cancelled. A cancel arrives
// either as the dialog's cancel failure (its `cancelError` set) or as no file name; every
// other failure passes on.
bool chooseFile(Platform& platform, FileDialogState& cdo, FileDialogMode mode);

// Sets the dialog's results as if the user had chosen `path` (a file from outside).
void takeAsChosen(FileDialogState& cdo, const QString& path);
