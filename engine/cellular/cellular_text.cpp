/*
 * Turns pull-out check results into printable terms and joins them. Each *_terms function formats
 * one result array as strings. put_terms writes them with " + " between them, wraps after every
 * per_line terms, and puts a negative leading number in parentheses when its term follows an
 * operator.
 */
#include "engine/cellular/cellular_text.h"

#include <algorithm>
#include <string_view>

#include "platform/text/c_text.h"

namespace qdx::engine {

using text::sj_format;
using text::text_printf;

namespace {

// A term after " + ": its leading number in parentheses when it is
// negative ("-1.000 × 18.000" gives "(-1.000) × 18.000").
std::string term_after_operator(const std::string& term) {
  const size_t first = term.find_first_not_of(' ');
  if (first == std::string::npos || term[first] != '-') return term;
  // The number ends at the first character after the minus that is not a digit or dot. For "-1.000
  // × 18.000" that is index 6, so "-1.000" goes through operand_text and " × 18.000" is appended
  // unchanged.
  const size_t end = std::min(term.find_first_not_of("0123456789.", first + 1), term.size());
  return text::operand_text(std::string_view(term).substr(0, end)) + term.substr(end);
}

}  // namespace

void put_terms(std::FILE* f, const std::vector<std::string>& terms, int per_line, const char* wrap_utf8,
               bool after_operator) {
  for (size_t i = 0; i < terms.size(); ++i) {
    const bool follows_operator = i > 0 || after_operator;
    text_printf(f, "%s", (follows_operator ? term_after_operator(terms[i]) : terms[i]).c_str());
    if (i + 1 == terms.size()) break;
    text_printf(f, " + ");
    // The wrap comes after the " + ", so each wrapped line ends with the operator. With per_line 4
    // it follows the 4th, 8th, … term, and never the last term, because the loop breaks first.
    if ((i + 1) % per_line == 0) text_printf(f, "%s", text::sj(wrap_utf8));
  }
}

std::vector<std::string> surcharge_terms(const CellularPointResult& r) {
  std::vector<std::string> t;
  for (int e = 0; e < r.surcharge_count; ++e)
    t.push_back(sj_format("%6.3f × %6.3f", r.surcharge[e].thickness, r.surcharge[e].gamma));
  return t;
}

std::vector<std::string> force_terms(const CellularPointResult& r, int b) {
  std::vector<std::string> t;
  for (int j = 1; j < r.level_count; ++j)
    if (r.level[j].owner == b)
      t.push_back(sj_format("1/2×(%1.3f + %1.3f) × %1.3f", r.level[j - 1].p, r.level[j].p, r.level[j].thickness));
  return t;
}

std::vector<std::string> arm_terms(const BlockFriction& b) {
  std::vector<std::string> t;
  for (int k = 0; k < b.face_count; ++k) t.push_back(sj_format("%1.3f", b.arm[k]));
  return t;
}

std::vector<std::string> moment_terms(const CellularPointResult& r) {
  std::vector<std::string> t;
  for (int b = 0; b < r.nb; ++b) t.push_back(sj_format("%1.3f", r.block[b].mf));
  return t;
}

// The tolerance lets 1.19995 reach a requirement of 1.2.
bool reaches(double value, double required) { return value >= required - 0.0001; }

// Label number 0 gives 'A' and 1 gives 'B'.
char block_letter(const Run& run, int slot) { return static_cast<char>('A' + run.blocks.block_label_no[slot]); }

}  // namespace qdx::engine
