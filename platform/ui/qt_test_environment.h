// For GUI tests: include in the test files of a test executable to get one
// QApplication for all tests, with the Japanese font mapping installed. The
// platform is offscreen (no display needed) unless the caller set
// QT_QPA_PLATFORM, for example to xcb under Xvfb to look at the windows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "platform/ui/application.h"

namespace qdx::ui::testing {

class QtTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
    install_font_mapping();
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "qdxtest";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace qdx::ui::testing
