// The engine reports on its standard error, one line per item:
// "MSG<TAB>title<TAB>text" for a message box and "PROGRESS<TAB>text" for
// the progress window; in both, a line break is written "\n" and a
// backslash "\\". This turns the byte stream back into items.
#pragma once

#include <string>
#include <vector>

namespace qdx::app {

struct EngineLine {
  enum Kind { Message, Progress } kind = Message;
  std::string title;
  std::string text;  // line breaks as "\n"
  bool operator==(const EngineLine&) const = default;
};

// "\n" becomes a line break, "\\" a backslash; any other backslash stays.
std::string unescape_engine_text(const std::string& s);

class EngineLineReader {
 public:
  // Takes the next bytes; returns the items of every line now complete.
  // Lines of another form (a crash report, say) are skipped.
  std::vector<EngineLine> feed(const std::string& bytes);
  // The items of a last line that had no line end.
  std::vector<EngineLine> finish();

 private:
  std::string pending_;
};

}  // namespace qdx::app
