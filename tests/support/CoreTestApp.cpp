#include "support/CoreTestApp.h"

#include <QCoreApplication>
#include <memory>

namespace {

class CoreTestApp : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt keeps argc and argv for the application's lifetime, so they must outlive it.
        static int argc = 1;
        static char name[] = "zofograf";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace

::testing::Environment* addCoreTestApp() {
    // GoogleTest owns the environment and deletes it when the program ends.
    return ::testing::AddGlobalTestEnvironment(new CoreTestApp);
}
