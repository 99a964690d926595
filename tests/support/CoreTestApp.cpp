// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreTestApp.h"

#include <QCoreApplication>

#include "support/TestApp.h"

::testing::Environment* addCoreTestApp() {
    // GoogleTest owns the environment and deletes it when the program ends.
    return ::testing::AddGlobalTestEnvironment(new TestApp<QCoreApplication>);
}
