// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "core/IconTransforms.h"

// The icon in words, for the ear: one line a row, top to bottom, each its pixels from left to
// right in runs of the same state ("Zeile 1: 3 aus, 2 an, 3 aus" / "Row 1: 3 off, 2 on, 3 off");
// a run of one pixel is its state alone ("an"). In the language `sprache` (1 German, 2 English).
QStringList describedRows(const IconRows& rows, int sprache);
