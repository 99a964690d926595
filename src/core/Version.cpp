// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Version.h"

// ZOF_VERSION comes from the project's version in the build.
QString programVersion() {
    return QStringLiteral(ZOF_VERSION);
}
