#include "support/CoreTestApp.h"

#include <QCoreApplication>

#include "support/TestApp.h"

::testing::Environment* addCoreTestApp() {
    // GoogleTest owns the environment and deletes it when the program ends.
    return ::testing::AddGlobalTestEnvironment(new TestApp<QCoreApplication>);
}
