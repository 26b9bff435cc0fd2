/*
 * Reads signed whole numbers from a line, where a sign may start a number right after another, and
 * cuts text into words at blanks.
 */
#include "viewer/reader/whole_numbers.h"

namespace qdx::view {

bool read_whole_numbers(std::string_view text, std::vector<int>& out, std::size_t max_count) {
  out.clear();
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i == text.size()) return true;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
      negative = text[i] == '-';
      ++i;
    }
    std::size_t first = i;
    long long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      // Nine digits at most keep the value below 1,000,000,000, which fits an int.
      if (i - first >= 9) return false;
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    if (i == first) return false;
    // A number must end at a blank, a sign or the end of the text: "100-1000" gives 100 and -1000,
    // "12a" fails, and a lone "-" fails above.
    if (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '-' && text[i] != '+') return false;
    // The count is checked before adding, so exactly max_count numbers still succeed.
    if (out.size() == max_count) return false;
    out.push_back(static_cast<int>(negative ? -value : value));
  }
}

std::vector<std::string_view> blank_separated(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Runs of blanks give no empty words.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace qdx::view
