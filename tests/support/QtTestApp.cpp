#include "support/QtTestApp.h"

#include <QApplication>

#include "support/TestApp.h"

::testing::Environment* addQtTestApp() {
    // GoogleTest owns the environment and deletes it when the program ends.
    return ::testing::AddGlobalTestEnvironment(new TestApp<QApplication>);
}
