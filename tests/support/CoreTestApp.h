// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

// Registers a test environment that makes the one QCoreApplication of this test executable
// (for tests that need an event loop but no widgets) before its first test and deletes it
// after its last. Call it once, at namespace scope:
//     const auto* const qtApp = addCoreTestApp();
::testing::Environment* addCoreTestApp();
