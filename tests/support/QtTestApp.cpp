// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/QtTestApp.h"

#include <QApplication>

#include "support/TestApp.h"

::testing::Environment* addQtTestApp() {
    // GoogleTest owns the environment and deletes it when the program ends.
    return ::testing::AddGlobalTestEnvironment(new TestApp<QApplication>);
}
