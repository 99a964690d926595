// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/IconTransforms.h"

class Editor;

// The grid's whole-picture commands. Each one changes the icon the way drawing does: the
// grid, the row texts, the code line (sixteen upper-case digits) and its label show the new
// picture, `icongeaendert` is set, and the undo source stays as it was.

void transformIcon(Editor& editor, IconTransform transform);

void invertIcon(Editor& editor);
void shiftIconLeft(Editor& editor);
void shiftIconRight(Editor& editor);
void shiftIconUp(Editor& editor);
void shiftIconDown(Editor& editor);
void mirrorIconLeftRight(Editor& editor);
void mirrorIconTopBottom(Editor& editor);
void rotateIconClockwise(Editor& editor);
void rotateIconAnticlockwise(Editor& editor);
