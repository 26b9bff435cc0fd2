#include "engine/run/messages.h"

#include <cstdio>

#include "platform/text/cp932.h"

namespace qdx::engine {
namespace {

MessageSink& sink() {
  static MessageSink s;
  return s;
}

// Tabs and line breaks would break the one-line form.
std::string escape(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\r') {
      if (i + 1 < s.size() && s[i + 1] == '\n') continue;
      out += "\\n";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += ' ';
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

void emit(const std::string& kind, const std::string& title, const std::string& text) {
  if (sink()) {
    sink()(kind, title, text);
    return;
  }
  std::string line = kind == "MSG" ? message_line(title, text) : kind + "\t" + escape(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace

std::string message_line(const std::string& title, const std::string& text) {
  return "MSG\t" + escape(title) + "\t" + escape(text) + "\n";
}

void show_message(const std::string& title, const std::string& text) { emit("MSG", title, text); }

void show_message_cp932(const std::string& title, const std::string& text_cp932) {
  emit("MSG", title, text::from_cp932(text_cp932));
}

void show_progress(const std::string& text) { emit("PROGRESS", "", text); }

void set_message_sink(MessageSink s) { sink() = std::move(s); }

}  // namespace qdx::engine
