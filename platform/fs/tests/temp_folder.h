// A fresh temporary folder for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace qdx::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qdxtestXXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // A test whose code changed into the folder (the main window works in
    // its program folder) must not leave the process in a removed folder,
    // where every later test of the process would run.
    const std::string cwd = std::filesystem::current_path(ec).string();
    if (!ec && (cwd == path_ || cwd.rfind(path_ + "/", 0) == 0))
      std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

  // Writes bytes exactly as given.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(file(name), std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

 private:
  std::string path_;
};

// The environment variable `name` is `value` while the object lives.
class VariableIs {
 public:
  VariableIs(const char* name, const std::string& value) : name_(name) {
    if (const char* was = std::getenv(name)) before_ = was;
    ::setenv(name, value.c_str(), 1);
  }
  ~VariableIs() {
    if (before_) ::setenv(name_, before_->c_str(), 1);
    else ::unsetenv(name_);
  }
  VariableIs(const VariableIs&) = delete;
  VariableIs& operator=(const VariableIs&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// The system's temporary folder is $TMPDIR while the object lives (a
// TempFolder made meanwhile is made there too).
class TemporaryFolderIs : public VariableIs {
 public:
  explicit TemporaryFolderIs(const std::string& folder) : VariableIs("TMPDIR", folder) {}
};

}  // namespace qdx::testing
