// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands/TransformCommands.h"

#include "commands/Editor.h"

void transformIcon(Editor& editor, IconTransform transform) {
    editor.icon.setRows(transformed(editor.icon.rows(), transform));
}

void invertIcon(Editor& editor) {
    transformIcon(editor, IconTransform::Invert);
}

void shiftIconLeft(Editor& editor) {
    transformIcon(editor, IconTransform::ShiftLeft);
}

void shiftIconRight(Editor& editor) {
    transformIcon(editor, IconTransform::ShiftRight);
}

void shiftIconUp(Editor& editor) {
    transformIcon(editor, IconTransform::ShiftUp);
}

void shiftIconDown(Editor& editor) {
    transformIcon(editor, IconTransform::ShiftDown);
}

void mirrorIconLeftRight(Editor& editor) {
    transformIcon(editor, IconTransform::MirrorLeftRight);
}

void mirrorIconTopBottom(Editor& editor) {
    transformIcon(editor, IconTransform::MirrorTopBottom);
}

void rotateIconClockwise(Editor& editor) {
    transformIcon(editor, IconTransform::RotateClockwise);
}

void rotateIconAnticlockwise(Editor& editor) {
    transformIcon(editor, IconTransform::RotateAnticlockwise);
}
