// Opening a document or a web address with the desktop's associated
// application (never a shell command line). Goes through a seam so that
// tests record the requests instead.
#pragma once

#include <string>
#include <vector>

namespace qdx::ui {

// True for an address the program may hand to the desktop: http or https
// with a host, no blanks or control characters.
bool is_web_address(const std::string& text);

class Shell {
 public:
  virtual ~Shell() = default;
  // False when the file is missing or nothing could open it.
  virtual bool open_document(const std::string& path) = 0;
  // False (and nothing is opened) unless is_web_address(url).
  virtual bool open_web(const std::string& url) = 0;
};

Shell& shell();
void set_shell(Shell* s);  // nullptr restores the desktop one

// Records requests; answers `result` (for addresses only when valid).
class RecordingShell : public Shell {
 public:
  RecordingShell() { set_shell(this); }
  ~RecordingShell() override { set_shell(nullptr); }
  bool open_document(const std::string& path) override {
    documents.push_back(path);
    return result;
  }
  bool open_web(const std::string& url) override {
    if (!is_web_address(url)) return false;
    addresses.push_back(url);
    return result;
  }
  bool result = true;
  std::vector<std::string> documents;
  std::vector<std::string> addresses;
};

}  // namespace qdx::ui
