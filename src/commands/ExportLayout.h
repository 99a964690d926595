// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "commands/PictureFormat.h"

// The layout a picture is written in, as the options dialog last left it: kept in the
// additions' settings file of the configuration folder `folder`, the scale for each format
// (a PNG starts at the editor's scale, an X bitmap at the bitmap itself), the columns, the gap
// and the transparency for all. A value that is missing or out of its bounds gives the
// default. Only a format that holds transparency changes it, and only a picture of more than
// one icon (`cells`) the columns and the gap.
SheetLayout rememberedLayout(const QString& folder, const PictureFormat& format);
void rememberLayout(const QString& folder, const PictureFormat& format, const SheetLayout& layout,
                    bool cells);
