// SPDX-FileCopyrightText: 2026 The Zofograf developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <memory>

// The one application object of a test executable (QCoreApplication or QApplication), made
// before its first test and deleted after its last.
template <typename App>
class TestApp : public ::testing::Environment {
public:
    void SetUp() override {
        // Qt keeps argc and argv for the application's lifetime, so they must outlive it.
        static int argc = 1;
        static char name[] = "zofograf";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<App>(argc, argv);
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<App> app_;
};
