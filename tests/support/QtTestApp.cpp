#include "support/QtTestApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <memory>

namespace {

class QtTestApp : public ::testing::Environment {
public:
    explicit QtTestApp(QtTestAppKind kind) : kind_(kind) {}

    void SetUp() override {
        // Qt keeps argc and argv for the application's lifetime, so they must outlive it.
        static int argc = 1;
        static char name[] = "zofograf";
        static char* argv[] = {name, nullptr};
        if (kind_ == QtTestAppKind::Widgets) {
            app_ = std::make_unique<QApplication>(argc, argv);
        } else {
            app_ = std::make_unique<QCoreApplication>(argc, argv);
        }
    }
    void TearDown() override { app_.reset(); }

private:
    QtTestAppKind kind_;
    std::unique_ptr<QCoreApplication> app_;
};

}  // namespace

::testing::Environment* addQtTestApp(QtTestAppKind kind) {
    // GoogleTest owns the environment and deletes it when the program ends.
    return ::testing::AddGlobalTestEnvironment(new QtTestApp(kind));
}
