#pragma once

#include <gtest/gtest.h>

// Which application object a test executable needs: widgets, or the event loop alone.
enum class QtTestAppKind { Widgets, Core };

// Registers a test environment that makes the one application object of this test executable
// before its first test and deletes it after its last. Call it once, at namespace scope:
//     const auto* const qtApp = addQtTestApp();
::testing::Environment* addQtTestApp(QtTestAppKind kind = QtTestAppKind::Widgets);
