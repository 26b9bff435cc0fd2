/*
 * Builds the clipboard text of the Bishop cases: a method line and a row of column titles, then
 * one row per case, with each row joined by put_line. The partial-factor flag chooses both the
 * titles and which CaseHead and BishopCase fields fill each row. Case names come from BishopNames,
 * indexed by the case's TideSlot and Pattern.
 */
#include "main/eccentric/bishop_clipboard.h"

#include <initializer_list>

#include "platform/text/number_text.h"

namespace qdx::eccentric {

namespace {

// Puts a tab between fields but not after the last one, then ends the line with CR LF; an empty
// list still yields a bare CR LF.
void put_line(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += '\t';
    out += f;
    first = false;
  }
  out += "\r\n";
}

std::string num(double v) { return text::format_real(v); }

}  // namespace

std::string bishop_clipboard_text(const std::vector<BishopCase>& cases, const BishopNames& names,
                                  bool partial_factor_method) {
  std::string out;
  if (partial_factor_method) {
    put_line(out, {"部分係数法"});
    put_line(out, {"検討パターン", "", "V(特性値)", "H(特性値)", "V(平均値)", "H(平均値)", "i(平均値)", "Hd(設計用値)",
                   "qd(設計用値)", "2b'd(設計用値)"});
  } else {
    put_line(out, {"安全率法"});
    put_line(out, {"検討パターン", "", "V", "H", "i", "q", "2b'"});
  }
  for (const BishopCase& c : cases) {
    // TideSlot 0..3 and Pattern 0..5 are the ranges read_case_file checks before any case exists,
    // so both lookups stay within the four and six names.
    const std::string& name = names.tide[static_cast<size_t>(c.TideSlot)];
    const std::string& label = names.case_label[static_cast<size_t>(c.Pattern)];
    if (partial_factor_method)
      put_line(out, {name, label, num(c.V), num(c.H), num(c.VMean), num(c.HMean), num(c.LoadIncline), num(c.Hd),
                     num(c.Qd), num(c.TwoBPrimeD)});
    else
      put_line(out, {name, label, num(c.V), num(c.Hd), num(c.LoadIncline), num(c.Qd), num(c.TwoBPrimeD)});
  }
  return out;
}

}  // namespace qdx::eccentric
