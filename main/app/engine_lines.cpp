/*
 * Splits the engine's standard-error stream into lines and turns each MSG or PROGRESS line into an
 * EngineLine with its escapes undone. EngineLineReader keeps the unfinished tail between feed
 * calls, and finish parses that tail once the stream has ended.
 */
#include "main/app/engine_lines.h"

#include <optional>

namespace qdx::app {

namespace {

// A trailing CR is dropped so that CRLF line ends parse the same way; an MSG line with only one
// tab gets an empty title.
std::optional<EngineLine> parse(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t tab = line.find('\t');
  if (tab == std::string::npos) return std::nullopt;
  std::string kind = line.substr(0, tab);
  std::string rest = line.substr(tab + 1);
  if (kind == "PROGRESS") return EngineLine{EngineLine::Progress, {}, unescape_engine_text(rest)};
  if (kind != "MSG") return std::nullopt;
  size_t tab2 = rest.find('\t');
  if (tab2 == std::string::npos) return EngineLine{EngineLine::Message, {}, unescape_engine_text(rest)};
  return EngineLine{EngineLine::Message, unescape_engine_text(rest.substr(0, tab2)),
                    unescape_engine_text(rest.substr(tab2 + 1))};
}

}  // namespace

// A backslash at the very end, or before any character other than n or a backslash, is copied as
// it is.
std::string unescape_engine_text(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == 'n' || s[i + 1] == '\\')) {
      out += s[i + 1] == 'n' ? '\n' : '\\';
      ++i;
      continue;
    }
    out += s[i];
  }
  return out;
}

// Only complete lines are consumed; the bytes after the last newline stay in pending_ for the next
// call.
std::vector<EngineLine> EngineLineReader::feed(const std::string& bytes) {
  pending_ += bytes;
  std::vector<EngineLine> out;
  size_t start = 0;
  for (size_t nl; (nl = pending_.find('\n', start)) != std::string::npos; start = nl + 1)
    if (auto item = parse(pending_.substr(start, nl - start))) out.push_back(*item);
  pending_.erase(0, start);
  return out;
}

std::vector<EngineLine> EngineLineReader::finish() {
  std::vector<EngineLine> out;
  if (auto item = parse(pending_)) out.push_back(*item);
  pending_.clear();
  return out;
}

}  // namespace qdx::app
