// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "commands/PictureFormat.h"
#include "core/Failure.h"

// The icons of a picture decoded by Qt's image reader as `qtFormat` ("png", "bmp" ...): its
// size checked before anything is decoded, then cut as its own layout (a sheet this program
// wrote) or `options` say. Throws Failure 321 naming why a picture is refused (damaged, too
// large, not a multiple of its cell, more than 299 cells).
std::vector<PictureEntry> readImage(const QByteArray& bytes, const char* qtFormat,
                                    const QString& baseName, const PictureReadOptions& options);

// The refusal of a picture file that breaks its format's rules.
Failure pictureDamaged();
