// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/IconTransforms.h"

class Editor;

// The grid's whole-picture commands: `transform` (an operation of iconTransforms: inverted,
// shiftedLeft, rotatedClockwise ...) changes the icon the way drawing does: the grid, the row
// texts, the code line (sixteen upper-case digits) and its label show the new picture,
// `icongeaendert` is set, and the undo source stays as it was.
void transformIcon(Editor& editor, IconRows (*transform)(const IconRows&));
