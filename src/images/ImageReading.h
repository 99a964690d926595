// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "commands/PictureFormat.h"
#include "core/Failure.h"

// The icons of a picture of `frames` frames decoded by Qt's image reader as `qtFormat`
// ("png", "bmp" ...): its size and what it takes decoded checked before anything is decoded,
// then cut as its own layout (a sheet this program wrote, its kept prefixes, names and code
// lines with it) unless `options` turn that off, else as `options` say; the first frame only
// unless `options` ask for all. `notes` learns how many were left out, the size and the cell of
// its own layout. Throws Failure 321 naming why a picture is refused
// (damaged, too large, too large once decoded, not a multiple of its cell, more than 299
// cells).
std::vector<PictureEntry> readImage(const QByteArray& bytes, const char* qtFormat,
                                    const QString& baseName, const PictureReadOptions& options,
                                    PictureReadNotes& notes, int frames = 1);

// The refusal of a picture file that breaks its format's rules.
Failure pictureDamaged();
