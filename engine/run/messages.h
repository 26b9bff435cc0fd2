// The engine's message boxes and progress window, headless: each message box
// is one line on standard error, "MSG<TAB>title<TAB>text", the text in UTF-8
// with its line breaks written as "\n"; the main program shows it. Nothing
// in the engine waits for a person.
#pragma once

#include <functional>
#include <string>

namespace qdx::engine {

// Title and text in UTF-8.
void show_message(const std::string& title, const std::string& text);
// The same with a CP932 text (a message built from file contents).
void show_message_cp932(const std::string& title, const std::string& text_cp932);

// One progress line, "PROGRESS<TAB>text".
void show_progress(const std::string& text);

// Tests capture what the engine would have shown; an empty function restores
// standard error.
using MessageSink = std::function<void(const std::string& kind, const std::string& title, const std::string& text)>;
void set_message_sink(MessageSink sink);

// The line written for one message (title and text in UTF-8).
std::string message_line(const std::string& title, const std::string& text);

}  // namespace qdx::engine
