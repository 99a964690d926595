// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Resources.h"

#include <QtGlobal>

// Outside any namespace, as Qt's resource macro requires.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

void loadResources() {
    static const bool loaded = [] {
        initResources();
        return true;
    }();
    (void)loaded;
}
