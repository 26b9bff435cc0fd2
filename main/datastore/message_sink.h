// The one way the data store tells the user something: the GUI shows a
// message box, the command-line tool prints, tests capture.
#pragma once

#include <string>

namespace qdx::data {

enum class MessageIcon { Exclamation, Information, Critical, Question };

// Caption of the message boxes that carry the application's own title.
inline constexpr const char* kApplicationTitle = "Molvane";

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // `text` is UTF-8; a line break is "\n".
  virtual void show(MessageIcon icon, const std::string& title, const std::string& text) = 0;
};

}  // namespace qdx::data
