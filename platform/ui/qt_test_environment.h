// For GUI tests: include in the test files of a test executable to get one
// QApplication for all tests, with the Japanese font mapping installed. The
// platform is offscreen (no display needed) unless the caller set
// QT_QPA_PLATFORM to another, for example to xcb under Xvfb to look at the
// windows. The offscreen screen is a desktop's, 1920 x 1080 pixels, so that
// the windows open as they do on an office machine (a test of a smaller
// screen gives the layer that screen's area: set_screen_area, form.h).
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>
#include <unistd.h>

#include "platform/ui/application.h"

namespace qdx::ui::testing {

class QtTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* asked = std::getenv("QT_QPA_PLATFORM");
    const std::optional<std::string> before = asked ? std::optional<std::string>(asked) : std::nullopt;
    // The offscreen platform reads its screens from a file while the
    // application starts; the file and the setting go again after it, so
    // that no program a test starts looks for the file.
    std::string config;
    if (!before || *before == "offscreen") config = write_screen_config();
    if (!config.empty()) ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    if (!QApplication::instance()) app_ = std::make_unique<QApplication>(argc_, argv_);
    if (!config.empty()) {
      std::remove(config.c_str());
      if (before)
        ::setenv("QT_QPA_PLATFORM", before->c_str(), 1);
      else
        ::unsetenv("QT_QPA_PLATFORM");
    }
    install_font_mapping();
  }
  // The application goes, and with it Qt's pool of threads, whose threads
  // it wakes and waits for; they have then done their work but may still
  // be ending (Qt's threads are detached), which the process waits for,
  // so that it ends with no thread but its own: nothing starts, ends or
  // runs while the leak check at its exit stops it to look at its memory.
  // A thread that still runs after ten seconds fails the run.
  void TearDown() override {
    app_.reset();
    std::vector<std::string> threads = running_threads();
    for (int waited = 0; threads.size() > 1 && waited < 10000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      threads = running_threads();
    }
    if (threads.size() > 1) {
      std::string names;
      for (const std::string& name : threads) names += " " + name;
      ADD_FAILURE() << threads.size() << " threads still run when the tests end:" << names;
    }
  }

 private:
  // The names of the process's threads.
  static std::vector<std::string> running_threads() {
    std::error_code ec;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator it("/proc/self/task", ec), end; !ec && it != end; it.increment(ec)) {
      std::ifstream comm(it->path() / "comm");
      std::string name;
      std::getline(comm, name);
      names.push_back(name.empty() ? "?" : name);
    }
    return names;
  }

  // A file naming one screen of 1920 x 1080 pixels at 96 dots per inch; ""
  // when it cannot be written (the platform's own screen stays then).
  static std::string write_screen_config() {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/qdx_screen_XXXXXX.json";
    const int fd = ::mkstemps(path.data(), 5);
    if (fd < 0) return {};
    ::close(fd);
    std::ofstream out(path);
    out << R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
        << R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})";
    out.close();
    if (!out) {
      std::remove(path.c_str());
      return {};
    }
    return path;
  }

  int argc_ = 1;
  char name_[8] = "qdxtest";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtTestEnvironment);

}  // namespace qdx::ui::testing
